#include "gui/gui_focus.h"

#include <algorithm>
#include <cmath>

#include "gui/gui.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "platform/trace.h"

std::vector<TGuiObjectPtr> focusOrder(const TGui& gui) {
  std::vector<TGuiObjectPtr> buttons;
  for (const auto& object : gui.objects)
    if (object->visible && object->active && (object->GetPropertiesByAction(1) || object->GetPropertiesByAction(2)))
      buttons.push_back(object);
  std::stable_sort(buttons.begin(), buttons.end(), [](const TGuiObjectPtr& a, const TGuiObjectPtr& b) {
    const float rowHeight = std::max(1.0f, std::min(a->dim->h, b->dim->h) / 2);
    if (std::fabs(a->dim->y - b->dim->y) >= rowHeight) return a->dim->y < b->dim->y;
    return a->dim->x < b->dim->x;
  });
  return buttons;
}

namespace {
bool sameName(const std::string& a, const std::string& b) { return sys::utf8Upper(a) == sys::utf8Upper(b); }
}  // namespace

void TGuiFocus::focusOn(const std::string& name) {
  if (sameName(name, name_)) return;
  name_ = name;
  trace::event("focus", {{"screen", screen_}, {"name", name_}});
}

void TGuiFocus::start(const TGui& gui, const std::string& first, const std::string& screen) {
  screen_ = screen;
  name_.clear();
  const auto buttons = focusOrder(gui);
  for (const auto& button : buttons)
    if (sameName(button->id, first)) return focusOn(button->id);
  if (!buttons.empty()) focusOn(buttons.front()->id);
}

void TGuiFocus::move(const TGui& gui, int step) {
  const auto buttons = focusOrder(gui);
  if (buttons.empty()) return;
  const int n = static_cast<int>(buttons.size());
  int at = -1;
  for (int k = 0; k < n; ++k)
    if (sameName(buttons[k]->id, name_)) at = k;
  // From a button gone or hidden, the first step lands on the first or the last button.
  const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
  focusOn(buttons[next]->id);
}

void TGuiFocus::draw(const TGui& gui, float alpha) const {
  TGuiObjectPtr button = name_.empty() ? nullptr : gui.GetObject(name_);
  if (!button || !button->visible || !gui.visible) return;
  const TDim& d = *button->dim;
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setAlpha(alpha);
  gfx::setColor(20, 20, 20);
  for (float grow : {3.0f, 8.0f}) gfx::drawRect(d.x - grow, d.y - grow, d.w + 2 * grow, d.h + 2 * grow, false);
  gfx::setColor(255, 230, 90);
  for (float grow : {4.0f, 5.0f, 6.0f, 7.0f}) gfx::drawRect(d.x - grow, d.y - grow, d.w + 2 * grow, d.h + 2 * grow, false);
}
