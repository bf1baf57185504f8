/*
 * Tests TATile's uncover and break actions on a fixed-step clock, with a recorder wired into the
 * level's play events. The fixture builds tiles at 100, 100, and each test checks the tile's
 * fields, the level score and the recorded sounds, rocks and pick-ups. Pending actions, the pop
 * animation, hints, tutorial tasks and the highlight pulse shared by all tiles are covered as
 * well.
 */
#include "core/globals.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"
#include "play_events_fake.h"
#include "puzzle_fixture.h"
#include "resources/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the tiles report to the sounds and effects of play.
class ATileTest : public ::testing::Test {
 protected:
  // Fixed stepping lets a test move the clock a frame at a time with advanceFixedFrame; TearDown
  // switches it off again so later tests are not left on it.
  void SetUp() override {
    puzzletest::installTileResources();
    delta = 1;
    sys::setFixedStep(true);
    // The level reports to play, so each action's sounds, rocks and pick-ups can be read
    // afterwards.
    level.events = &play;
  }
  void TearDown() override { sys::setFixedStep(false); }

  // A picture tile carries tile data 1, an empty one none. The position matches the mouse point
  // used by the pending-action test.
  std::shared_ptr<TATile> makeTile(bool picture) {
    auto t = std::make_shared<TATile>();
    t->_level = &level;
    t->size = 4;
    t->x = 100;
    t->y = 100;
    if (picture) t->td = getTileData(1);
    return t;
  }
  // Frames until the clock has passed `ms`.
  void runFor(TATile& t, int ms) {
    // Because of the <=, at least one frame runs even for ms 0, which is how the tests let an
    // undelayed action fire.
    const int until = sys::millisecs() + ms;
    while (sys::millisecs() <= until) {
      sys::advanceFixedFrame();
      t.update();
    }
  }

  TLevel level;
  puzzletest::RecordedPlay play;
  // These references alias the recorder's fields, so clearing them resets what the next case
  // reads.
  std::vector<std::string>& sounds = play.sounds;
  int& rocks = play.rocks;
  int& pickups = play.pickups;
};

}  // namespace

TEST_F(ATileTest, ActionsOnPictureAndEmptyTiles) {
  struct Case {
    bool picture;
    bool uncover;
    int zepsute, score, rocks, pickups;
    std::string sound;
  };
  // A mistake sets zepsute, scores nothing and throws one rock, and only uncovering a picture
  // yields a pick-up. In every case the tile ends resolved with one sound, and with per still 0
  // because no update has run.
  const std::vector<Case> cases = {
      {true, true, 0, 10, 0, 1, "good"},    // uncovering the picture: right
      {false, true, 1, 0, 1, 0, "wrong"},   // uncovering an empty tile: mistake
      {false, false, 0, 10, 0, 0, "good"},  // breaking an empty tile: right, no pick-up
      {true, false, 1, 0, 1, 0, "wrong"},   // breaking the picture: mistake
  };
  for (const auto& c : cases) {
    sounds.clear();
    rocks = pickups = 0;
    level.score = 0;
    auto t = makeTile(c.picture);
    if (c.uncover) t->ShowMeNow();
    else t->BrakeMeNow();
    const std::string name = std::string(c.picture ? "picture " : "empty ") + (c.uncover ? "uncovered" : "broken");
    EXPECT_EQ(t->odkryte, 1) << name;
    EXPECT_EQ(t->zepsute, c.zepsute) << name;
    EXPECT_EQ(level.score, c.score) << name;
    EXPECT_EQ(rocks, c.rocks) << name;
    EXPECT_EQ(pickups, c.pickups) << name;
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound}) << name;
    EXPECT_EQ(t->per, 0) << name;
  }
}

TEST_F(ATileTest, RefusedActionsLeaveTheTileAlone) {
  struct Case {
    std::string name;
    void (*prepare)(TATile&);
    bool uncover;
  };
  // Each preparation blocks the action tried next: the tile is already resolved, has an action
  // pending, is switched off, or has a tutorial task asking for the other action.
  const std::vector<Case> cases = {
      {"resolved", [](TATile& t) { t.odkryte = 1; }, true},
      {"pending", [](TATile& t) { t.state = TATile::STATE_BRAKE; }, true},
      {"switched off", [](TATile& t) { t.turnOff = 1; }, false},
      {"task BROKE refuses uncover", [](TATile& t) { t.setZadanie("broke", ""); }, true},
      {"task UNCOVER refuses break", [](TATile& t) { t.setZadanie("uncover", ""); }, false},
  };
  for (const auto& c : cases) {
    auto t = makeTile(true);
    c.prepare(*t);
    // An unchanged state and time show that the refused action was not even scheduled.
    const int stateBefore = t->state, timeBefore = t->time;
    if (c.uncover) t->ShowMe(0);
    else t->BrakeMe(0);
    EXPECT_EQ(t->state, stateBefore) << c.name;
    EXPECT_EQ(t->time, timeBefore) << c.name;
  }
}

TEST_F(ATileTest, PendingActionFiresOnTheClockAndBlocksOthers) {
  auto t = makeTile(true);
  const int start = sys::millisecs();
  t->ShowMe(150);
  EXPECT_EQ(t->state, TATile::STATE_SHOW);
  EXPECT_EQ(t->time, start + 150);
  t->BrakeMe(0);  // refused: an action is pending
  EXPECT_EQ(t->state, TATile::STATE_SHOW);

  // With the mouse on the tile's centre, update reports it as hovered even while an action waits.
  mouse.x = 100;
  mouse.y = 100;
  sys::advanceFixedFrame();
  EXPECT_TRUE(t->update()) << "a pending tile still reports the mouse over it";
  EXPECT_EQ(t->odkryte, 0);
  // One frame falls short of the 150 ms delay; running the clock 150 ms further makes the uncover
  // fire.
  runFor(*t, 150);
  EXPECT_EQ(t->odkryte, 1);
  EXPECT_EQ(t->zepsute, 0);
  EXPECT_EQ(t->state, TATile::STATE_NONE);
  EXPECT_GE(sys::millisecs(), start + 150);
}

TEST_F(ATileTest, PopAnimationSwellsAndSettles) {
  auto t = makeTile(true);
  t->ShowMeNow();
  float largest = 0;
  // Within thirty frames the swell peaks near 1.3 and returns to full scale and alpha, after which
  // per reads 1.
  for (int frame = 0; frame < 30; ++frame) {
    t->update();
    largest = std::max(largest, t->drawScale);
  }
  EXPECT_NEAR(largest, 1.3f, 0.01f);
  EXPECT_EQ(t->per, 1);
  EXPECT_NEAR(t->drawScale, 1.0f, 1e-5f);
  EXPECT_NEAR(t->drawAlpha, 1.0f, 1e-6f);
}

TEST_F(ATileTest, HintResolveScoresWithoutAPickUp) {
  auto picture = makeTile(true);
  // Resolve fires on the next frame: a picture is uncovered for 10 points with no pick-up, and an
  // empty tile is resolved without a mistake.
  picture->Resolve();
  runFor(*picture, 0);
  EXPECT_EQ(picture->odkryte, 1);
  EXPECT_EQ(picture->zepsute, 0);
  EXPECT_EQ(level.score, 10);
  EXPECT_EQ(pickups, 0);

  auto empty = makeTile(false);
  empty->Resolve();
  runFor(*empty, 0);
  EXPECT_EQ(empty->odkryte, 1);
  EXPECT_EQ(empty->zepsute, 0);
}

TEST_F(ATileTest, TutorialTaskEndsWhenDoneAndTheLightFades) {
  auto t = makeTile(true);
  // The task accepts only uncovering, so BrakeMe is refused. The uncover completes the task,
  // clearing zadanie and dLightUpA, so lightUPa, raised to 1 by lightMeUp, falls back to 0.
  t->setZadanie("uncover", "light-down");
  t->lightMeUp();
  for (int i = 0; i < 30; ++i) t->update();
  EXPECT_EQ(t->lightUPa, 1);
  t->BrakeMe(0);
  EXPECT_EQ(t->state, TATile::STATE_NONE);
  t->ShowMe(0);
  runFor(*t, 0);
  EXPECT_EQ(t->zadanie, "");
  EXPECT_EQ(t->dLightUpA, 0);
  for (int i = 0; i < 30; ++i) t->update();
  EXPECT_EQ(t->lightUPa, 0);
}

TEST_F(ATileTest, TileStringAndHighlightPulse) {
  auto t = makeTile(false);
  t->odkryte = 1;
  t->zepsute = 1;
  // The expected strings read as picture, odkryte and zepsute, each 0 or 1.
  EXPECT_EQ(t->getMyString(), "0|1|1");
  EXPECT_EQ(makeTile(true)->getMyString(), "1|0|0");

  // pulse and pulseTarget are static and shared by every tile, so they are reset before the 60
  // frames in which the pulse must reach 1 and come back to 0.
  TATile::pulse = 0;
  TATile::pulseTarget = 0;
  float highest = 0;
  bool cameBack = false;
  for (int frame = 0; frame < 60; ++frame) {
    TATile::updateTileAnim();
    highest = std::max(highest, TATile::pulse);
    if (highest == 1 && TATile::pulse == 0) cameBack = true;
  }
  EXPECT_EQ(highest, 1);
  EXPECT_TRUE(cameBack);
}
