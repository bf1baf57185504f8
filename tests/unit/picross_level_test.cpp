/*
 * Checks picrossLevelFromSolution, which turns a nonogram Grid into a playable TLevel. Filled
 * cells get the puzzle-file picture tile data, no tile starts done, and clues are built for every
 * row and column. The fixture installs five tile sizes. The level's size index picks 0 for a small
 * grid and 4 for a 40 by 40 one.
 */
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/numbers.h"
#include "puzzle/picross_level.h"
#include "puzzle/tile_data.h"
#include "puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

nonogram::Grid gridOf(const std::vector<std::string>& rows) {
  // The column count comes from rows[0], so the picture must be non-empty.
  nonogram::Grid g(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) g.at(r, c) = rows[r][c] == '#' ? nonogram::Cell::Filled : nonogram::Cell::Empty;
  return g;
}

class PicrossLevelFromSolution : public testing::Test {
 protected:
  // The sizes are listed largest first; a small grid is expected at index 0 and the 40 by 40 grid
  // at index 4.
  void SetUp() override { puzzletest::installTileResources({50, 45, 38, 30, 24}); }
};

}  // namespace

TEST_F(PicrossLevelFromSolution, FilledCellsCarryTheInkAndTheLevelIsPlayable) {
  const std::vector<std::string> picture = {"##.", "#.#"};
  const auto level = picrossLevelFromSolution(gridOf(picture), "corner.non");
  ASSERT_TRUE(level);
  // An empty unplayable text marks the level as playable.
  EXPECT_EQ(level->unplayable, "");
  EXPECT_EQ(level->tryb, 1);
  ASSERT_EQ(level->rows, 2);
  ASSERT_EQ(level->cols, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      const auto& td = level->atiles[r][c]->td;
      EXPECT_EQ(td != nullptr, picture[r][c] == '#') << r << "," << c;
      if (td) {
        EXPECT_EQ(td->id, kPuzzleFilePictureId);
      }
      // No tile starts finished, whether it is filled or empty.
      EXPECT_FALSE(level->atiles[r][c]->isDone());
    }
  EXPECT_EQ(level->maxMistakes, 5);
  EXPECT_EQ(level->maxHintsCount, 3);
  EXPECT_EQ(level->numberRows.size(), 2u);
  EXPECT_EQ(level->numberCols.size(), 3u);
  EXPECT_EQ(level->size, 0);  // a small grid takes the largest tiles
}

TEST_F(PicrossLevelFromSolution, AGridTooLargeForThePlayAreaTakesTheSmallestTiles) {
  // Forty rows of forty filled cells, too large for any tile size but the last.
  std::vector<std::string> picture(40, std::string(40, '#'));
  const auto level = picrossLevelFromSolution(gridOf(picture), "big.non");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->unplayable, "");
  EXPECT_EQ(level->rows, 40);
  EXPECT_EQ(level->size, 4);
}
