// The Fill palette of the game screen and the colour table it shows.
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"
#include "resources/mouse.h"
#include "resources/rcm_file.h"
#include "tests/unit/puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Colour ids of the installed table. Id 1 is the cross, which the palette lists ahead of the
// solution's colours.
constexpr int kCross = 1, kRed = 2, kBlue = 3;

class FillPaletteTest : public ::testing::Test {
 protected:
  // Every test starts from a fresh colour table, because getColor and the level's palette both
  // read it.
  void SetUp() override { puzzletest::installColourTable(9); }
  // Clears the shared colour list and resets the global mouse, which the hover test moves and
  // presses, so neither carries into the next test.
  void TearDown() override {
    colorList.clear();
    mouse = TMouse();
  }
  // One row of tiles with these solution colour ids (0 = empty).
  void build(const std::vector<int>& solution) {
    // A fresh one-row level on each call: the tile in column c takes solution id solution[c], and
    // COUNT_Colors then fills availableColors, which the palette methods read.
    level = std::make_shared<TLevel>();
    buildFillGrid(*level, 1, static_cast<int>(solution.size()), [&](TTile& t) { t.color = getColor(solution[t.c]); });
    level->COUNT_Colors();
    screen.level = level;
    // The screen is given a 40 by 40 frame image before any palette call is made.
    auto frame = std::make_shared<TImg>();
    frame->w = 40;
    frame->h = 40;
    screen.frameImg = frame;
  }
  // Maps a null colour to 0, so an empty hand or an empty hover compares as a plain id.
  int id(const std::shared_ptr<TColor>& colour) const { return colour ? colour->id : 0; }
  std::shared_ptr<TLevel> level;
  TMainGame screen;
};

// The cross records in lastColor the real colour held when it is taken. Picking blue afterwards
// sets xColor but leaves lastColor at red; lastColor takes blue only when the cross is picked
// again, and a second cross changes nothing.
TEST_F(FillPaletteTest, TheCrossKeepsTheRealColourItWorksOn) {
  build({kRed, kBlue});
  screen.pickColor2(getColor(kRed));
  screen.pickColor2(getColor(kCross));
  EXPECT_EQ(id(screen.pickedColor), kCross);
  EXPECT_EQ(id(screen.lastColor), kRed);
  screen.pickColor2(getColor(kBlue));
  EXPECT_EQ(id(screen.xColor), kBlue);
  EXPECT_EQ(id(screen.lastColor), kRed) << "picking a real colour leaves the cross's colour";
  screen.pickColor2(getColor(kCross));
  EXPECT_EQ(id(screen.lastColor), kBlue);
  screen.pickColor2(getColor(kCross));
  EXPECT_EQ(id(screen.pickedColor), kCross) << "the cross while holding the cross changes nothing";
  EXPECT_EQ(id(screen.lastColor), kBlue);
  EXPECT_EQ(id(screen.xColor), kBlue);
}

// The palette here is cross, blue, red, so number 2 is blue. Numbers 4 and 0 fall outside the
// three entries and leave the pick alone.
TEST_F(FillPaletteTest, PickByNumberCountsFromOneAndIgnoresMissingEntries) {
  build({kBlue, kRed});
  screen.pickColor(2);
  EXPECT_EQ(id(screen.pickedColor), kBlue) << "entry 2 is the first real colour";
  screen.pickColor(4);
  screen.pickColor(0);
  EXPECT_EQ(id(screen.pickedColor), kBlue);
}

TEST_F(FillPaletteTest, FourColoursGiveFiveEntriesInTwoRows) {
  // The distinct ids in order of first appearance are 5, 3, 9, 2, and with the cross first that
  // makes five entries. They are laid three to a row, 36 apart, so entry 4 is at row 1, column 1:
  // (879 + 36, 266 + 36) = (915, 302).
  build({0, 5, 3, 5, 9, 2, 3});
  std::vector<int> ids;
  for (const auto& colour : level->availableColors) ids.push_back(colour->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 5, 3, 9, 2}));
  const std::vector<std::pair<float, float>> centres = {{879, 266}, {915, 266}, {951, 266}, {879, 302}, {915, 302}};
  for (int k = 0; k < 5; ++k) {
    float x = 0, y = 0;
    screen.paletteCentre(k, x, y);
    EXPECT_EQ(std::make_pair(x, y), centres[k]) << "entry " << k;
  }
}

TEST_F(FillPaletteTest, ClickingAnEntryPicksItAndNothingElseDoes) {
  // The palette is cross, 2, 3, 4, 5, so entry 4 is id 5. pickColor(2) puts red in hand to start.
  build({kRed, kBlue, 4, 5});
  screen.pickColor(2);
  mouse.x = 915 + 10;  // entry 4 (second row, second column), off its centre
  mouse.y = 302 - 10;
  screen._updateColorsOver();
  EXPECT_EQ(id(screen.overColor), 5) << "hovered";
  EXPECT_EQ(id(screen.pickedColor), kRed) << "not picked without a press";
  mouse.leftPressed = 1;
  screen._updateColorsOver();
  EXPECT_EQ(id(screen.pickedColor), 5);

  mouse.x = 951;  // third column of the second row: no entry there
  screen._updateColorsOver();
  EXPECT_EQ(screen.overColor, nullptr);
  EXPECT_EQ(id(screen.pickedColor), 5);

  screen.picmaActionType = 1;  // aiming a hint: the palette does not react
  mouse.x = 879;
  mouse.y = 266;
  screen._updateColorsOver();
  EXPECT_EQ(id(screen.pickedColor), 5);
}

// readColorTable keeps file order in colorList, while getColor looks colours up by id: id 7 is the
// second entry, and id 2, which is absent, gives null.
TEST(ColourTable, ReadsIdsAndColoursInFileOrder) {
  TempFolder folder;
  const std::string path = puzzletest::put(folder, "colors.dat",
                                           "colors {\n\ti = 2\n\tcolor1 {\n\t\tid = 1\n\t\trgb = 150, 138, 126\n\t}\n"
                                           "\tcolor2 {\n\t\tid = 7\n\t\trgb = 40, 36, 50\n"
                                           "\t\tshowRGB = 1, 2, 3\n\t}\n}\n");
  readColorTable(*loadRCMFile(path), false);
  ASSERT_EQ(colorList.size(), 2u);
  EXPECT_EQ(colorList[1]->id, 7);
  EXPECT_EQ(colorList[1]->rr, 40);
  EXPECT_EQ(colorList[1]->bb, 50);
  EXPECT_EQ(colorList[1]->showB, 3);
  EXPECT_EQ(getColor(7), colorList[1]);
  EXPECT_EQ(getColor(2), nullptr);
  colorList.clear();
}

// A count no palette comes near is a broken file: a thousand colours are read at most.
TEST(ColourTable, ADamagedCountReadsAThousandColoursAtMost) {
  const struct {
    std::string count;
    std::size_t colours;
  } cases[] = {{"2", 2}, {"-2", 0}, {"5000", 1000}, {"1e10", 1000}};
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + c.count);
    const std::string path = puzzletest::put(
        folder, "colors.dat", "colors {\n\ti = " + c.count + "\n\tcolor1 {\n\t\tid = 4\n\t\trgb = 1, 2, 3\n\t}\n}\n");
    // colorList is not cleared between cases, so each expected size also requires that reading
    // replaces the table rather than appending to it.
    readColorTable(*loadRCMFile(path), false);
    ASSERT_EQ(colorList.size(), c.colours);
    if (!colorList.empty()) {
      EXPECT_EQ(colorList[0]->id, 4);
    }
  }
  colorList.clear();
}

TEST(ColourTable, DigitsOfSizeZeroAndOneShareAFile) {
  // Sizes 0 and 1 both map to the _1 file. The third argument puts a b before the digit.
  EXPECT_EQ(digitPath(3, 0, false), "gfx/numbers/3_1.png");
  EXPECT_EQ(digitPath(3, 1, false), "gfx/numbers/3_1.png");
  EXPECT_EQ(digitPath(9, 4, true), "gfx/numbers/b9_4.png");
}

}  // namespace
