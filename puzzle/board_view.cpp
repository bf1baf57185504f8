/*
 * Lays out the visible window of a Picross grid. The constructor tries tile sizes from the largest
 * down and keeps the first one that shows the whole grid. setSize recomputes how many rows and
 * columns fit beside the clues. Every resize, pan and zoom ends in clamp, so the first row and
 * column never run past the grid. centreX and centreY place shown tiles with an extra gap after
 * every fifth line, and cellAt inverts them by scanning the shown lines.
 */
#include "puzzle/board_view.h"

#include <algorithm>
#include <cmath>

namespace boardview {

namespace {
// Gaps inside a run of `lines` lines: one after every fifth, wherever the run starts.
float gapsWithin(int lines) { return lines > 0 ? BoardView::kBlockGap * ((lines - 1) / 5 + 1) : 0.0f; }
}  // namespace

BoardView::BoardView(const Grid& grid, const Area& area) : grid_(grid), area_(area) {
  for (int s = 0; s < kSizes; ++s) {
    setSize(s);
    // If no size shows everything, the loop ends on the last size, the smallest.
    if (showsWholeGrid()) return;
  }
  // Nothing shows it whole: the smallest tiles show the most.
}

int BoardView::linesThatFit(float room, float pitch, int lines) {
  if (pitch <= 0) return 0;
  // Starts from the count that ignores gaps and drops lines until the gaps fit too. Room 100 at
  // pitch 20 gives 5 lines plus a 2-pixel gap, 102 in all, which is too wide, so the answer is 4.
  int n = std::min(lines, static_cast<int>(room / pitch));
  while (n > 0 && n * pitch + gapsWithin(n) > room) --n;
  return std::max(n, 0);
}

void BoardView::setSize(int size) {
  size_ = size;
  const auto s = static_cast<std::size_t>(size);
  shownColumns_ = linesThatFit(area_.width - grid_.rowClueWidth[s], grid_.pitch[s], grid_.cols);
  shownRows_ = linesThatFit(area_.height - grid_.columnClueHeight[s], grid_.pitch[s], grid_.rows);
  clamp();
}

void BoardView::clamp() {
  // The largest first row still fills the window: 30 rows with 20 shown allows first rows 0..10.
  firstRow_ = std::clamp(firstRow_, 0, std::max(grid_.rows - shownRows_, 0));
  firstColumn_ = std::clamp(firstColumn_, 0, std::max(grid_.cols - shownColumns_, 0));
}

bool BoardView::zoom(int step, Cell around) {
  const int size = size_ - step;  // zooming in takes larger tiles, a smaller size index
  if (step == 0 || size < 0 || size >= kSizes) return false;
  // The whole view is copied so that a zoom showing too few lines is undone entirely.
  const BoardView before = *this;
  setSize(size);
  if (!showsEnough()) {
    *this = before;
    return false;
  }
  // The tile keeps its share of the view on either side.
  auto keep = [](int at, int first, int shownBefore, int shownNow) {
    // Worked example: the tile at row 12, with first row 10 and 8 rows shown, has share 0.25. With
    // 16 rows shown after zooming out, the new first row is 12 - 4 = 8.
    const float share = shownBefore > 0 ? static_cast<float>(at - first) / static_cast<float>(shownBefore) : 0.0f;
    return at - static_cast<int>(std::lround(share * static_cast<float>(shownNow)));
  };
  firstRow_ = keep(around.row, before.firstRow_, before.shownRows_, shownRows_);
  firstColumn_ = keep(around.column, before.firstColumn_, before.shownColumns_, shownColumns_);
  clamp();
  return true;
}

bool BoardView::showsEnough() const {
  // A grid with fewer than five lines only needs all of them shown.
  return shownRows_ >= std::min(kFewestLines, grid_.rows) && shownColumns_ >= std::min(kFewestLines, grid_.cols);
}

void BoardView::panBy(int rows, int columns) {
  firstRow_ += rows;
  firstColumn_ += columns;
  clamp();
}

void BoardView::keepInView(Cell cell) {
  if (cell.row < firstRow_) firstRow_ = cell.row;
  else if (cell.row >= firstRow_ + shownRows_) firstRow_ = cell.row - shownRows_ + 1;
  if (cell.column < firstColumn_) firstColumn_ = cell.column;
  else if (cell.column >= firstColumn_ + shownColumns_) firstColumn_ = cell.column - shownColumns_ + 1;
  clamp();
}

bool BoardView::shows(Cell cell) const {
  return cell.row >= firstRow_ && cell.row < firstRow_ + shownRows_ && cell.column >= firstColumn_ &&
         cell.column < firstColumn_ + shownColumns_;
}

float BoardView::gridWidth() const { return shownColumns_ * pitch() + gapsWithin(shownColumns_); }
float BoardView::gridHeight() const { return shownRows_ * pitch() + gapsWithin(shownRows_); }

float BoardView::centreX(int column) const {
  const float clues = grid_.rowClueWidth[static_cast<std::size_t>(size_)];
  // Grid and clues are centred together in the area, and the grid starts after the clues, floored
  // to a whole pixel.
  const float left = std::floor(area_.centreX - (clues + gridWidth()) / 2 + clues);
  return left + std::floor(pitch() / 2) + (column - firstColumn_) * pitch() +
         kBlockGap * static_cast<float>(column / 5 - firstColumn_ / 5);
}

float BoardView::centreY(int row) const {
  const float clues = grid_.columnClueHeight[static_cast<std::size_t>(size_)];
  const float top = std::floor(area_.centreY - (clues + gridHeight()) / 2 + clues);
  return top + std::floor(pitch() / 2) + (row - firstRow_) * pitch() +
         kBlockGap * static_cast<float>(row / 5 - firstRow_ / 5);
}

std::optional<Cell> BoardView::cellAt(float x, float y) const {
  const float half = pitch() / 2;
  std::optional<int> row, column;
  // Each cell covers half a pitch either side of its centre, so points in the block gaps fall in
  // no cell.
  for (int r = firstRow_; r < firstRow_ + shownRows_ && !row; ++r)
    if (y >= centreY(r) - half && y < centreY(r) + half) row = r;
  for (int c = firstColumn_; c < firstColumn_ + shownColumns_ && !column; ++c)
    if (x >= centreX(c) - half && x < centreX(c) + half) column = c;
  if (!row || !column) return std::nullopt;
  return Cell{*row, *column};
}

}  // namespace boardview
