/*
 * Finds the places of a GUI that can take the keys' focus and moves a TGuiFocus among them. Every
 * call rebuilds the list from the GUI's shown, active buttons that have an action 1 or 2 look,
 * plus the screen's extra spots, sorted into reading order. The current place is then found again
 * by case-insensitive name, because the focus keeps only a name and the box where it was last
 * seen, never an index. focusOn is the only step that changes the focus and the only one that
 * writes to the trace; draw looks the box up again on each call.
 */
#include "gui/gui_focus.h"

#include <algorithm>
#include <cmath>

#include "gui/gui.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {
bool sameName(const std::string& a, const std::string& b) { return sys::utf8Upper(a) == sys::utf8Upper(b); }

// Two boxes share a row when their tops differ by less than half the smaller height, and by less
// than 1 unit at the least. For heights 40 and 60 with tops 100 and 115, |15| < 20 puts them in
// the same row; with tops 100 and 125 they are in different rows.
bool sameRow(const TDim& a, const TDim& b) { return std::fabs(a.y - b.y) < std::max(1.0f, std::min(a.h, b.h) / 2); }

// Boxes in different rows sort by top, and boxes in the same row sort by left edge.
bool readsBefore(const TDim& a, const TDim& b) {
  if (!sameRow(a, b)) return a.y < b.y;
  return a.x < b.x;
}

float centreX(const TDim& d) { return d.x + d.w / 2; }

// Actions 1 and 2 are the looks _updateOver picks while the mouse is over the object or pressing
// on it. An object with neither look gives no sign of being a button, so it cannot take the focus.
bool isButton(const TGuiObjectPtr& object) {
  return object->visible && object->active && (object->GetPropertiesByAction(1) || object->GetPropertiesByAction(2));
}

// The first case-insensitive match wins. The result is -1 when nothing matches, including when the
// focused name is empty.
int indexOf(const FocusSpots& spots, const std::string& name) {
  for (std::size_t k = 0; k < spots.size(); ++k)
    if (sameName(spots[k].name, name)) return static_cast<int>(k);
  return -1;
}
}  // namespace

std::vector<TGuiObjectPtr> focusOrder(const TGui& gui) {
  std::vector<TGuiObjectPtr> buttons;
  for (const auto& object : gui.objects)
    if (isButton(object)) buttons.push_back(object);
  // Because the sort is stable, objects with equal keys keep their order from the script.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const TGuiObjectPtr& a, const TGuiObjectPtr& b) { return readsBefore(*a->dim, *b->dim); });
  return buttons;
}

FocusSpots focusSpots(const TGui& gui, const FocusSpots& extra) {
  FocusSpots spots;
  for (const auto& object : gui.objects)
    if (isButton(object)) spots.push_back({object->id, *object->dim});
  // Extra spots are appended after the buttons, so at an equal position the button comes first.
  spots.insert(spots.end(), extra.begin(), extra.end());
  std::stable_sort(spots.begin(), spots.end(),
                   [](const FocusSpot& a, const FocusSpot& b) { return readsBefore(a.box, b.box); });
  return spots;
}

// The box is refreshed even when the name is unchanged, so followReplacement compares against the
// latest position. Only a real change of name is traced.
void TGuiFocus::focusOn(const FocusSpot& spot) {
  box_ = spot.box;
  if (sameName(spot.name, name_)) return;
  name_ = spot.name;
  trace::event("focus", {{"screen", screen_}, {"name", sys::utf8Upper(name_)}});
}

// An empty focus matches no name, not even an empty one.
bool TGuiFocus::on(const std::string& name) const { return !name_.empty() && sameName(name, name_); }

void TGuiFocus::start(const TGui& gui, const std::string& first, const std::string& screen, const FocusSpots& extra) {
  screen_ = screen;
  // Clearing the name first makes focusOn trace the starting place, even when it is the same place
  // that held the focus before.
  name_.clear();
  const FocusSpots spots = focusSpots(gui, extra);
  const int at = indexOf(spots, first);
  if (at >= 0) focusOn(spots[static_cast<std::size_t>(at)]);
  else if (!spots.empty()) focusOn(spots.front());
}

void TGuiFocus::moveTo(const TGui& gui, const std::string& name, const FocusSpots& extra) {
  const FocusSpots spots = focusSpots(gui, extra);
  if (const int at = indexOf(spots, name); at >= 0) focusOn(spots[static_cast<std::size_t>(at)]);
}

void TGuiFocus::move(const TGui& gui, int step, const FocusSpots& extra) {
  const FocusSpots spots = focusSpots(gui, extra);
  if (spots.empty()) return;
  // The double modulo keeps negative steps in range. For n 5, at 0 and step -1, (-1 % 5 + 5) % 5
  // gives 4, which is the last place.
  const int n = static_cast<int>(spots.size());
  const int at = indexOf(spots, name_);
  // From a place gone or hidden, the first step lands on the first or the last one.
  const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
  focusOn(spots[static_cast<std::size_t>(next)]);
}

void TGuiFocus::moveToward(const TGui& gui, int dx, int dy, const FocusSpots& extra) {
  const FocusSpots spots = focusSpots(gui, extra);
  const int at = indexOf(spots, name_);
  // With no current place, an arrow falls back to one step in reading order: right or down goes to
  // the first place, left or up goes to the last.
  if (at < 0) return move(gui, dx + dy > 0 ? 1 : -1, extra);
  const TDim& from = spots[static_cast<std::size_t>(at)].box;
  const float fx = from.x + from.w / 2, fy = from.y + from.h / 2;
  const FocusSpot* best = nullptr;
  float bestScore = 0;
  for (const FocusSpot& spot : spots) {
    const float vx = spot.box.x + spot.box.w / 2 - fx, vy = spot.box.y + spot.box.h / 2 - fy;
    // along is the projection of the vector to the candidate onto the arrow, and across is the
    // size of its perpendicular part. A diagonal arrow scales both by the same factor, so their
    // ratio still holds.
    const float along = vx * static_cast<float>(dx) + vy * static_cast<float>(dy);
    const float across = std::fabs(vx * static_cast<float>(dy) - vy * static_cast<float>(dx));
    // Only places within 45 degrees of the arrow's side; one straight ahead beats a nearer
    // one off to the side.
    if (along < 1 || across > along) continue;
    // For a right arrow, a spot at (100, 20) scores 100 + 40 = 140, and a spot at (130, 0) scores
    // 130, so the spot straight ahead wins. The current place has along 0 and is always skipped.
    const float score = along + 2 * across;
    // On a tie, the spot met earlier in reading order is kept.
    if (!best || score < bestScore) best = &spot, bestScore = score;
  }
  if (best) focusOn(*best);
}

void TGuiFocus::moveToRow(const TGui& gui, int dy, const FocusSpots& extra) {
  const FocusSpots spots = focusSpots(gui, extra);
  const int at = indexOf(spots, name_);
  if (at < 0) return move(gui, dy, extra);
  const TDim from = spots[static_cast<std::size_t>(at)].box;
  const int n = static_cast<int>(spots.size());
  int k = at;
  while (k >= 0 && k < n && sameRow(spots[static_cast<std::size_t>(k)].box, from)) k += dy;
  if (k < 0 || k >= n) return;
  // The first spot met decides which row is the target. Within that row, the spot whose centre is
  // nearest across to the current one wins, and on a tie the spot met first is kept.
  const TDim row = spots[static_cast<std::size_t>(k)].box;
  const FocusSpot* best = &spots[static_cast<std::size_t>(k)];
  for (; k >= 0 && k < n && sameRow(spots[static_cast<std::size_t>(k)].box, row); k += dy)
    if (std::fabs(centreX(spots[static_cast<std::size_t>(k)].box) - centreX(from)) < std::fabs(centreX(best->box) - centreX(from)))
      best = &spots[static_cast<std::size_t>(k)];
  focusOn(*best);
}

void TGuiFocus::followReplacement(const TGui& gui, const FocusSpots& extra) {
  // Acts only when the focused name has dropped out of the spots. It then takes a spot whose
  // top-left corner lies within 1 unit of the last seen box; when none does, the stale name is
  // kept.
  if (name_.empty()) return;
  const FocusSpots spots = focusSpots(gui, extra);
  if (indexOf(spots, name_) >= 0) return;
  for (const FocusSpot& spot : spots)
    if (std::fabs(spot.box.x - box_.x) < 1 && std::fabs(spot.box.y - box_.y) < 1) return focusOn(spot);
}

void TGuiFocus::draw(const TGui& gui, float alpha, const FocusSpots& extra) const {
  // A hidden GUI draws no ring.
  if (name_.empty() || !gui.visible) return;
  const TDim* box = nullptr;
  // A visible button of that name is looked up first; the extra spots are searched only when there
  // is none.
  if (TGuiObjectPtr button = gui.GetObject(name_); button && button->visible) box = button->dim.get();
  const int at = box ? -1 : indexOf(extra, name_);
  if (at >= 0) box = &extra[static_cast<std::size_t>(at)].box;
  if (!box) return;
  const TDim& d = *box;
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setAlpha(alpha);
  gfx::setColor(20, 20, 20);
  // Dark outlines at 3 and 8 units frame yellow outlines at 4 to 7 units, which gives a yellow
  // ring 4 units wide with a dark edge on each side.
  for (float grow : {3.0f, 8.0f}) gfx::drawRect(d.x - grow, d.y - grow, d.w + 2 * grow, d.h + 2 * grow, false);
  gfx::setColor(255, 230, 90);
  for (float grow : {4.0f, 5.0f, 6.0f, 7.0f}) gfx::drawRect(d.x - grow, d.y - grow, d.w + 2 * grow, d.h + 2 * grow, false);
}
