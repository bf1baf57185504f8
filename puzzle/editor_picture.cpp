/*
 * Keeps the editor's cells in row-major order and stamps a new revision from one counter for the
 * whole process at every change. Single paints, drag lines and strokes all go through paint, which
 * turns any Picross value into kInk and reports whether the cell changed. A stroke keeps a copy of
 * the cells from its start in strokeBase_, and each strokeTo restores that copy and draws the line
 * again. Resizing, clearing and changing the mode rewrite the cells. grid, clues and fillPicture
 * export the cells to the puzzle types.
 */
#include "puzzle/editor_picture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace editor {

namespace {
std::uint64_t nextRevision() {
  // This is one atomic counter for all pictures, starting at 1, so no two pictures or states of a
  // picture in this process share a revision.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}
}  // namespace

void EditorPicture::changed() { revision_ = nextRevision(); }

// Each side is clamped before the cell vector is sized; the members are initialised in declaration
// order, so width_ and height_ are set before cells_.
EditorPicture::EditorPicture(Mode mode, int width, int height)
    : mode_(mode),
      width_(std::clamp(width, kMinSide, kMaxSide)),
      height_(std::clamp(height, kMinSide, kMaxSide)),
      cells_(static_cast<std::size_t>(width_) * height_, 0),
      revision_(nextRevision()) {}

bool EditorPicture::empty() const {
  return std::all_of(cells_.begin(), cells_.end(), [](int cell) { return cell == 0; });
}

bool EditorPicture::paint(int row, int column, int value) {
  if (!inside(row, column)) return false;
  // In Picross any nonzero value is stored as kInk, so painting 5 stores 1.
  if (mode_ == Mode::Picross && value != 0) value = kInk;
  int& cell = cells_[index(row, column)];
  // An unchanged cell returns false without taking a new revision.
  if (cell == value) return false;
  cell = value;
  changed();
  return true;
}

void lineEnd(int fromRow, int fromColumn, int& toRow, int& toColumn) {
  // From (2,2) to (3,7), the columns differ by 5 and the rows by 1, so toRow becomes 2 and the
  // line is horizontal. A tie also gives a horizontal line.
  if (std::abs(toColumn - fromColumn) >= std::abs(toRow - fromRow)) toRow = fromRow;
  else toColumn = fromColumn;
}

int EditorPicture::paintLine(int fromRow, int fromColumn, int toRow, int toColumn, int value) {
  lineEnd(fromRow, fromColumn, toRow, toColumn);
  const int stepRow = toRow > fromRow ? 1 : toRow < fromRow ? -1 : 0;
  const int stepColumn = toColumn > fromColumn ? 1 : toColumn < fromColumn ? -1 : 0;
  int painted = 0;
  // Each step is -1, 0 or 1, so the loop lands exactly on the end cell. A start equal to the end
  // paints one cell, and cells outside the grid are skipped by paint and not counted.
  for (int r = fromRow, c = fromColumn;; r += stepRow, c += stepColumn) {
    if (paint(r, c, value)) ++painted;
    if (r == toRow && c == toColumn) break;
  }
  return painted;
}

void EditorPicture::beginStroke(int row, int column, int value) {
  if (!inside(row, column)) return;
  // The copy is taken before the first paint, so the start cell is drawn again on every move. A
  // start outside the grid begins no stroke.
  strokeBase_ = cells_;
  strokeRow_ = row;
  strokeColumn_ = column;
  strokeValue_ = value;
  paint(row, column, value);
}

void EditorPicture::strokeTo(int row, int column) {
  if (!stroking()) return;
  // The pointer is held to the grid, so dragging past an edge still ends on the border cells.
  row = std::clamp(row, 0, height_ - 1);
  column = std::clamp(column, 0, width_ - 1);
  std::vector<int> before = cells_;
  // The cells are restored to the stroke's start before the line is drawn, so pulling the pointer
  // back erases the longer line. If the result equals the cells before this move, the old revision
  // is put back, so a verdict made for it stays current.
  cells_ = strokeBase_;
  const std::uint64_t revision = revision_;
  paintLine(strokeRow_, strokeColumn_, row, column, strokeValue_);
  if (cells_ == before) revision_ = revision;
}

void EditorPicture::resize(int width, int height) {
  width = std::clamp(width, kMinSide, kMaxSide);
  height = std::clamp(height, kMinSide, kMaxSide);
  if (width == width_ && height == height_) return;
  std::vector<int> cells(static_cast<std::size_t>(width) * height, 0);
  // This copies the top-left area both sizes share. at still uses the old width here, which is why
  // width_ is updated only after the copy.
  for (int r = 0; r < std::min(height, height_); ++r)
    for (int c = 0; c < std::min(width, width_); ++c) cells[static_cast<std::size_t>(r) * width + c] = at(r, c);
  width_ = width;
  height_ = height;
  cells_ = std::move(cells);
  // The stroke's copy has the old size, so any stroke in progress ends.
  strokeBase_.clear();
  changed();
}

void EditorPicture::setMode(Mode mode, int colour) {
  if (mode == mode_) return;
  mode_ = mode;
  // Moving from Fill to Picross sets every painted cell to kInk; moving from Picross to Fill gives
  // every inked cell `colour`. Asking for the same mode changes nothing, whatever `colour` is.
  const int ink = mode == Mode::Picross ? kInk : colour;
  for (int& cell : cells_)
    if (cell != 0) cell = ink;
  changed();
}

void EditorPicture::clear() {
  if (empty()) return;
  strokeBase_.clear();
  std::fill(cells_.begin(), cells_.end(), 0);
  changed();
}

nonogram::Grid EditorPicture::grid() const {
  nonogram::Grid grid(height_, width_, nonogram::Cell::Empty);
  // Both vectors are indexed with the same i, in row-major order.
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i] != 0) grid.cells[i] = nonogram::Cell::Filled;
  return grid;
}

nonogram::Puzzle EditorPicture::clues() const {
  std::vector<std::vector<bool>> rows(static_cast<std::size_t>(height_), std::vector<bool>(static_cast<std::size_t>(width_)));
  for (int r = 0; r < height_; ++r)
    for (int c = 0; c < width_; ++c) rows[r][c] = at(r, c) != 0;
  return nonogram::puzzleFromPicture(rows);
}

fill::Picture EditorPicture::fillPicture() const {
  fill::Picture picture;
  picture.rows = height_;
  picture.cols = width_;
  picture.cells = cells_;
  return picture;
}

}  // namespace editor
