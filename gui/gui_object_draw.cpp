// Drawing a GUI object: its standard look, with the current state look faded over it.

#include "gui/gui_object.h"
#include "platform/gfx.h"
#include "resources/img.h"

namespace {

// Standard looks always carry these records (the parser completes them); the fallbacks only
// keep hand-made objects drawable.
const TScale NATURAL_SCALE{1, 1};
const TRGB WHITE{255, 255, 255};

template <typename Record>
const Record* either(const std::shared_ptr<Record>& first, const std::shared_ptr<Record>& second) {
  // Returns the first record when it is set, and otherwise the second, which may be null.
  return first ? first.get() : second.get();
}

const TScale& scaleOf(const TScalePtr& s) { return s ? *s : NATURAL_SCALE; }
const TRGB& colourOf(const TRGBPtr& c) { return c ? *c : WHITE; }
float alphaOf(const TAlphaPtr& a) { return a ? a->a : 1.0f; }

// A look is drawn at the object's centre, moved by that look's own offset.
float pointX(const TDim& dim, const TDimPtr& offset) { return dim.cx + (offset ? offset->x : 0.0f); }
float pointY(const TDim& dim, const TDimPtr& offset) { return dim.cy + (offset ? offset->y : 0.0f); }

}  // namespace

void TGuiObject::draw() {
  if (!visible) return;
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  _drawImage();
  // Resetting to white keeps a colour left over from the image from tinting text that has no
  // colour of its own.
  gfx::setColor(255, 255, 255);
  _drawText();
}

// --- images ------------------------------------------------------------------

void TGuiObject::_drawObjectScale(const TProperties& look) {
  // Uses the look's scale, then the standard look's scale, then the natural scale, always
  // multiplied by the object's own scale.
  const TScale& s = scaleOf(look.scale ? look.scale : standardProps->scale);
  gfx::setScale(s.sx * scaleX, s.sy * scaleY);
}

void TGuiObject::_drawObjectAlpha(const TProperties& look, float f) {
  // For example, a fade factor of 0.5, an object alpha of 1 and a look alpha of 0.8 give 0.4.
  gfx::setAlpha(f * alpha * alphaOf(look.alpha ? look.alpha : standardProps->alpha));
}

void TGuiObject::_drawObjectRGB(const TProperties& look) {
  applyRGB(colourOf(look.rgb ? look.rgb : standardProps->rgb));
}

void TGuiObject::_drawLookImage(const TProperties& look, float f, bool withOffset) {
  if (!look.img) return;
  _drawObjectScale(look);
  _drawObjectAlpha(look, f);
  _drawObjectRGB(look);
  // Only the plain standard drawing, with no state look, ignores the look's offset and draws at
  // the bare centre.
  if (withOffset)
    look.img->draw(pointX(*dim, look.addDim), pointY(*dim, look.addDim));
  else
    look.img->draw(dim->cx, dim->cy);
}

void TGuiObject::_drawOnlyProps(const TProperties& std) { _drawLookImage(std, 1, false); }

void TGuiObject::_drawNormalImages(const TProperties& std, const TProperties& doc) {
  gfx::setBlend(gfx::BLEND_ALPHA);
  _drawLookImage(std, 1, true);
  // The standard image stays at full strength while the state image is drawn over it.
  _drawLookImage(doc, stepPer, true);  // the state image fades in over the standard one
}

// Used when the state look has no image of its own: the standard image is drawn with scale, colour
// and alpha moved from the standard values toward the state values by stepPer. For a standard
// alpha of 1, a state alpha of 0.5 and a stepPer of 0.5, the alpha is 0.75 times the object alpha.
void TGuiObject::_drawImageStep(const TProperties& std, const TProperties& doc) {
  if (doc.scale) {
    setScaleLerp(scaleOf(std.scale), *doc.scale, stepPer);
  } else {
    const TScale& s = scaleOf(std.scale);
    gfx::setScale(s.sx * scaleX, s.sy * scaleY);
  }
  if (doc.rgb)
    applyRGB(*lerpRGB(colourOf(std.rgb), *doc.rgb, stepPer));
  else
    applyRGB(colourOf(std.rgb));
  if (doc.alpha)
    gfx::setAlpha(lerp(alphaOf(std.alpha), doc.alpha->a, stepPer) * alpha);
  else
    gfx::setAlpha(alphaOf(std.alpha) * alpha);
  std.img->draw(pointX(*dim, std.addDim), pointY(*dim, std.addDim));
}

void TGuiObject::_drawImage() {
  const TProperties& std = *standardProps;
  if (!docProps)
    _drawOnlyProps(std);
  else if (docProps->img)
    _drawNormalImages(std, *docProps);
  else if (std.img)
    _drawImageStep(std, *docProps);
}

// --- texts -------------------------------------------------------------------

void TGuiObject::_drawMyText(const std::string& text, float x, float y) {
  // Halves are truncated to whole units, so text 81 wide is shifted by 40.
  int halfWidth = truncToInt(gfx::textWidth(text)) / 2;
  int halfHeight = truncToInt(gfx::textHeight()) / 2;
  gfx::drawText(text, x - halfWidth, y - halfHeight);
}

void TGuiObject::_drawTextScale(const TProperties& look) {
  // When neither look has a text scale, the scale left by the image drawing stays in force.
  if (const TScale* s = either(look.tScale, standardProps->tScale)) gfx::setScale(s->sx * scaleX, s->sy * scaleY);
}

void TGuiObject::_drawTextAlpha(const TProperties& look, float f) {
  const TAlpha* a = either(look.tAlpha, standardProps->tAlpha);
  gfx::setAlpha(f * alpha * (a ? a->a : 1.0f));
}

void TGuiObject::_drawTextRGB(const TProperties& look) {
  // Without a text colour in either look, the white set in draw stays.
  if (const TRGB* c = either(look.tRgb, standardProps->tRgb)) applyRGB(*c);
}

void TGuiObject::_drawTextFont(const TProperties& look) {
  const gfx::FontPtr& font = look.font ? look.font : standardProps->font;
  // The font is set before _drawMyText measures the text, so the centring uses the width in this
  // font.
  if (font) gfx::setFont(font);
}

void TGuiObject::_drawLookTextSettings(const TProperties& look, float f) {
  _drawTextScale(look);
  _drawTextAlpha(look, f);
  _drawTextRGB(look);
  _drawTextFont(look);
}

void TGuiObject::_drawTextAt(const std::string& text, const TProperties& pointLook) {
  _drawMyText(text, pointX(*dim, pointLook.addTextDim), pointY(*dim, pointLook.addTextDim));
}

void TGuiObject::_drawTextProps(const TProperties& std) {
  if (std.txt.empty()) return;
  _drawLookTextSettings(std, 1);
  _drawTextAt(std.txt, std);
}

void TGuiObject::_drawNormalTexts(const TProperties& std, const TProperties& doc) {
  gfx::setBlend(gfx::BLEND_ALPHA);
  if (!std.txt.empty()) {
    // The standard text fades out as the state text fades in, so at stepPer 0.25 the two are drawn
    // at 0.75 and 0.25.
    _drawLookTextSettings(std, 1 - stepPer);  // the standard text fades out
    _drawTextAt(std.txt, std);
  }
  if (doc.txt.empty() && std.txt.empty()) return;
  _drawLookTextSettings(doc, stepPer);
  // A state look that changes only the font redraws the standard text, at its own position, with
  // the state settings.
  if (!doc.txt.empty())
    _drawTextAt(doc.txt, doc);
  else
    _drawTextAt(std.txt, std);
}

// This mirrors _drawImageStep for a state look that has no text or font: the standard text is
// drawn with its settings moved toward the state look's by stepPer.
void TGuiObject::_drawTextStep(const TProperties& std, const TProperties& doc) {
  if (doc.tScale) {
    setScaleLerp(scaleOf(std.tScale), *doc.tScale, stepPer);
  } else {
    const TScale& s = scaleOf(std.tScale);
    gfx::setScale(s.sx * scaleX, s.sy * scaleY);
  }
  if (doc.tRgb)
    applyRGB(*lerpRGB(colourOf(std.tRgb), *doc.tRgb, stepPer));
  else
    applyRGB(colourOf(std.tRgb));
  if (doc.tAlpha)
    gfx::setAlpha(lerp(alphaOf(std.tAlpha), doc.tAlpha->a, stepPer) * alpha);
  else
    gfx::setAlpha(alphaOf(std.tAlpha) * alpha);
  if (std.font) gfx::setFont(std.font);
  _drawTextAt(std.txt, std);
}

void TGuiObject::_drawText() {
  const TProperties& std = *standardProps;
  if (!docProps)
    _drawTextProps(std);
  else if (!docProps->txt.empty() || docProps->font)
    _drawNormalTexts(std, *docProps);
  else if (!std.txt.empty())
    _drawTextStep(std, *docProps);
}
