#include "gui/properties.h"

template <typename Record, typename Copy>
static void fillIfAbsent(std::shared_ptr<Record>& field, const std::shared_ptr<Record>& from, Copy copy) {
  if (!field) field = copy(from);
}

void TProperties::copyFromProperties(const TProperties& source) {
  // The state and the transition speed always come from the class, so a STEPDELTA written
  // before a PROPCLASS line in the same look is lost; everything else only fills gaps.
  action = source.action;
  visible = source.visible;
  active = source.active;
  fillIfAbsent(dim, source.dim, copyDim);
  fillIfAbsent(alpha, source.alpha, copyAlpha);
  fillIfAbsent(shadow, source.shadow, copyShadow);
  fillIfAbsent(scale, source.scale, copyScale);
  fillIfAbsent(rgb, source.rgb, copyRGB);
  fillIfAbsent(tAlpha, source.tAlpha, copyAlpha);
  fillIfAbsent(tShadow, source.tShadow, copyShadow);
  fillIfAbsent(tScale, source.tScale, copyScale);
  fillIfAbsent(tRgb, source.tRgb, copyRGB);
  if (!img) img = source.img;
  if (!font) font = source.font;
  if (txt.empty()) txt = source.txt;
  if (dimAlign == 0) dimAlign = source.dimAlign;
  url = source.url;
  fontUrl = source.fontUrl;
  stepP = source.stepP;
}

TPropertiesPtr copyProperties(const TPropertiesPtr& source) {
  if (!source) return nullptr;
  auto copy = std::make_shared<TProperties>();
  copy->copyFromProperties(*source);
  return copy;
}
