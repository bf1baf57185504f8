#include "tutorial/posibility.h"

#include <algorithm>
#include <climits>

#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"

namespace {

struct CurveRow {
  const char* type;
  int actPos;
  int r, g, b;
  float x1, y1, x2, y2, d, rise, ox, oy;
};

// Per type and pattern: colour, start, end, the divisor placing the control point between
// them, its rise above the start, and the offset of the whole curve. Cyan comes before red.
constexpr CurveRow kCurves[] = {
    {"2_AND_1_ROW", 0, 0, 255, 255, 228, 316, 326, 331, 2, 60, 30, 15},
    {"2_AND_1_ROW", 0, 255, 0, 0, 270, 316, 475, 331, 2, 60, 30, 15},
    {"2_AND_1_ROW", 1, 0, 255, 255, 228, 316, 376, 331, 2, 60, 30, 15},
    {"2_AND_1_ROW", 1, 255, 0, 0, 270, 316, 518, 331, 2, 60, 30, 15},
    {"2_AND_1_ROW", 2, 0, 255, 255, 228, 316, 326, 330, 2, 60, 30, 15},
    {"2_AND_1_ROW", 2, 255, 0, 0, 270, 316, 518, 331, 2, 60, 30, 15},
    {"3_ROW", 0, 255, 0, 0, 262, 370, 360, 386, 2, 60, 40, 0},
    {"3_ROW", 1, 255, 0, 0, 262, 370, 410, 386, 2, 60, 40, 0},
    {"3_ROW", 2, 255, 0, 0, 262, 370, 460, 386, 2, 60, 40, 0},
};

}  // namespace

std::vector<TGuideCurve> guideCurves(const std::string& arrowTyp, int actPos) {
  std::vector<TGuideCurve> curves;
  for (const CurveRow& row : kCurves) {
    if (arrowTyp != row.type || actPos != row.actPos) continue;
    curves.push_back({row.x1 + row.ox, row.y1 + row.oy, row.x2 + row.ox, row.y2 + row.oy,
                      row.x1 + (row.x2 - row.x1) / row.d + row.ox, row.y1 - row.rise + row.oy, row.r, row.g, row.b});
  }
  return curves;
}

void TPosibility::reset() {
  time = static_cast<int>(std::clamp<long long>(static_cast<long long>(sys::millisecs()) + interwal, INT_MIN, INT_MAX));
}

int TPosibility::update() {
  if (sys::millisecs() <= time) return 0;
  reset();
  ++actPos;
  return actPos >= static_cast<int>(pos.size()) ? 1 : 0;
}

std::vector<TATile*> TPosibility::markedTiles(const TLevel& level) const {
  std::vector<TATile*> marked;
  if (rowOrCol != "ROW" || actPos < 0 || actPos >= static_cast<int>(pos.size())) return marked;
  if (n < 0 || n >= static_cast<int>(level.atiles.size())) return marked;
  const auto& row = level.atiles[n];
  const std::string& pattern = pos[actPos];
  for (std::size_t i = 0; i < pattern.size() && i < row.size(); ++i)
    if (pattern[i] >= '1' && pattern[i] <= '9' && row[i] && row[i]->lightUPa == 0) marked.push_back(row[i].get());
  return marked;
}

void TPosibility::drawArrows(TMainGame& screen) const {
  for (const TGuideCurve& c : guideCurves(arrowTyp, actPos)) screen._drawSpecArrow(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r, c.g, c.b);
}

void TPosibility::draw(TMainGame& screen) const {
  if (rowOrCol != "ROW" || !screen.level) return;
  for (TATile* tile : markedTiles(*screen.level)) tile->drawPosibility();
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  drawArrows(screen);
}
