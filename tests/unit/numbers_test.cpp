/*
 * Checks how a Picross TLevel builds and runs its TNumber clues. The fixture builds a grid from
 * '#' and '.' rows and counts the clues. Tests then read the row and column lists, the limit tiles
 * around a run, and when a clue finishes as tiles get odkryte and zepsute set. The last test
 * checks the size of the clue area. shown reverses each list, because the list holds runs last
 * first.
 */
#include "core/globals.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/numbers.h"
#include "puzzle/tile_data.h"
#include "puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Picross grid in memory from rows of '#' (picture) and '.' (empty), clues built.
class CluesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tile resources are installed before any build, since build asks getTileData for the picture
    // tile.
    puzzletest::installTileResources();
    delta = 1;
  }
  void build(const std::vector<std::string>& rows) {
    // With 50-pixel tiles, the checks of the clue area's w and its sizes are in pixels.
    level.tileW = level.tileH = 50;
    // The column count comes from rows[0], so the rows must be non-empty and of equal length; only
    // '#' cells get tile data.
    buildPicrossGrid(level, static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), [&](TATile& t) {
      if (rows[t.r][t.c] == '#') t.td = getTileData(1);
    });
    // Clues are counted after every tile is placed, because they read the finished grid.
    level.COUNT_Numbers();
  }
  TATile* at(int r, int c) { return level.atiles[r][c].get(); }
  // Clue values in reading order (the list holds the last run first).
  static std::vector<size_t> shown(const std::vector<std::shared_ptr<TNumber>>& list) {
    std::vector<size_t> values;
    for (auto it = list.rbegin(); it != list.rend(); ++it) values.push_back((*it)->tiles.size());
    return values;
  }
  // Frames until the clue settles.
  static void settle(TNumber& n) {
    // Forty update calls stand in for forty frames; the tests read a and dA only after this.
    for (int i = 0; i < 40; ++i) n.update();
  }

  TLevel level;
};

}  // namespace

TEST_F(CluesTest, RowAndColumnCluesReadInLineOrder) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<std::vector<size_t>> rowClues, colClues;
  };
  // In "##.#" the row reads {2, 1} and the empty third column shows a clue of 0 rather than
  // nothing.
  const std::vector<Case> cases = {
      {{"##.#"}, {{2, 1}}, {{1}, {1}, {0}, {1}}},
      {{"....", "####"}, {{0}, {4}}, {{1}, {1}, {1}, {1}}},
      {{"#.#.#", ".###.", "#...#"}, {{1, 1, 1}, {3}, {1, 1}}, {{1, 1}, {1}, {2}, {1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    build(c.rows);
    ASSERT_EQ(level.numberRows.size(), c.rowClues.size());
    for (size_t r = 0; r < c.rowClues.size(); ++r) EXPECT_EQ(shown(level.numberRows[r]->list), c.rowClues[r]) << "row " << r;
    for (size_t col = 0; col < c.colClues.size(); ++col)
      EXPECT_EQ(shown(level.numberCols[col]->list), c.colClues[col]) << "column " << col;
  }
}

TEST_F(CluesTest, TwoAndOneRowHasTheEmptyTileBetweenItsLimits) {
  build({"##.#"});
  const auto& list = level.numberRows[0]->list;
  ASSERT_EQ(list.size(), 2u);
  // Because the list is stored last run first, list[1] is the run of two and list[0] the single
  // tile.
  const TNumber& two = *list[1];
  const TNumber& one = *list[0];
  EXPECT_EQ(two.tiles, (std::vector<TATile*>{at(0, 0), at(0, 1)}));
  // A run that touches the row's edge has a null limit on that side; the empty tile between the
  // runs is a limit for both.
  EXPECT_EQ(two.myLim1, nullptr);
  EXPECT_EQ(two.myLim2, at(0, 2));
  EXPECT_EQ(one.tiles, (std::vector<TATile*>{at(0, 3)}));
  EXPECT_EQ(one.myLim1, at(0, 2));
  EXPECT_EQ(one.myLim2, nullptr);
  EXPECT_EQ(level.numberRows[0]->w, 50);
}

TEST_F(CluesTest, ZeroRowFinishesWhenTheWholeRowIsResolved) {
  build({"...", "#.#"});
  TNumber& zero = *level.numberRows[0]->list[0];
  EXPECT_TRUE(zero.tiles.empty());
  EXPECT_EQ(zero.myRow, 0);
  at(0, 0)->odkryte = 1;
  at(0, 1)->odkryte = 1;
  // Only two of the zero row's three tiles are resolved, so dA stays at 1.
  settle(zero);
  EXPECT_EQ(zero.dA, 1);
  at(0, 2)->odkryte = 1;
  // A tile marked both odkryte and zepsute still counts as resolved; after that dA settles to 0
  // and update returns true.
  at(0, 2)->zepsute = 1;
  settle(zero);
  EXPECT_EQ(zero.dA, 0);
  EXPECT_TRUE(zero.update());
}

TEST_F(CluesTest, RunWaitsForItsUnresolvedNeighbour) {
  build({".###."});
  TNumber& three = *level.numberRows[0]->list[0];
  for (int c = 1; c <= 3; ++c) at(0, c)->odkryte = 1;
  at(0, 0)->odkryte = 1;
  settle(three);
  // The run's own tiles and its left neighbour are resolved, but cell 4 is not, so a stays at 1.
  EXPECT_EQ(three.a, 1) << "the right neighbour is still unresolved";
  at(0, 4)->odkryte = 1;
  // The first update after the neighbour is resolved still returns false; finishing takes further
  // frames.
  EXPECT_FALSE(three.update());
  settle(three);
  EXPECT_EQ(three.a, 0);
}

TEST_F(CluesTest, RunResolvedByMistakesFinishesToo) {
  build({"##"});
  TNumber& two = *level.numberRows[0]->list[0];
  for (int c = 0; c < 2; ++c) {
    at(0, c)->odkryte = 1;
    // Both tiles are resolved only through mistakes, and the run still finishes.
    at(0, c)->zepsute = 1;
  }
  settle(two);
  EXPECT_EQ(two.a, 0);
}

TEST_F(CluesTest, ClueAreaSizeFollowsTheMostClues) {
  build({"#.#.#", "#####"});
  // Row 0 has three clues, giving 15 + 50*3 with argument 0. Row 1 has one clue, giving 15 + 30
  // with argument 4. Column 1 (".", "#") has one clue, giving 15 + 40*0.7 with argument 2.
  EXPECT_FLOAT_EQ(level.numberRows[0]->CountWidth(0), 15 + 50 * 3);
  EXPECT_FLOAT_EQ(level.numberRows[1]->CountWidth(4), 15 + 30 * 1);
  EXPECT_FLOAT_EQ(level.numberCols[1]->CountHeight(2), 15 + 40 * 1 * 0.7f);
}
