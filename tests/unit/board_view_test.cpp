// The view of a large Picross grid: which rows and columns show at which tile size, where a
// shown tile sits, and how zooming, panning and the cursor move it.
#include "puzzle/board_view.h"

#include <gtest/gtest.h>

#include <vector>

using boardview::BoardView;
using boardview::Cell;

namespace {

// Tiles of the game's five sizes, with 100 pixels of clues beside the rows and above the
// columns: in the 820 x 740 area that leaves 720 x 640 for the tiles.
boardview::Grid grid(int rows, int cols, float clues = 100) {
  boardview::Grid g;
  g.rows = rows;
  g.cols = cols;
  g.pitch = {50, 45, 38, 30, 24};
  g.rowClueWidth.fill(clues);
  g.columnClueHeight.fill(clues);
  return g;
}

}  // namespace

TEST(BoardView, StartsAtTheLargestTilesThatShowTheWholeGridElseAtTheSmallest) {
  struct Case {
    int rows, cols;
    int size, shownRows, shownColumns;
  };
  const std::vector<Case> cases = {
      {10, 10, 0, 10, 10},  // 500 + 4 gaps
      {15, 14, 2, 15, 14},  // 15 rows are too tall at sizes 0 and 1 (750, 675)
      {20, 20, 3, 20, 20},  // 20 x 38 + 8 = 768 > 640 at size 2; 600 + 8 at size 3
      {40, 40, 4, 26, 29},  // nothing shows it whole: 26 x 24 + 12 and 29 x 24 + 12
      {50, 30, 4, 26, 29},
  };
  for (const auto& c : cases) {
    const BoardView view(grid(c.rows, c.cols));
    EXPECT_EQ(view.size(), c.size) << c.rows << "x" << c.cols;
    EXPECT_EQ(view.shownRows(), c.shownRows) << c.rows << "x" << c.cols;
    EXPECT_EQ(view.shownColumns(), c.shownColumns) << c.rows << "x" << c.cols;
    EXPECT_EQ(view.firstRow(), 0);
    EXPECT_EQ(view.firstColumn(), 0);
  }
  EXPECT_FALSE(BoardView(grid(40, 40, 900)).usable()) << "clues wider than the area leave no room for a tile";
}

TEST(BoardView, MapsShownTilesToTheScreenAndBack) {
  BoardView view(grid(40, 40));
  ASSERT_EQ(view.size(), 4);
  // Neighbours are a pitch apart, and two more across a fifth line.
  EXPECT_EQ(view.centreX(1) - view.centreX(0), 24);
  EXPECT_EQ(view.centreX(5) - view.centreX(4), 26);
  EXPECT_EQ(view.centreY(10) - view.centreY(9), 26);
  // Grid and clues are centred on the area: clues 100 + 29 tiles and 6 gaps = 808 wide.
  EXPECT_EQ(view.centreX(0) - 12 - 100, 420 - 808 / 2);

  view.panBy(7, 11);
  struct Case {
    float x, y;
    std::optional<Cell> cell;
  };
  const std::vector<Case> cases = {
      {view.centreX(11), view.centreY(7), Cell{7, 11}},           // the first tile shown
      {view.centreX(20) + 11, view.centreY(30) - 12, Cell{30, 20}},  // near a tile's corner
      {view.centreX(39), view.centreY(32), Cell{32, 39}},         // the last shown
      {view.centreX(11) - 13, view.centreY(7), std::nullopt},      // left of the grid: the clues
      {view.centreX(14) + 13, view.centreY(7), std::nullopt},      // in the gap after column 14
      {view.centreX(39), view.centreY(32) + 13, std::nullopt},     // below the last row
  };
  for (const auto& c : cases) EXPECT_EQ(view.cellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
  EXPECT_TRUE(view.shows({7, 11}));
  EXPECT_FALSE(view.shows({6, 11}));
  EXPECT_FALSE(view.shows({7, 10}));
  EXPECT_FALSE(view.shows({33, 39})) << "26 rows from row 7 end at row 32";
}

TEST(BoardView, PanningStopsAtTheGridsEdges) {
  struct Case {
    int panRows, panColumns;
    int firstRow, firstColumn;
  };
  const std::vector<Case> cases = {
      {3, 4, 3, 4},
      {-5, -5, 0, 0},
      {100, 100, 40 - 26, 40 - 29},
      {100, -1, 14, 0},
  };
  for (const auto& c : cases) {
    BoardView view(grid(40, 40));
    view.panBy(c.panRows, c.panColumns);
    EXPECT_EQ(view.firstRow(), c.firstRow) << c.panRows << ", " << c.panColumns;
    EXPECT_EQ(view.firstColumn(), c.firstColumn) << c.panRows << ", " << c.panColumns;
  }
  BoardView whole(grid(10, 10));
  whole.panBy(3, 3);
  EXPECT_EQ(whole.firstRow(), 0) << "a grid shown whole does not pan";
  EXPECT_EQ(whole.firstColumn(), 0);
}

TEST(BoardView, TheCursorsTileIsBroughtIntoViewByTheLeastPan) {
  struct Case {
    Cell from, cursor;
    int firstRow, firstColumn;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {5, 5}, 0, 0},     // already shown: no pan
      {{0, 0}, {26, 0}, 1, 0},    // one row below the view
      {{0, 0}, {39, 39}, 14, 11}, // the far corner
      {{14, 11}, {0, 20}, 0, 11}, // above the view
      {{14, 11}, {20, 3}, 14, 3}, // left of it
  };
  for (const auto& c : cases) {
    BoardView view(grid(40, 40));
    view.panBy(c.from.row, c.from.column);
    view.keepInView(c.cursor);
    EXPECT_TRUE(view.shows(c.cursor)) << c.cursor.row << ", " << c.cursor.column;
    EXPECT_EQ(view.firstRow(), c.firstRow) << c.cursor.row << ", " << c.cursor.column;
    EXPECT_EQ(view.firstColumn(), c.firstColumn) << c.cursor.row << ", " << c.cursor.column;
  }
}

TEST(BoardView, ZoomingChangesTheTileSizeAroundATileThatStaysShown) {
  BoardView view(grid(40, 40));
  EXPECT_FALSE(view.zoom(-1, {0, 0})) << "the smallest tiles are the furthest out";
  const Cell around{20, 30};
  view.keepInView(around);
  for (int size = 3; size >= 0; --size) {
    ASSERT_TRUE(view.zoom(+1, around));
    EXPECT_EQ(view.size(), size);
    EXPECT_TRUE(view.shows(around)) << "size " << size;
  }
  EXPECT_EQ(view.shownRows(), 12);
  EXPECT_EQ(view.shownColumns(), 14);
  EXPECT_FALSE(view.zoom(+1, around)) << "the largest tiles are the furthest in";
  ASSERT_TRUE(view.zoom(-1, around));
  EXPECT_EQ(view.size(), 1);
  EXPECT_TRUE(view.shows(around));

  // Long row clues: 5 columns show at size 4, but only 4 would at size 3.
  auto longRows = grid(40, 40);
  longRows.rowClueWidth.fill(680);
  BoardView narrow(longRows);
  ASSERT_EQ(narrow.shownColumns(), 5);
  EXPECT_FALSE(narrow.zoom(+1, {0, 0})) << "too few columns at the next size";
  EXPECT_EQ(narrow.size(), 4);
  EXPECT_EQ(narrow.shownColumns(), 5);

  // Near the edge the view cannot centre it, but stays inside the grid.
  BoardView corner(grid(40, 40));
  corner.keepInView({39, 39});
  ASSERT_TRUE(corner.zoom(+1, {39, 39}));
  EXPECT_TRUE(corner.shows({39, 39}));
  EXPECT_EQ(corner.firstRow() + corner.shownRows(), 40);
  EXPECT_EQ(corner.firstColumn() + corner.shownColumns(), 40);
}
