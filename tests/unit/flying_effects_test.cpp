// Flying tiles, rocks and hint pick-ups on a fixed-step clock (1000/60 ms a frame).
#include "app/play_effects.h"
#include "puzzle/flying_add_hint.h"
#include "effects/flying_rock.h"
#include "puzzle/flying_tile.h"
#include "effects/particle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "tests/unit/play_events_fake.h"

namespace {

// The flying lists and the particles are globals, so TearDown empties them. This keeps one test's
// leftovers out of the next. delta = 1 makes each update advance one whole frame unit.
class FlyingEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In fixed-step mode, sys::millisecs moves only through advanceFixedFrame, so time is counted
    // in frames.
    sys::setFixedStep(true);
    // A fixed seed makes every random draw, such as a pick-up's speed, repeat from run to run.
    sys::seedRnd(11);
    delta = 1;
  }
  void TearDown() override {
    flyingTiles.clear();
    flyingRocks.clear();
    flyingAddHints.clear();
    clearParticles();
    sys::setFixedStep(false);
  }

  void frame() { sys::advanceFixedFrame(); }
  // Each rock reports its arrival to counter, and mistakes reads that counter's count.
  std::shared_ptr<TFlyingRock> launchRockAt(float x, float y, int size) { return launchRock(x, y, size, &counter); }
  // A pick-up targets the level's getUnloadedHint() slot and reports its arrival through charge,
  // which is bound to level.
  std::shared_ptr<TFlyingAddHint> launchPickup(float x, float y) {
    return launchAddHint(x, y, level.getUnloadedHint(), &charge);
  }

  // Adds a hint slot with t = 1, the given load and x, at y 470. The slot is returned so a test
  // can watch its dMyLoad.
  std::shared_ptr<THint> chargingSlot(float load, float x) {
    auto slot = std::make_shared<THint>();
    slot->t = 1;
    slot->dMyLoad = load;
    slot->x = x;
    slot->y = 470;
    level.hints.push_back(slot);
    return slot;
  }

  TLevel level;
  puzzletest::CountedArrivals counter;  // the mistakes counter
  // A reference to counter.count. counter is declared above it, so the object exists before this
  // binds.
  int& mistakes = counter.count;
  // Built from level, which is declared earlier and so is constructed first.
  puzzletest::LevelCharge charge{level};
};

// The flight waits for 300 ms and then moves until 1300 ms. It stays listed for one more update at
// its end point.
TEST_F(FlyingEffectsTest, AFlyingTileWaitsFliesAndStaysOneUpdateAtItsEnd) {
  auto tile = std::make_shared<TATile>();
  auto flight = flyATile(tile, 100, 200, 100, 968, 100, 200, 1, 0, 1, 0, 0, 90, 1000, 300);
  ASSERT_EQ(tile->_flyingTile, flight);

  int frames = 0;
  for (; sys::millisecs() < 300; ++frames, frame()) {
    updateFlyingTiles();
    ASSERT_FALSE(flight->started) << "at " << sys::millisecs() << " ms";
  }
  // 1000/60 ms a frame: 17 frames reach only 283.3 ms, so it takes 18 frames to reach 300 ms.
  EXPECT_EQ(frames, 18);  // 300 ms
  for (; sys::millisecs() < 1300; ++frames, frame()) {
    updateFlyingTiles();
    ASSERT_TRUE(flight->started);
    ASSERT_LT(flight->per, 1) << "at " << sys::millisecs() << " ms";
  }
  // At 1300 ms per reaches 1 and the flight sits at its end values, but it is removed only by the
  // next update.
  updateFlyingTiles();  // 1300 ms: at the end point, still listed
  EXPECT_FLOAT_EQ(flight->per, 1);
  EXPECT_FLOAT_EQ(flight->y, 968);
  EXPECT_FLOAT_EQ(flight->scale, 0);
  EXPECT_FLOAT_EQ(flight->rot, 90);
  EXPECT_TRUE(flyingTiles.contains(flight.get()));
  frame();
  updateFlyingTiles();
  EXPECT_TRUE(flyingTiles.empty());
  // The ATile keeps its pointer to the finished flight, so its update() keeps returning false.
  EXPECT_EQ(tile->_flyingTile, flight);  // a fallen Picross tile stays hidden
  EXPECT_FALSE(tile->update());
}

// Unlike the ATile, the fill tile gets its _flyingTile reset to null when the flight ends. The
// loop is bounded at 10 frames.
TEST_F(FlyingEffectsTest, AFillTileIsReleasedWhenItsFlightEnds) {
  auto tile = std::make_shared<TTile>();
  auto flight = flyTile(tile, 10, 10, 300, 300, 10, 300, 0, 1, 0, 1, 0, 0, 100, 0);
  ASSERT_EQ(tile->_flyingTile, flight);
  for (int i = 0; i < 10 && !flyingTiles.empty(); ++i, frame()) updateFlyingTiles();
  EXPECT_TRUE(flyingTiles.empty());
  EXPECT_EQ(tile->_flyingTile, nullptr);
}

// 149 to 152 frames at 60 a second is about 2.5 s. Alpha is recorded for each frame in state 1 and
// for the arrival frame.
TEST_F(FlyingEffectsTest, ARockCountsItsMistakeOnArrivalAboutTwoAndAHalfSecondsLater) {
  auto rock = launchRockAt(300, 300, 2);
  int arrivalFrame = -1;
  std::vector<float> flightAlpha;
  for (int f = 1; f <= 200 && arrivalFrame < 0; ++f, frame()) {
    const int before = mistakes;
    updateFlyingRocks();
    if (rock->state == 1 || mistakes > before) flightAlpha.push_back(rock->a);
    // The count may rise only on the arrival frame, and never earlier.
    if (mistakes > before) arrivalFrame = f;
    else ASSERT_EQ(mistakes, 0);
  }
  ASSERT_GT(arrivalFrame, 0);
  EXPECT_GE(arrivalFrame, 149);
  EXPECT_LE(arrivalFrame, 152);
  EXPECT_EQ(mistakes, 1);
  EXPECT_TRUE(flyingRocks.empty());
  EXPECT_FLOAT_EQ(rock->x, TFlyingRock::kCounterX);
  EXPECT_FLOAT_EQ(rock->y, TFlyingRock::kCounterY);

  // Opaque for the first nine tenths of the flight, then fading to nothing at the counter.
  ASSERT_GE(flightAlpha.size(), 99u);
  // The last ten values form the fade. With 150 values fadeStart is 140: values 0 to 138 must be
  // exactly 1, and values 140 to 149 must fall on every frame to about 0.
  const std::size_t fadeStart = flightAlpha.size() - 10;
  for (std::size_t i = 0; i + 1 < fadeStart; ++i) ASSERT_FLOAT_EQ(flightAlpha[i], 1) << "flight frame " << i;
  for (std::size_t i = fadeStart; i + 1 < flightAlpha.size(); ++i)
    EXPECT_LT(flightAlpha[i + 1], flightAlpha[i]) << "flight frame " << i;
  EXPECT_NEAR(flightAlpha.back(), 0, 1e-4);
  EXPECT_FALSE(particles.empty());  // the sparkle trail
}

// Clearing the list mid-flight means these rocks are never updated to arrival, so no mistake is
// counted.
TEST_F(FlyingEffectsTest, RocksDroppedFromTheirListCountNothing) {
  for (int i = 0; i < 3; ++i) launchRockAt(300, 300, 0);
  for (int f = 0; f < 100; ++f, frame()) updateFlyingRocks();
  flyingRocks.clear();
  for (int f = 0; f < 100; ++f, frame()) updateFlyingRocks();
  EXPECT_EQ(mistakes, 0);
}

// Sizes i % 5 give 0 to 4 and then 0 again. All six rocks must be counted, even when several land
// in the same update.
TEST_F(FlyingEffectsTest, RocksArrivingInTheSameFrameAreAllCountedAndRemoved) {
  for (int i = 0; i < 6; ++i) launchRockAt(100.0f + 50 * i, 300, i % 5);
  for (int f = 0; f < 200 && !flyingRocks.empty(); ++f, frame()) updateFlyingRocks();
  EXPECT_TRUE(flyingRocks.empty());
  EXPECT_EQ(mistakes, 6);
}

// Each pick-up is worth 0.25, as the arrival test shows. A slot at 0.25 takes three (0.25 + 3 ×
// 0.25 = 1), so the fourth goes to slot 1. A lone slot at 0.5 takes two and then refuses.
TEST_F(FlyingEffectsTest, PickupsCountTowardTheirSlotsProjectedLoad) {
  struct Case {
    std::string name;
    std::vector<float> loads;       // charging slots, x = 100 * index
    std::vector<int> expectedSlot;  // per launch: index of the slot, -1 none launched
  };
  const std::vector<Case> cases = {
      {"three fill the fullest slot, the fourth goes elsewhere", {0.25f, 0}, {0, 0, 0, 1}},
      {"a lone slot takes what it lacks and no more", {0.5f}, {0, 0, -1}},
      {"no charging slot, no pick-up", {}, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the flying pick-ups as well, so pick-ups launched in one case do not count toward
    // the next case's slots.
    level.hints.clear();
    flyingAddHints.clear();
    for (std::size_t i = 0; i < c.loads.size(); ++i) chargingSlot(c.loads[i], 100.0f * static_cast<float>(i));
    for (int expected : c.expectedSlot) {
      auto pickup = launchPickup(500, 500);
      if (expected < 0) {
        EXPECT_EQ(pickup, nullptr);
        continue;
      }
      ASSERT_NE(pickup, nullptr);
      EXPECT_EQ(pickup->myHint, level.hints[static_cast<std::size_t>(expected)]);
      EXPECT_FLOAT_EQ(pickup->x2, 100.0f * static_cast<float>(expected));
      // A speed of 0.005 to 0.01 a frame means a flight of 100 to 200 frames.
      EXPECT_GE(pickup->speed, 0.005f);
      EXPECT_LE(pickup->speed, 0.01f);
    }
  }
}

TEST_F(FlyingEffectsTest, APickupChargesItsSlotOnlyWhenItArrives) {
  auto slot = chargingSlot(0, 884);
  auto pickup = launchPickup(400, 300);
  ASSERT_NE(pickup, nullptr);
  // For example, a speed of 0.008 gives 125 frames. The loop below must end within 2 frames of
  // that.
  const int flightFrames = static_cast<int>(1 / pickup->speed);
  int frames = 0;
  for (; frames < 250 && !flyingAddHints.empty(); ++frames, frame()) {
    EXPECT_FLOAT_EQ(slot->dMyLoad, 0);
    updateFlyingAddHints();
  }
  EXPECT_FLOAT_EQ(slot->dMyLoad, 0.25f);
  EXPECT_NEAR(frames, flightFrames, 2);
  EXPECT_FLOAT_EQ(pickup->x, 884);
  EXPECT_NEAR(pickup->a, 0, 1e-4);
  EXPECT_FALSE(particles.empty());  // the green trail
}

// With TPlayEffects set as level.events, uncovering a tile launches the effects. A wrong tile
// sends a rock from its position and size, and a right one sends a pick-up toward the charging
// slot. Only the arrivals change the mistakes and the slot's load.
TEST_F(FlyingEffectsTest, PuzzleTilesLaunchRocksAndPickupsThroughThePlayEffects) {
  TMainGame screen;
  // The no-op deleter lets the screen share the fixture's level without ever deleting it.
  screen.level = std::shared_ptr<TLevel>(&level, [](TLevel*) {});
  TPlayEffects effects(screen);
  level.events = &effects;
  auto slot = chargingSlot(0, 884);
  auto wrong = std::make_shared<TATile>();  // no picture: uncovering it is a mistake
  wrong->_level = &level;
  wrong->x = 200;
  wrong->y = 220;
  wrong->size = 3;
  wrong->ShowMeNow();
  ASSERT_EQ(flyingRocks.size(), 1u);
  flyingRocks.each([](TFlyingRock& rock) {
    EXPECT_FLOAT_EQ(rock.x1, 200);
    EXPECT_FLOAT_EQ(rock.y1, 220);
    EXPECT_EQ(rock.size, 3);
  });
  EXPECT_TRUE(flyingAddHints.empty());
  EXPECT_EQ(level.mistakes, 0);  // not before the rock arrives

  auto right = std::make_shared<TATile>();
  right->_level = &level;
  // Having tile data is what makes this uncovering count as right.
  right->td = std::make_shared<TTileData>();
  right->x = 300;
  right->y = 240;
  right->ShowMeNow();
  ASSERT_EQ(flyingAddHints.size(), 1u);
  flyingAddHints.each([](TFlyingAddHint& pickup) {
    EXPECT_FLOAT_EQ(pickup.x1, 300);
    EXPECT_FLOAT_EQ(pickup.x2, 884);
  });
  EXPECT_EQ(flyingRocks.size(), 1u);

  // Where they land, the game screen counts the mistake and charges the slot.
  for (int f = 0; f < 300 && !(flyingRocks.empty() && flyingAddHints.empty()); ++f, frame()) {
    updateFlyingRocks();
    updateFlyingAddHints();
  }
  EXPECT_EQ(level.mistakes, 1);
  EXPECT_FLOAT_EQ(slot->dMyLoad, 0.25f);
}

}  // namespace
