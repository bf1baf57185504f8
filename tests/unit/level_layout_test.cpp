/*
 * Checks where a loaded level puts its tiles: Fill grids centred on x 420, Picross grids pushed
 * right and down by their clue areas, an extra gap after each block of five, the overlay grid
 * lines, and the win layout that closes the gaps. Each helper writes level text into the fixture's
 * temporary folder and loads it with LoadLevel. SetUp installs the tile resources before every
 * test, so every level here is loaded after them.
 */
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/numbers.h"
#include "puzzle/tile.h"
#include "puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>

using puzzletest::put;

namespace {

class LevelLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { puzzletest::installTileResources(); }

  // A Picross level from rows of '#' (picture id 1) and '.' (empty).
  std::shared_ptr<TLevel> picross(const std::vector<std::string>& rows, int size) {
    // Writes tryb 1 with the given size, and dims as the row count and then the column count; for
    // example {"##.#", "....", "####"} gives dims = 3, 4.
    std::string s = "level {\n\tdata {\n\t\ttryb = 1\n\t\tscale = 1\n\t\tsize = " + std::to_string(size) +
                    "\n\t\tdims = " + std::to_string(rows.size()) + ", " + std::to_string(rows[0].size()) +
                    "\n\t}\n\ttiles {\n";
    for (size_t r = 0; r < rows.size(); ++r) {
      s += "\t\trow" + std::to_string(r) + " = ";
      // Each cell becomes a quoted "1" or "0", with a comma before every cell but the first, so
      // "##.#" becomes "1", "1", "0", "1".
      for (size_t c = 0; c < rows[r].size(); ++c) s += std::string(c ? ", " : "") + (rows[r][c] == '#' ? "\"1\"" : "\"0\"");
      s += "\n";
    }
    // Each call overwrites p.lvl in the same folder, so only the level just loaded comes from it.
    return LoadLevel(put(folder, "p.lvl", s + "\t}\n}\n"));
  }

  std::shared_ptr<TLevel> fill(int rows, int cols) {
    // A Fill level has tryb 0, size 0 and no tiles group; its position is cols * 50 by rows * 50,
    // so 3 rows by 5 columns gives 250, 150.
    std::string s = "level {\n\tdata {\n\t\ttryb = 0\n\t\tscale = 1\n\t\tsize = 0\n\t\tposition = " +
                    std::to_string(cols * 50) + ", " + std::to_string(rows * 50) + "\n\t\tdims = " +
                    std::to_string(rows) + ", " + std::to_string(cols) + "\n\t}\n}\n";
    return LoadLevel(put(folder, "f.lvl", s));
  }

  TempFolder folder;
};

}  // namespace

TEST_F(LevelLayoutTest, FillGridIsCentredForOddAndEvenColumns) {
  for (int cols : {4, 5}) {
    auto level = fill(3, cols);
    ASSERT_EQ(static_cast<int>(level->tile[0].size()), cols);
    const float first = level->tile[0][0]->x, last = level->tile[0][cols - 1]->x;
    // Tiles are drawn around their centres, so the grid's middle is the middle of the centres.
    EXPECT_FLOAT_EQ((first + last) / 2, 420) << cols << " columns";
    // With 5 columns the stored centre is 445, which is 25 (half the 50 pitch) past 420; with 4
    // columns it stays at 420.
    if (cols % 2) EXPECT_FLOAT_EQ(level->centerX, 445) << "odd: centre moved once at loading";
    else EXPECT_FLOAT_EQ(level->centerX, 420) << "even: drawX shifted at placement";
    EXPECT_FLOAT_EQ(level->x, level->width);
  }
}

TEST_F(LevelLayoutTest, PicrossGridLeavesRoomForTheClues) {
  auto level = picross({"##.#", "....", "####"}, 0);
  // Widest row: two clues; tallest column: two clues.
  EXPECT_EQ(level->numWidth, 15 + 50 * 2);
  EXPECT_FLOAT_EQ(level->numHeight, 15 + 50 * 2 * 0.7f);
  // The clue area adds to the grid: 200 + 115 = 315 wide and 150 + 85 = 235 high.
  EXPECT_EQ(level->width, 4 * 50 + 115);
  EXPECT_EQ(level->height, 3 * 50 + 85);
  // Traced: 420 - int(315 * 0.5 = 157.5, so 157) = 263, and 263 + 115 = 378 for the first tile;
  // column 3 lies three 50-pixel pitches further on.
  const int drawX = static_cast<int>(420 - static_cast<int>(level->width * 0.5f)) + 115;
  EXPECT_EQ(level->atiles[0][0]->x, drawX);
  EXPECT_EQ(level->atiles[0][3]->x, drawX + 150);
  EXPECT_EQ(level->atiles[2][0]->y - level->atiles[0][0]->y, 100);
}

TEST_F(LevelLayoutTest, PicrossBlocksOfFiveGetAGap) {
  auto level = picross({"#.#.#.#", "#.#.#.#"}, 4);
  const int pitch = 30;
  EXPECT_EQ(level->atiles[0][4]->x - level->atiles[0][0]->x, 4 * pitch);
  // Column 5 opens the second block of five, so it lies 2 pixels beyond five pitches: 150 + 2 =
  // 152.
  EXPECT_EQ(level->atiles[0][5]->x - level->atiles[0][0]->x, 5 * pitch + 2);
}

TEST_F(LevelLayoutTest, OverlayHasHeavyLinesEveryFifthLineAndFourCorners) {
  auto level = picross({"#.#.#.#", "##.##.#", "#######"}, 2);
  // 7 columns give 8 vertical lines and 3 rows give 4 horizontal ones; with 4 corners that makes
  // 16 frames, verticals first.
  ASSERT_EQ(level->additionalFrames.size(), static_cast<size_t>((7 + 1) + (3 + 1) + 4));
  int heavy = 0;
  for (int i = 0; i <= 7; ++i) {
    const auto& line = *level->additionalFrames[i];
    EXPECT_EQ(line.w, 2);
    EXPECT_EQ(line.spec, i % 5 == 0 ? 1 : 0);
    EXPECT_FLOAT_EQ(line.a, i % 5 == 0 ? 0.5f : 0.2f);
    heavy += line.spec;
  }
  EXPECT_EQ(heavy, 2);
  // The first vertical line sits two pixels left of the first tile's left edge.
  EXPECT_EQ(level->additionalFrames[0]->x, level->atiles[0][0]->x - 20 - 2);
  const auto& corner = *level->additionalFrames.back();
  EXPECT_EQ(corner.w, 2);
  EXPECT_EQ(corner.h, 2);
}

TEST_F(LevelLayoutTest, WinLayoutClosesTheGapsAtTheEnd) {
  auto level = picross({"######", "######"}, 1);
  // COUNT_Position2(1) lays every column out at one 45-pixel pitch with no block gap; passing 0
  // puts the 2-pixel gap back before column 5 (45 + 2 = 47).
  level->COUNT_Dif(0);
  level->COUNT_Position2(1);
  EXPECT_EQ(level->atiles[0][5]->x - level->atiles[0][4]->x, 45);
  EXPECT_EQ(level->atiles[0][1]->x - level->atiles[0][0]->x, 45);
  EXPECT_EQ(level->width, 6 * 45);  // the clue area is dropped
  level->COUNT_Position2(0);
  EXPECT_EQ(level->atiles[0][5]->x - level->atiles[0][4]->x, 47);
}
