// Fill painting with the mouse on the game screen: which tile a press reaches, what a drag
// does along its way, and the buttons that cancel each other.
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/main_game.h"
#include "puzzle/play_profile.h"
#include "puzzle/tile.h"
#include "resources/mouse.h"
#include "tests/unit/puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kRed = 2, kBlue = 3;

// One row of 50-pixel tiles centred at x = 100, 150, 200 ... and y = 100, on a screen in play.
class FillInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    puzzletest::installColourTable(5);
    puzzletest::installTileResources();
    playProfile().gameType = "NORMAL";
    mainGame = &screen;
    level = std::make_shared<TLevel>();
    level->scale = 1;
    buildFillGrid(*level, 1, 4, [](TTile& t) {
      t.x = 100.0f + 50 * t.c;
      t.y = 100;
      t.color = getColor(kRed);
    });
    level->COUNT_Colors();
    screen.level = level;
    screen.state = TMainGame::NORMAL;
    screen.pickedColor = screen.lastColor = getColor(kRed);
  }
  void TearDown() override {
    mainGame = nullptr;
    mouse = TMouse();
    colorList.clear();
  }
  // One frame with the mouse over tile c (or off the grid for -1) and these buttons down.
  void frame(int c, bool left, bool right) {
    mouse.x = c < 0 ? 600.0f : 100.0f + 50 * c;
    mouse.y = 100;
    mouse.leftHolded = left;
    mouse.rightHolded = right;
    screen._updateTilesOver();
  }
  std::string paint() const {
    std::string s;
    for (const auto& t : level->tile[0]) s += t->putColor ? static_cast<char>('0' + t->putColor->id) : '.';
    return s;
  }
  TTile& at(int c) { return *level->tile[0][c]; }
  std::shared_ptr<TLevel> level;
  TMainGame screen;
};

TEST_F(FillInputTest, ADragPutsAlongItsWayAndChangesEachTileOnce) {
  at(1).putColor = getColor(kBlue);
  frame(0, true, false);  // begins on an unpainted tile: the drag puts
  frame(1, true, false);  // another colour is left alone
  frame(2, true, false);
  frame(0, true, false);  // back over a tile it has changed already
  EXPECT_EQ(paint(), "232.");
  frame(-1, false, false);
  frame(0, true, false);  // a new press on a red tile: this drag takes red away
  frame(2, true, false);
  frame(3, true, false);
  EXPECT_EQ(paint(), ".3..");
}

TEST_F(FillInputTest, ANumberTakesOnlyItsOwnColourButAnyCross) {
  at(0).number = getColor(kBlue);
  at(0).count = 1;
  frame(0, true, false);
  frame(0, false, false);
  EXPECT_EQ(paint(), "....") << "red does not go on a blue number";
  frame(0, false, true);
  frame(0, false, false);
  ASSERT_EQ(at(0).xList.size(), 1u) << "the right button crosses it out";
  EXPECT_EQ(at(0).xList[0]->id, kRed);
  EXPECT_EQ(screen.lastColor->id, kRed);
}

TEST_F(FillInputTest, BothButtonsTogetherPaintNothing) {
  frame(0, true, true);
  EXPECT_EQ(paint(), "....");
  EXPECT_TRUE(at(0).xList.empty());
  EXPECT_EQ(mouse.leftHolded, 0) << "the mouse is cleared";
}

TEST_F(FillInputTest, ZeroTilesCannotBeReached) {
  at(1).isZero = 1;
  frame(1, true, false);
  EXPECT_EQ(screen.overTile, nullptr);
  EXPECT_EQ(paint(), "....");
  frame(2, true, false);
  EXPECT_EQ(screen.oCol, 2);
}

}  // namespace
