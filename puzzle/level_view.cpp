#include "puzzle/level_view.h"

#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/numbers.h"
#include "puzzle/tile_data.h"

#include <algorithm>
#include <cmath>

namespace levelview {

namespace {

// Where tiles the view does not show wait: far left of and above the screen.
constexpr int kParked = -100000;

int Int(float v) { return static_cast<int>(v); }

// The grid lines of the tiles shown, as the level's own layout draws them for a whole grid:
// a light line between two tiles, a heavy one in the gap after every fifth, a dot at each corner.
void frameLines(TLevel& level, const boardview::BoardView& view) {
  level.additionalFrames.clear();
  const int r0 = view.firstRow(), c0 = view.firstColumn();
  const int r1 = r0 + view.shownRows(), c1 = c0 + view.shownColumns();
  const float half = view.pitch() / 2;
  auto leftEdge = [&](int c) { return c < c1 ? view.centreX(c) - half : view.centreX(c - 1) + half + (c % 5 == 0 ? 2 : 0); };
  auto topEdge = [&](int r) { return r < r1 ? view.centreY(r) - half : view.centreY(r - 1) + half + (r % 5 == 0 ? 2 : 0); };
  const int left = Int(view.centreX(c0) - half), top = Int(view.centreY(r0) - half);
  const int width = Int(view.centreX(c1 - 1) + half) - left, height = Int(view.centreY(r1 - 1) + half) - top;
  for (int c = c0; c <= c1; ++c) {
    const bool heavy = c % 5 == 0;
    level.additionalFrames.push_back(createAddFrame(Int(leftEdge(c)) - (heavy ? 2 : 1), top, 2, height, heavy ? 0.5f : 0.2f, heavy));
  }
  for (int r = r0; r <= r1; ++r) {
    const bool heavy = r % 5 == 0;
    level.additionalFrames.push_back(createAddFrame(left, Int(topEdge(r)) - (heavy ? 2 : 1), width, 2, heavy ? 0.5f : 0.2f, heavy));
  }
  for (const auto& [x, y] : {std::pair{left - 1, top - 1}, {left - 1 + width, top - 1 + height}, {left - 1, top - 1 + height},
                             {left - 1 + width, top - 1}})
    level.additionalFrames.push_back(createAddFrame(x, y, 2, 2, 0.5f, 0));
}

}  // namespace

bool fitsThePlayArea(const TLevel& level) {
  if (level.atiles.empty() || level.atiles[0].empty()) return true;
  const TATile& first = *level.atiles[0][0];
  const TATile& last = *level.atiles[level.rows - 1][level.cols - 1];
  // Left of the side panel and on the screen, clues included.
  return first.x - level.numWidth - level.tileW / 2 >= 0 && last.x + level.tileW / 2 <= 850 &&
         first.y - level.numHeight - level.tileH / 2 >= 0 && last.y + level.tileH / 2 <= 768;
}

boardview::Grid gridOf(const TLevel& level) {
  boardview::Grid grid;
  grid.rows = level.rows;
  grid.cols = level.cols;
  for (int s = 0; s < boardview::kSizes; ++s) {
    const auto i = static_cast<std::size_t>(s);
    grid.pitch[i] = fillBaseWidth(s);
    for (const auto& row : level.numberRows) grid.rowClueWidth[i] = std::max(grid.rowClueWidth[i], std::floor(row->CountWidth(s)));
    for (const auto& col : level.numberCols)
      grid.columnClueHeight[i] = std::max(grid.columnClueHeight[i], std::floor(col->CountHeight(s)));
  }
  return grid;
}

void layOut(TLevel& level, const boardview::BoardView& view) {
  const int size = view.size();
  level.size = size;
  level.tileW = fillBaseWidth(size);
  level.tileH = fillBaseHeight(size);
  for (auto& row : level.numberRows) {
    row->w = Int(level.tileW);
    for (auto& clue : row->list) clue->size = size;
  }
  for (auto& col : level.numberCols) {
    col->h = Int(level.tileH);
    for (auto& clue : col->list) clue->size = size;
  }
  level.width = level.tileW * level.cols;
  level.height = level.tileH * level.rows;
  level.COUNT_NumbersWidth();
  level.COUNT_NumbersHeight();
  // The first tile's place as if the whole grid were laid out: the win picture grows from it.
  level.drawX = view.centreX(0);
  level.drawY = view.centreY(0);
  for (auto& row : level.atiles)
    for (auto& tile : row) {
      TATile& t = *tile;
      t.size = size;
      if (!view.shows({t.r, t.c})) {
        park(t);
        continue;
      }
      t.x = Int(view.centreX(t.c));
      t.y = Int(view.centreY(t.r));
    }
  frameLines(level, view);
}

void park(TATile& tile) { tile.x = tile.y = kParked; }
bool parked(const TATile& tile) { return tile.x == kParked; }

}  // namespace levelview
