#include "puzzle/fill_puzzle.h"

#include <gtest/gtest.h>

#include "tests/support/fill_pictures.h"

namespace fill {
namespace {

using testing::pictureFromRows;

TEST(FillNumbers, CountTheNumbersColourInTheClippedBlock) {
  const Picture picture = pictureFromRows({
      "22.3",
      "2..3",
      ".443",
  });
  struct Case {
    int r, c;
    Number expected;
  };
  const Case cases[] = {
      {0, 0, {2, 3}},  // corner: four cells, three of them its own colour
      {0, 3, {3, 2}},  // opposite corner
      {2, 3, {3, 2}},  // bottom corner, the 4 beside it is not counted
      {2, 1, {4, 2}},  // bottom edge, coloured
      {0, 2, {3, 2}},  // empty tile on the top edge: the colour with most tiles
      {1, 1, {2, 3}},  // empty inner tile: 2 has three tiles, 4 has two
      {1, 2, {3, 3}},  // empty inner tile: 3 has three tiles, 4 two, 2 one
      {2, 0, {2, 1}},  // empty corner, a tie between 2 and 4: the first in reading order wins
  };
  for (const Case& test : cases)
    EXPECT_EQ(numberAt(picture, test.r, test.c), test.expected) << "at " << test.r << "," << test.c;
}

TEST(FillNumbers, EmptyBlocksGetZeroNumbers) {
  const Picture picture = pictureFromRows({
      "2....",
      ".....",
      "....3",
  });
  EXPECT_EQ(numberAt(picture, 0, 3), (Number{kCrossColour, 0}));
  EXPECT_EQ(numberAt(picture, 1, 2), (Number{kCrossColour, 0}));
  EXPECT_EQ(numberAt(picture, 0, 4), (Number{kCrossColour, 0}));  // corner block of four
  EXPECT_EQ(numberAt(picture, 1, 1), (Number{2, 1}));
  EXPECT_EQ(numberAt(picture, 1, 3), (Number{3, 1}));
  const std::vector<Number> all = allNumbers(picture);
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all[2 * 5 + 4], (Number{3, 1}));
}

TEST(FillNumbers, WhichNumbersATileMayCarry) {
  const Picture picture = pictureFromRows({
      "22...",
      "2....",
      "....3",
  });
  struct Case {
    int r, c;
    Number number;
    bool fits;
  };
  const Case cases[] = {
      {0, 0, {2, 3}, true},              // a coloured tile: its own colour, true count
      {0, 0, {2, 2}, false},             // ... a wrong count
      {0, 0, {3, 0}, false},             // ... another colour could never be painted there
      {1, 1, {2, 3}, true},              // an empty tile: a colour of its block
      {0, 2, {2, 1}, true},
      {1, 3, {3, 1}, true},              // ... a colour with fewer tiles than another
      {1, 1, {3, 0}, true},              // ... a colour absent from its block, counted zero
      {1, 1, {3, 1}, false},             // ... a wrong count
      {0, 4, {kCrossColour, 0}, true},   // the cross zero on an empty block
      {1, 2, {kCrossColour, 0}, false},  // ... but not where a colour is near
      {0, 4, {kCrossColour, 1}, false},
      {0, 4, {kEmpty, 0}, false},
  };
  for (const Case& test : cases)
    EXPECT_EQ(numberFits(picture, test.r, test.c, test.number), test.fits)
        << "at " << test.r << "," << test.c << ": colour " << test.number.colour << ", " << test.number.count;
}

TEST(FillNumbers, PaletteAndTotalsFollowFirstAppearance) {
  const Picture picture = pictureFromRows({
      ".4.",
      "242",
  });
  EXPECT_EQ(paletteOf(picture), (std::vector<int>{4, 2}));
  const ColourTotals totals = totalsOf(picture);
  EXPECT_EQ(totals[4], 2);
  EXPECT_EQ(totals[2], 2);
  EXPECT_EQ(totals[3], 0);
}

TEST(FillPictureCheck, RejectsWhatNoLevelCanHold) {
  struct Case {
    const char* name;
    Picture picture;
    const char* expectedWords;  // "" = accepted
  };
  const Case cases[] = {
      {"usable", pictureFromRows({"2.", "33"}), ""},
      {"no tiles", Picture{}, "no tiles"},
      {"cells missing", Picture{2, 2, {2, 2, 2}}, "do not match"},
      {"cross colour painted", pictureFromRows({"21"}), "colour id 1 at row 0, column 1"},
      {"id 20", Picture{1, 2, {2, 20}}, "colour id 20"},
      {"negative id", Picture{1, 2, {2, -3}}, "colour id -3"},
      {"nothing coloured", pictureFromRows({"..", ".."}), "no coloured tile"},
      {"nine colours", Picture{1, 9, {2, 3, 4, 5, 6, 7, 8, 9, 10}}, "9 colours"},
      {"eight colours", Picture{1, 8, {2, 3, 4, 5, 6, 7, 8, 19}}, ""},
  };
  for (const Case& test : cases) {
    const std::string error = checkPicture(test.picture);
    if (std::string(test.expectedWords).empty()) EXPECT_EQ(error, "") << test.name;
    else EXPECT_NE(error.find(test.expectedWords), std::string::npos) << test.name << ": " << error;
  }
}

// The painting rules and the win test, on one 3x4 puzzle with a zero number in the corner.
class FillRules : public ::testing::Test {
 protected:
  //  ". . . 2"
  //  ". . 2 2"
  //  ". . 3 ."
  Picture picture = pictureFromRows({"...2", "..22", "..3."});
  Puzzle puzzle;

  void SetUp() override {
    const std::vector<Number> numbers = allNumbers(picture);
    std::vector<bool> shown(numbers.size(), false);
    shown[0] = true;      // zero at the top-left corner
    shown[1 * 4 + 3] = true;  // the 2 at row 1, column 3 counts three
    puzzle = makePuzzle(picture, numbers, shown);
  }
};

TEST_F(FillRules, SolutionIsAllowedAndWins) {
  ASSERT_EQ(puzzle.shown[0], (Number{kCrossColour, 0}));
  ASSERT_EQ(puzzle.shown[7], (Number{2, 3}));
  EXPECT_TRUE(paintingAllowed(puzzle, picture.cells));
  EXPECT_TRUE(paintingWins(puzzle, picture.cells));
}

TEST_F(FillRules, GameRulesOnPaintings) {
  struct Case {
    const char* name;
    std::vector<int> painting;
    bool allowed;
    bool wins;
  };
  const Case cases[] = {
      // Numbers and totals hold with a 2 and the 3 off their solution tiles: still a win.
      {"another painting that fits", {0, 0, 2, 2, 0, 0, 0, 2, 0, 0, 0, 3}, true, true},
      {"one tile too many", {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 3, 3}, true, false},
      {"a colour missing", {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0}, true, false},
      {"number unsatisfied", {0, 0, 0, 2, 0, 0, 2, 0, 0, 2, 3, 0}, true, false},
      // The win test counts only; the painting rules are what keep these off the grid.
      {"numbered tile in another colour", {0, 0, 0, 2, 0, 0, 2, 3, 0, 0, 2, 0}, false, true},
      {"paint next to a zero", {0, 3, 0, 2, 0, 0, 2, 2, 0, 0, 0, 0}, false, true},
      {"colour not in the palette", {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 9, 0}, false, false},
      {"wrong size", {0, 0, 0}, false, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(paintingAllowed(puzzle, test.painting), test.allowed) << test.name;
    EXPECT_EQ(paintingWins(puzzle, test.painting), test.wins) << test.name;
  }
}

}  // namespace
}  // namespace fill
