/*
 * Tests the puzzle game screen TMainGame by building a Picross grid or a Fill grid through the
 * fixtures, handing the level to `screen.level`, and then calling the screen's methods directly.
 * The tests check the resulting state, tile timings and counters. The Picross tests share the
 * global `flyingTiles` list, which LOSE fills and BEGIN waits on, so the fixture empties it after
 * each test. The Fill tests share the global colour table, which is installed before each grid is
 * built and cleared afterwards.
 */
#include "core/delta_time.h"
#include "core/globals.h"
#include "effects/flying_rock.h"
#include "puzzle/flying_tile.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"
#include "resources/font.h"
#include "tests/unit/offscreen_canvas.h"
#include "tests/unit/puzzle_fixture.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A Picross grid of rows x cols whose tiles sit at their grid places, on a game screen.
class PicrossScreenTest : public ::testing::Test {
 protected:
  // Each call makes a fresh level, so a test's grid never carries tiles from an earlier build; the
  // screen and the fixture share it through the shared_ptr.
  void build(int rows, int cols) {
    level = std::make_shared<TLevel>();
    puzzletest::buildPicrossTiles(*level, rows, cols);
    screen.level = level;
  }
  // `flyingTiles` is global, so without this a later test's size checks would count flights left
  // over from this one.
  void TearDown() override { flyingTiles.clear(); }
  // Turns tiles into (row, column) pairs so a failed EXPECT_EQ prints readable coordinates instead
  // of pointers.
  std::vector<std::pair<int, int>> cells(const std::vector<std::shared_ptr<TATile>>& line) {
    std::vector<std::pair<int, int>> out;
    for (const auto& t : line) out.emplace_back(t->r, t->c);
    return out;
  }
  // No bounds check: valid only after build() and with r, c inside the built grid.
  TATile& at(int r, int c) { return *level->atiles[r][c]; }
  std::shared_ptr<TLevel> level;
  TMainGame screen;
};

TEST_F(PicrossScreenTest, GetTilesFromToTakesTheGridsOwnTiles) {
  build(6, 6);
  // From (2,2) to (5,3) the rows differ by 3 and the columns by 1, so the expected line runs down
  // the longer axis and keeps column 2. The 2-by-2 tie to (4,4) is expected along the row.
  EXPECT_EQ(cells(screen.GetTilesFromTo(at(2, 2), at(5, 3))),
            (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
  EXPECT_EQ(cells(screen.GetTilesFromTo(at(2, 2), at(4, 4))),
            (std::vector<std::pair<int, int>>{{2, 2}, {2, 3}, {2, 4}}));
  // A line may run backwards, here from column 5 down to 3. Its first element must be the grid's
  // own shared_ptr, not a separate tile.
  const auto line = screen.GetTilesFromTo(at(0, 5), at(0, 3));
  ASSERT_EQ(line.size(), 3u);
  EXPECT_EQ(line[0], level->atiles[0][5]);
}

TEST_F(PicrossScreenTest, DragLineResolvesTilesOneAfterAnother) {
  build(1, 4);
  at(0, 1).odkryte = 1;  // already resolved: takes no time in the line
  const int before = sys::millisecs();
  // The expected times are 75 ms apart per unresolved tile. The resolved tile (0,1) adds no delay,
  // so (0,2) is at +75 and (0,3) is at +150.
  screen.ShowTilesArizona(level->atiles[0]);
  EXPECT_EQ(at(0, 0).state, TATile::STATE_SHOW);
  EXPECT_EQ(at(0, 1).state, TATile::STATE_NONE);
  EXPECT_EQ(at(0, 2).time - at(0, 0).time, 75);
  EXPECT_EQ(at(0, 3).time - at(0, 0).time, 150);
  // The times are absolute millisecond stamps, so the first must not be earlier than the clock
  // read before the call.
  EXPECT_GE(at(0, 0).time, before);
}

TEST_F(PicrossScreenTest, MistakesAboveTheLimitLose) {
  build(2, 2);
  // The limit is inclusive: 5 mistakes of 5 still plays, and the sixth, added by AddMistake,
  // loses.
  level->maxMistakes = 5;
  screen.state = TMainGame::NORMAL;
  level->mistakes = 5;
  screen._updateLoseArizona();
  EXPECT_EQ(screen.state, TMainGame::NORMAL);
  screen.AddMistake();
  screen._updateLoseArizona();
  EXPECT_EQ(screen.state, TMainGame::LOSE_STATE);
}

// The side panel's counter, as drawn: the mistake that loses is one over the limit, and the
// counter still reads the limit.
TEST_F(PicrossScreenTest, TheMistakeCounterNeverReadsMoreThanTheLimit) {
  drawtest::openCanvas();
  build(2, 2);
  level->maxMistakes = 5;
  // The text is set by the drawing call, so it needs a canvas to draw on and a loaded font.
  screen.mistakesFont = loadFont(std::string(NONARIA_DATA_ROOT) + "/gfx/fonts/font2.ttf", 26);
  ASSERT_TRUE(screen.mistakesFont);
  // Counts over the limit are clamped for display: 6 and 11 both read "5 / 5".
  const std::pair<int, std::string> cases[] = {{0, "0 / 5"}, {5, "5 / 5"}, {6, "5 / 5"}, {11, "5 / 5"}};
  for (const auto& [mistakes, shown] : cases) {
    level->mistakes = mistakes;
    screen._drawMistakes();
    EXPECT_EQ(screen.mistTxt, shown) << mistakes << " mistakes";
  }
}

TEST_F(PicrossScreenTest, ALostLevelsTilesFallOffTheScreenOneAfterAnother) {
  build(2, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) at(r, c).x = 100 + 50 * c, at(r, c).y = 200 + 50 * r;
  // The final count of six, one per tile, shows that LOSE does not keep this earlier flight
  // alongside its own.
  flyATile(level->atiles[0][0], 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 100, 0);  // a flight of before
  const int now = sys::millisecs();
  screen.state = TMainGame::NORMAL;
  screen.LOSE();
  EXPECT_EQ(screen.state, TMainGame::LOSE_STATE);
  EXPECT_EQ(screen.winTime, now + 3000);
  EXPECT_EQ(level->dEmptyA, 0);
  ASSERT_EQ(flyingTiles.size(), 6u);
  int k = 0;
  flyingTiles.each([&](TFlyingTile& f) {
    SCOPED_TRACE(k);
    const TATile& tile = at(k / 3, k % 3);
    EXPECT_EQ(f._aTile.lock().get(), &tile);  // row by row
    // Starts are staggered by 10 ms per tile, row by row, from +5. For example, k = 4 is tile
    // (1,1) and starts at now + 45.
    EXPECT_EQ(f.startTime - now, 5 + 10 * k);
    EXPECT_FLOAT_EQ(f.x1, tile.x);
    EXPECT_FLOAT_EQ(f.y1, tile.y);
    EXPECT_FLOAT_EQ(f.x2, tile.x);
    // Each tile falls straight down by 768 and must have some spin and a lifetime within
    // 1500..2000 ms.
    EXPECT_FLOAT_EQ(f.y2, tile.y + 768);
    EXPECT_FLOAT_EQ(f.mx, tile.x);
    EXPECT_TRUE(f.my == f.y1 || f.my == f.y2) << f.my;
    EXPECT_FLOAT_EQ(f.stScale, 1);
    EXPECT_FLOAT_EQ(f.dScale, 0);
    EXPECT_FLOAT_EQ(f.stAlpha, 1);
    EXPECT_FLOAT_EQ(f.dAlpha, 0);
    EXPECT_FLOAT_EQ(f.stRot, 0);
    EXPECT_GE(f.dRot, 1);
    EXPECT_LE(f.dRot, 720);
    EXPECT_GE(f.lifeTime, 1500);
    EXPECT_LE(f.lifeTime, 2000);
    ++k;
  });
}

TEST_F(PicrossScreenTest, PlayBeginsOnceNoTileIsInFlight) {
  build(1, 2);
  screen.state = TMainGame::BEGIN;
  // A single tile in flight is enough to hold the BEGIN state.
  flyATile(level->atiles[0][1], 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 100, 0);
  screen._update_BEGIN();
  EXPECT_EQ(screen.state, TMainGame::BEGIN);
  flyingTiles.clear();
  screen._update_BEGIN();
  EXPECT_EQ(screen.state, TMainGame::NORMAL);
  EXPECT_EQ(screen.dFrameA, 1);
}

TEST_F(PicrossScreenTest, ARestartAfterALossStartsAtOnce) {
  // A big level's tiles are still falling when the lost-level box offers the restart.
  build(2, 2);
  screen.state = TMainGame::NORMAL;
  screen.LOSE();
  ASSERT_EQ(flyingTiles.size(), 4u);
  // `flyingRocks` is a second global list; the restart must empty it as well as the tile flights.
  launchRock(10, 10, 0, nullptr);
  ASSERT_EQ(flyingRocks.size(), 1u);
  TDeltaTime clock;
  clock.SetFPS(60);
  // prepare() reads the global frame clock. It is reset to null afterwards because `clock` is
  // local and would otherwise dangle for later tests.
  deltaTime = &clock;
  screen.prepare();  // the level played anew
  deltaTime = nullptr;
  EXPECT_EQ(flyingTiles.size(), 0u);
  EXPECT_EQ(flyingRocks.size(), 0u);  // its mistake belongs to the lost visit
  screen._update_BEGIN();
  EXPECT_EQ(screen.state, TMainGame::NORMAL);
}

// A Fill grid from rows of solution colour ids ('0' = empty), with the colour table 1..5.
class FillScreenTest : public ::testing::Test {
 protected:
  // Colours 1..5 must exist before buildFillTiles maps the solution digits to them; TearDown
  // empties the global table again.
  void SetUp() override { puzzletest::installColourTable(5); }
  void TearDown() override { colorList.clear(); }
  void build(const std::vector<std::string>& solution) {
    level = std::make_shared<TLevel>();
    puzzletest::buildFillTiles(*level, solution);
    screen.level = level;
  }
  // An unsatisfied number on tile (r, c).
  void openNumber(int r, int c) {
    TTile& t = *level->tile[r][c];
    // Needing one tile of colour 2 while the player has none makes this number count as
    // unsatisfied.
    t.number = getColor(2);
    t.count = 1;
    t.userCount = 0;
  }
  std::shared_ptr<TLevel> level;
  TMainGame screen;
};

TEST_F(FillScreenTest, ShowCyclesThroughUnsatisfiedNumbersInRowMajorOrder) {
  build({"222", "222", "222"});
  openNumber(0, 2);
  openNumber(1, 0);
  openNumber(2, 1);
  // After the third number the cycle wraps around to the first in row-major order.
  const std::vector<std::pair<int, int>> expected = {{0, 2}, {1, 0}, {2, 1}, {0, 2}};
  for (const auto& [r, c] : expected) {
    screen.goShow();
    ASSERT_TRUE(screen.lastShowTile);
    EXPECT_EQ(screen.lastShowTile, level->tile[r][c]) << "expected " << r << "," << c;
  }
}

TEST_F(FillScreenTest, BadTilesArePaintedButEmptyInTheSolution) {
  build({"020", "200"});
  level->tile[0][0]->putColor = getColor(2);  // wrong: empty in the solution
  level->tile[0][1]->putColor = getColor(2);  // right
  level->tile[1][2]->putColor = getColor(3);  // wrong
  // In the solution {"020","200"}, (0,0) and (1,2) are '0', so painting them is wrong. (0,1) is
  // '2' and right, and the two wrong tiles are expected in row-major order.
  screen.ShowBadTiles();
  ASSERT_EQ(screen.badTiles.size(), 2u);
  EXPECT_EQ(screen.badTiles[0], level->tile[0][0]);
  EXPECT_EQ(screen.badTiles[1], level->tile[1][2]);
}

TEST_F(FillScreenTest, AllNumbersSatisfiedButColourCountsDifferShowsTheHelpButton) {
  build({"22", "00"});
  // No number is unsatisfied, so isWin is set. The solution wants two colour-2 tiles and gets one,
  // so koloryOk stays 0, the help button appears and play goes on.
  level->tile[0][0]->putColor = getColor(2);  // one of the two red tiles is missing
  screen.state = TMainGame::NORMAL;
  screen._updateTilesOver();
  EXPECT_EQ(screen.isWin, 1);
  EXPECT_EQ(screen.koloryOk, 0);
  EXPECT_EQ(screen.dButA, 1);
  EXPECT_EQ(screen.state, TMainGame::NORMAL);
}

}  // namespace
