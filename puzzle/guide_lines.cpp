#include "puzzle/guide_lines.h"

#include "platform/gfx.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"

namespace {

struct GridSpan {
  float left, top, pitchX, pitchY;
};

// Centres of the first tile and of the tile one column right and one row down.
template <class Tiles>
GridSpan spanOf(const Tiles& tiles) {
  const auto& first = *tiles[0][0];
  const float pitchX = static_cast<float>(tiles[0][1]->x - first.x), pitchY = static_cast<float>(tiles[1][0]->y - first.y);
  return {static_cast<float>(first.x) - pitchX / 2, static_cast<float>(first.y) - pitchY / 2, pitchX, pitchY};
}

// A line runs after every fifth row or column, short of the grid's edge.
bool guideLineAfter(int tiles, int index) { return index > 0 && index < tiles && index % kGuideLineStep == 0; }

}  // namespace

void drawGuideLines(const TLevel& level) {
  const int rows = level.rows, cols = level.cols;
  if (rows < kGuideLinesFrom || cols < kGuideLinesFrom) return;
  const bool picross = level.tryb == 1;
  if (picross ? level.atiles.size() < 2 || level.atiles[0].size() < 2 : level.tile.size() < 2 || level.tile[0].size() < 2)
    return;
  const GridSpan span = picross ? spanOf(level.atiles) : spanOf(level.tile);
  const float width = span.pitchX * cols, height = span.pitchY * rows;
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
    for (int c = 1; c < cols; ++c)
      if (guideLineAfter(cols, c))
        gfx::drawRect(span.left + span.pitchX * c - stroke.thickness / 2, span.top, stroke.thickness, height);
    for (int r = 1; r < rows; ++r)
      if (guideLineAfter(rows, r))
        gfx::drawRect(span.left, span.top + span.pitchY * r - stroke.thickness / 2, width, stroke.thickness);
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setScale(sx, sy);
}
