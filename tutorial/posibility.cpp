/*
 * Shows the possible run placements of one grid row in the tutorial. update steps actPos through
 * the patterns on a millisecond clock restarted by reset. draw marks the row's tiles by the
 * current pattern through runOfColumns, then draws the guide arrows that guideCurves builds from
 * rowLayout. Tiles already lit up are left alone, and each drawing path checks actPos and the row
 * against the level first.
 */
#include "tutorial/posibility.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/system.h"
#include "effects/curve.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/numbers.h"
#include "puzzle/tile_data.h"

TRowLayout rowLayout(const TLevel& level, int row) {
  TRowLayout layout;
  // A row out of range, or one with no tiles, gives the all-zero layout.
  if (row < 0 || row >= static_cast<int>(level.atiles.size()) || level.atiles[row].empty()) return layout;
  const auto& tiles = level.atiles[row];
  layout.firstX = static_cast<float>(tiles[0]->x);
  layout.y = static_cast<float>(tiles[0]->y);
  // The pitch is the distance between the first two tile centres; a one-tile row falls back to
  // tileW.
  layout.pitch = tiles.size() > 1 ? static_cast<float>(tiles[1]->x - tiles[0]->x) : level.tileW;
  layout.tileH = level.tileH;
  // A row without clue numbers keeps clues at 0, so guideCurves gives it no arrows.
  if (row < static_cast<int>(level.numberRows.size()) && level.numberRows[row]) {
    layout.clueStep = static_cast<float>(level.numberRows[row]->w);
    layout.clues = static_cast<int>(level.numberRows[row]->list.size());
  }
  layout.topRow = row == 0;
  return layout;
}

std::vector<int> runOfColumns(const std::string& pattern) {
  std::vector<int> runs;
  int run = -1;
  bool inRun = false;
  for (char c : pattern) {
    // "11.22" gives 0, 0, -1, 1, 1; "1122" gives 0, 0, 0, 0, because adjacent digits join into one
    // run whatever their values.
    const bool marked = c >= '1' && c <= '9';
    if (marked && !inRun) ++run;
    inRun = marked;
    runs.push_back(marked ? run : -1);
  }
  return runs;
}

std::vector<TGuideCurve> guideCurves(const std::string& arrowTyp, const std::string& pattern, const TRowLayout& row) {
  std::vector<TGuideCurve> curves;
  if (arrowTyp != "2_AND_1_ROW" && arrowTyp != "3_ROW") return curves;
  const std::vector<int> runs = runOfColumns(pattern);
  std::vector<int> starts;
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i] >= 0 && (i == 0 || runs[i - 1] != runs[i])) starts.push_back(static_cast<int>(i));
  const float rowTop = row.y - row.tileH / 2, gridLeft = row.firstX - row.pitch / 2;
  // Above the top row the column clues begin: the arch stays low there.
  const float rise = row.tileH * (row.topRow ? 0.3f : 1.2f);
  // Only runs that have a clue get an arrow: 3 runs with 2 clues give 2 arrows.
  const int count = std::min(static_cast<int>(starts.size()), row.clues);
  for (int j = 0; j < count; ++j) {
    // Side by side in the gap between two rows of clues, a few pixels apart.
    const float lane = rowTop + (static_cast<float>(j) - static_cast<float>(count - 1) / 2) * row.tileH * 0.12f;
    // The head lands over the centre of the run's first tile, 6 pixels below the row's top.
    const float x2 = row.firstX + static_cast<float>(starts[j]) * row.pitch, y2 = rowTop + 6;
    // last compares with the number of runs, not the number of arrows, so the red arrow appears
    // only when every run has its clue.
    const bool last = j + 1 == static_cast<int>(starts.size());
    // The curve's control point lies halfway between the grid's left edge and the end, raised by
    // rise above the row.
    curves.push_back({row.clueX(j), lane, gridLeft, lane, x2, y2, (gridLeft + x2) / 2, rowTop - rise, last ? 255 : 0,
                      last ? 0 : 255, last ? 0 : 255});
  }
  return curves;
}

void TPosibility::reset() {
  // The sum is clamped to int range before it is stored, because update compares it with the
  // clock.
  time = static_cast<int>(std::clamp<long long>(static_cast<long long>(sys::millisecs()) + interwal, INT_MIN, INT_MAX));
}

int TPosibility::update() {
  // Returns 0 until the interval has passed; then it restarts the interval and moves on. Once
  // actPos steps past the last pattern it returns 1 and stays there, so the draw paths show
  // nothing.
  if (sys::millisecs() <= time) return 0;
  reset();
  ++actPos;
  return actPos >= static_cast<int>(pos.size()) ? 1 : 0;
}

namespace {
// The tiles of row `n` whose pattern character does (`inRun`) or does not mark a run, unless lit up.
std::vector<TATile*> patternTiles(const TPosibility& display, const TLevel& level, bool inRun) {
  std::vector<TATile*> tiles;
  // Only "ROW" displays with a valid current pattern mark any tiles.
  if (display.rowOrCol != "ROW" || display.actPos < 0 || display.actPos >= static_cast<int>(display.pos.size())) return tiles;
  if (display.n < 0 || display.n >= static_cast<int>(level.atiles.size())) return tiles;
  const auto& row = level.atiles[display.n];
  const std::vector<int> runs = runOfColumns(display.pos[display.actPos]);
  // The loop stops at the shorter of the pattern and the row, so columns past the pattern's end
  // are neither marked nor gaps.
  for (std::size_t i = 0; i < runs.size() && i < row.size(); ++i)
    if ((runs[i] >= 0) == inRun && row[i] && row[i]->lightUPa == 0) tiles.push_back(row[i].get());
  return tiles;
}

// How run j of the row looks when uncovered: a picture tile of that run in the solution.
const TTileData* runLook(const TLevel& level, int row, int j) {
  if (row < 0 || row >= static_cast<int>(level.numberRows.size()) || !level.numberRows[row]) return nullptr;
  const auto& clues = level.numberRows[row]->list;  // the last run first
  // The clue list holds the last run first, so run j from the left is at size - 1 - j: with 3
  // clues, j = 0 is index 2. If j is past the clues, k is negative and there is no look.
  const int k = static_cast<int>(clues.size()) - 1 - j;
  if (k < 0 || !clues[k] || clues[k]->tiles.empty() || !clues[k]->tiles.front()) return nullptr;
  return clues[k]->tiles.front()->td.get();
}

// A thick curve with a head at its end, over a thin dark shadow.
void drawGuide(const TGuideCurve& c) {
  constexpr int kSteps = 24;
  auto at = [&c](float t, float& x, float& y) {
    x = quadraticBezier(t, c.x1, c.cx, c.x2);
    y = quadraticBezier(t, c.y1, c.cy, c.y2);
  };
  // The head points along the curve's last stretch.
  float hx = c.x2 - c.cx, hy = c.y2 - c.cy;
  const float length = std::sqrt(hx * hx + hy * hy);
  if (length > 0) hx /= length, hy /= length;
  const float headLength = 11, spread = 0.5f;  // about 27 degrees either side
  const float ax = -hx * headLength + hy * headLength * spread, ay = -hy * headLength - hx * headLength * spread;
  const float bx = -hx * headLength - hy * headLength * spread, by = -hy * headLength + hx * headLength * spread;
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  // Pass 0 draws a black shadow at alpha 0.6, shifted 1.5 pixels; pass 1 draws the arrow's colour
  // on top.
  for (int pass = 0; pass < 2; ++pass) {
    const float shift = pass == 0 ? 1.5f : 0;
    if (pass == 0) gfx::setColor(0, 0, 0), gfx::setAlpha(0.6f);
    else gfx::setColor(c.r, c.g, c.b), gfx::setAlpha(1);
    // Three copies offset by -1, 0 and 1 pixel thicken the lines: the lead and the curve are
    // shifted vertically, the head's barbs horizontally.
    for (float w = -1; w <= 1; ++w) {
      gfx::drawLine(c.x0 + shift, c.y0 + w + shift, c.x1 + shift, c.y1 + w + shift);
      float px = 0, py = 0;
      at(0, px, py);
      for (int i = 1; i <= kSteps; ++i) {
        float nx = 0, ny = 0;
        at(static_cast<float>(i) / kSteps, nx, ny);
        gfx::drawLine(px + shift, py + w + shift, nx + shift, ny + w + shift);
        px = nx;
        py = ny;
      }
      gfx::drawLine(c.x2 + shift + w, c.y2 + shift, c.x2 + ax + shift + w, c.y2 + ay + shift);
      gfx::drawLine(c.x2 + shift + w, c.y2 + shift, c.x2 + bx + shift + w, c.y2 + by + shift);
    }
  }
  // The colour goes back to white for whatever is drawn next.
  gfx::setColor(255, 255, 255);
}
}  // namespace

std::vector<TATile*> TPosibility::gapTiles(const TLevel& level) const { return patternTiles(*this, level, false); }

std::vector<TATile*> TPosibility::markedTiles(const TLevel& level) const { return patternTiles(*this, level, true); }

void TPosibility::drawArrows(TMainGame& screen) const {
  if (!screen.level || actPos < 0 || actPos >= static_cast<int>(pos.size())) return;
  for (const TGuideCurve& c : guideCurves(arrowTyp, pos[actPos], rowLayout(*screen.level, n))) drawGuide(c);
}

void TPosibility::draw(TMainGame& screen) const {
  if (rowOrCol != "ROW" || !screen.level || actPos < 0 || actPos >= static_cast<int>(pos.size())) return;
  const std::vector<int> runs = runOfColumns(pos[actPos]);
  // Each marked tile takes the look of its run's clue tile, found through the run its column
  // belongs to.
  for (TATile* tile : markedTiles(*screen.level)) tile->drawPosibility(runLook(*screen.level, n, runs[tile->c]));
  for (TATile* tile : gapTiles(*screen.level)) tile->drawPosibilityGap();
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  drawArrows(screen);
}
