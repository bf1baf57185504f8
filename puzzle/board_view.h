#pragma once
// Which part of a large Picross grid the game screen shows: the tile size (the zoom), the
// first row and column shown (the pan), how many fit beside their clues, and where a shown
// tile sits on the screen. Rows and columns are whole: a tile is shown entirely or not at all.

#include <array>
#include <optional>

namespace boardview {

constexpr int kSizes = 5;  // tile size indices, 0 the largest

// What the view is laid out from: the grid, the tile pitch of every size, and how much room
// the clues take beside the rows and above the columns at every size.
struct Grid {
  int rows = 0, cols = 0;
  std::array<float, kSizes> pitch{};
  std::array<float, kSizes> rowClueWidth{};
  std::array<float, kSizes> columnClueHeight{};
};

// The room grid and clues share, and its centre.
struct Area {
  float centreX = 420, centreY = 384;
  float width = 820, height = 740;
};

struct Cell {
  int row = 0, column = 0;
  bool operator==(const Cell&) const = default;
};

class BoardView {
 public:
  static constexpr float kBlockGap = 2;  // the extra pixels after every fifth row and column
  static constexpr int kFewestLines = 5;  // zooming in stops before fewer rows or columns show

  BoardView() = default;
  // Starts at the largest tiles that show the whole grid, or else at the smallest, top left.
  BoardView(const Grid& grid, const Area& area = {});

  int size() const { return size_; }
  float pitch() const { return grid_.pitch[static_cast<std::size_t>(size_)]; }
  int firstRow() const { return firstRow_; }
  int firstColumn() const { return firstColumn_; }
  int shownRows() const { return shownRows_; }
  int shownColumns() const { return shownColumns_; }
  bool showsWholeGrid() const { return shownRows_ == grid_.rows && shownColumns_ == grid_.cols; }
  // False when not even one tile fits beside the clues at the smallest size.
  bool usable() const { return shownRows_ > 0 && shownColumns_ > 0; }

  // One size larger (+1) or smaller (-1); the tile `around` keeps its place in the view as
  // nearly as the new size allows. False when there is no such size, or when it would show
  // fewer than kFewestLines rows or columns of a grid that has them.
  bool zoom(int step, Cell around);
  // Moves the view by whole rows and columns, stopping at the grid's edges.
  void panBy(int rows, int columns);
  // Pans as little as needed to show the tile.
  void keepInView(Cell cell);

  bool shows(Cell cell) const;
  // Centre of a tile's place at the view's size; meaningful for shown tiles.
  float centreX(int column) const;
  float centreY(int row) const;
  // The shown tile under a point, if any.
  std::optional<Cell> cellAt(float x, float y) const;

 private:
  // How many lines of `pitch` fit in `room` with a gap after every fifth.
  static int linesThatFit(float room, float pitch, int lines);
  bool showsEnough() const;
  float gridWidth() const;
  float gridHeight() const;
  void setSize(int size);
  void clamp();

  Grid grid_;
  Area area_;
  int size_ = 0;
  int firstRow_ = 0, firstColumn_ = 0;
  int shownRows_ = 0, shownColumns_ = 0;
};

}  // namespace boardview
