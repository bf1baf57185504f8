#include "puzzle/guide_lines.h"

#include "platform/gfx.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"

namespace {

struct GridSpan {
  float left, top, pitchX, pitchY;
};

// The first line of two neighbours with no block gap between them (the window's first two,
// unless the second starts a block of five).
int pairWithoutGap(int first, int lines) { return (first + 1) % kGuideLineStep == 0 && lines > 2 ? first + 1 : first; }

// The centre of the window's first tile and the pitch of its tiles.
template <class Tiles>
GridSpan spanOf(const Tiles& tiles, const GridWindow& w) {
  const auto& first = *tiles[w.firstRow][w.firstColumn];
  const int r = pairWithoutGap(w.firstRow, w.rows), c = pairWithoutGap(w.firstColumn, w.columns);
  const float pitchX = static_cast<float>(tiles[w.firstRow][c + 1]->x - tiles[w.firstRow][c]->x),
              pitchY = static_cast<float>(tiles[r + 1][w.firstColumn]->y - tiles[r][w.firstColumn]->y);
  return {static_cast<float>(first.x) - pitchX / 2, static_cast<float>(first.y) - pitchY / 2, pitchX, pitchY};
}

// A line runs after every fifth row or column, short of the window's edge.
bool guideLineAfter(int first, int tiles, int index) {
  return index > first && index < first + tiles && index % kGuideLineStep == 0;
}

}  // namespace

void drawGuideLines(const TLevel& level) { drawGuideLines(level, {0, 0, level.rows, level.cols}); }

void drawGuideLines(const TLevel& level, const GridWindow& window) {
  const int rows = level.rows, cols = level.cols;
  if (rows < kGuideLinesFrom || cols < kGuideLinesFrom || window.rows < 2 || window.columns < 2) return;
  const bool picross = level.tryb == 1;
  const auto needed = static_cast<std::size_t>(window.firstRow + window.rows);
  const auto neededCols = static_cast<std::size_t>(window.firstColumn + window.columns);
  if (picross ? level.atiles.size() < needed || level.atiles[0].size() < neededCols
              : level.tile.size() < needed || level.tile[0].size() < neededCols)
    return;
  const GridSpan span = picross ? spanOf(level.atiles, window) : spanOf(level.tile, window);
  const float width = span.pitchX * window.columns, height = span.pitchY * window.rows;
  float sx = 1, sy = 1;
  gfx::getScale(sx, sy);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  // A dark core with a light rim reads on light tiles and dark backdrops alike.
  const struct {
    float thickness;
    int r, g, b;
    float alpha;
  } strokes[] = {{6, 255, 244, 214, 0.3f}, {3, 40, 26, 10, 0.75f}};
  for (const auto& stroke : strokes) {
    gfx::setColor(stroke.r, stroke.g, stroke.b);
    gfx::setAlpha(stroke.alpha);
    for (int c = window.firstColumn + 1; c < window.firstColumn + window.columns; ++c)
      if (guideLineAfter(window.firstColumn, window.columns, c))
        gfx::drawRect(span.left + span.pitchX * (c - window.firstColumn) - stroke.thickness / 2, span.top,
                      stroke.thickness, height);
    for (int r = window.firstRow + 1; r < window.firstRow + window.rows; ++r)
      if (guideLineAfter(window.firstRow, window.rows, r))
        gfx::drawRect(span.left, span.top + span.pitchY * (r - window.firstRow) - stroke.thickness / 2, width,
                      stroke.thickness);
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setScale(sx, sy);
}
