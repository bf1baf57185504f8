// The tiles of a Fill level fly in to their places before play starts.
#include "puzzle/flying_tile.h"
#include "platform/system.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

class FillEntranceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level = std::make_shared<TLevel>();
    level->scale = 0.8f;
    buildFillGrid(*level, 2, 3, [](TTile& t) {
      t.x = 100.0f + 40 * t.c;
      t.y = 200.0f + 40 * t.r;
    });
    screen.level = level;
    flyingTiles.clear();
    sys::setFixedStep(true);  // the clock stands still between frames
  }
  void TearDown() override {
    flyingTiles.clear();
    sys::setFixedStep(false);
  }

  // Which of the five entrances a tile's flight is, from where it starts: 1 spins up in
  // place, 2 falls from above, 3 comes from the left, 4 from the right, 5 rises from below.
  static int variantOf(const TFlyingTile& f) {
    if (f.x1 == f.x2 && f.y1 == f.y2) return 1;
    if (f.y1 == f.y2 - 768) return 2;
    if (f.x1 == f.x2 - 1000) return 3;
    if (f.x1 == f.x2 + 1000) return 4;
    if (f.y1 == f.y2 + 768) return 5;
    return 0;
  }

  std::shared_ptr<TLevel> level;
  TMainGame screen;
};

TEST_F(FillEntranceTest, EveryTileFliesToItsPlaceInOneOfFiveWays) {
  std::set<int> seen;
  for (unsigned seed = 1; seed <= 40 && seen.size() < 5; ++seed) {
    sys::seedRnd(seed);
    flyingTiles.clear();
    screen._prepareBeginNormal();
    EXPECT_EQ(screen.state, TMainGame::BEGIN);
    ASSERT_EQ(flyingTiles.size(), 6u);
    std::set<int> variants;
    for (auto& row : level->tile)
      for (auto& t : row) {
        ASSERT_TRUE(t->_flyingTile);
        const TFlyingTile& f = *t->_flyingTile;
        EXPECT_EQ(f.x2, t->x);
        EXPECT_EQ(f.y2, t->y);
        EXPECT_EQ(f.lifeTime, 1000);
        EXPECT_FLOAT_EQ(f.dScale, 0.8f) << "lands at the level's scale";
        variants.insert(variantOf(f));
      }
    ASSERT_EQ(variants.size(), 1u) << "one entrance for the whole grid";
    const int v = *variants.begin();
    ASSERT_NE(v, 0) << "start point of no known entrance";
    const TFlyingTile& first = *level->tile[0][0]->_flyingTile;
    if (v == 1) {
      EXPECT_EQ(first.stScale, 0);
      EXPECT_EQ(first.stAlpha, 0);
      EXPECT_EQ(first.dRot, 720);
    }
    const int delay = first.startTime - sys::millisecs();
    EXPECT_EQ(delay, v == 2 ? 2 * 3 * 3 : 0) << "variant " << v;
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u) << "every entrance turns up";
}

TEST_F(FillEntranceTest, LandedTilesAreTheirOwnAgain) {
  screen._prepareBeginNormal();
  const int start = sys::millisecs() + 100;  // past any start delay
  flyingTiles.each([&](TFlyingTile& f) { f.update(start); });
  flyingTiles.each([&](TFlyingTile& f) { f.update(start + 1000); });
  flyingTiles.each([&](TFlyingTile& f) { f.update(start + 1001); });
  EXPECT_TRUE(flyingTiles.empty());
  for (auto& row : level->tile)
    for (auto& t : row) EXPECT_FALSE(t->_flyingTile);
}

}  // namespace
