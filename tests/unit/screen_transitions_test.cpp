#include <gtest/gtest.h>

#include "core/delta_time.h"
#include "core/ekran.h"
#include "core/globals.h"
#include "platform/system.h"

namespace {

TEST(ScreenTransitions, StepTowardStopsExactlyOnTheTarget) {
  const struct {
    float value, target, step, expected;
  } cases[] = {
      {0.98f, 1, 0.05f, 1},          // would pass 1.03: stops on 1
      {0.5f, 1, 0.05f, 0.55f},
      {0.02f, 0, 0.05f, 0},          // downward overshoot
      {0.5f, 0, 0.075f, 0.425f},
      {1, 1, 0.05f, 1},              // on target: unchanged
      {0.3f, 0.7f, 0, 0.3f},         // a zero step (delta 0) moves nothing
      {0, 1, 60 * 0.05f, 1},         // one very slow frame ends the transition
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " -> " << c.target << " by " << c.step);
    EXPECT_FLOAT_EQ(stepToward(c.value, c.target, c.step), c.expected);
  }
}

TEST(ScreenTransitions, FadeAndAlphaUseTheirSpeedsAndDelta) {
  TEkran screen;
  delta = 1;
  screen.fade = 0.98f;
  screen.dFade = 1;
  screen._updateFade();
  EXPECT_EQ(screen.fade, 1.0f);

  screen.dFade = 0;
  delta = 2;
  screen._updateFade();
  EXPECT_FLOAT_EQ(screen.fade, 0.9f);

  screen.alpha = 0;
  screen.dAlpha = 1;
  delta = 1;
  int frames = 0;
  while (screen.alpha != 1 && frames < 100) {
    screen._updateAlpha();
    ++frames;
  }
  EXPECT_EQ(frames, 14);  // 0.075 a frame: about 13.3 frames, so the 14th lands on 1

  screen.fade = 1;
  screen.dFade = 0;
  frames = 0;
  while (screen.fade != 0 && frames < 100) {
    screen._updateFade();
    ++frames;
  }
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);  // 20 steps of 0.05 in float arithmetic
  EXPECT_EQ(screen.fade, 0.0f);
}

TEST(FrameClock, CurrDeltaIsElapsedTimeOverTheTargetFrame) {
  TDeltaTime clock;
  clock.SetFPS(60);
  EXPECT_FLOAT_EQ(clock.dDelta, 1000.0f / 60);
  clock.Update(1000);
  clock.Update(1017);
  EXPECT_EQ(clock.ElapsedTime, 17);
  EXPECT_NEAR(clock.CurrDelta(), 1.02, 1e-6);
  clock.Update(2017);  // a frame that took a whole second: no upper bound
  EXPECT_NEAR(clock.CurrDelta(), 60, 1e-4);
}

TEST(FrameClock, CountsFramesPerSecond) {
  TDeltaTime clock;
  clock.SetFPS(60);
  clock.Update(1);  // passes CheckTime 0: the first second starts
  for (int i = 1; i <= 30; ++i) clock.Update(1 + i * 20);
  EXPECT_EQ(clock.FPS(), 0);
  clock.Update(1100);  // past the end of the second
  EXPECT_EQ(clock.FPS(), 30);
  EXPECT_EQ(clock.FPSCounter, 0);
}

TEST(FrameClock, InstancesAreListedWhileTheyLive) {
  const std::size_t before = TDeltaTime::instanceList().size();
  {
    TDeltaTime* clock = TDeltaTime::Create(30);
    EXPECT_EQ(TDeltaTime::instanceList().size(), before + 1);
    EXPECT_FLOAT_EQ(clock->dFps, 30);
    delete clock;
  }
  EXPECT_EQ(TDeltaTime::instanceList().size(), before);
}

TEST(FrameClock, PrepareDeltaForgetsALongLoad) {
  // The game clock under a fixed step is exact, so a five-second load can be played out.
  sys::setFixedStep(true);
  TDeltaTime clock;
  clock.SetFPS(60);
  deltaTime = &clock;
  clock.Update();
  for (int frame = 0; frame < 300; ++frame) sys::advanceFixedFrame();

  TEkran screen;
  screen._prepareDelta();
  EXPECT_EQ(clock.OldTime, 5000);
  EXPECT_EQ(clock.CurrDelta(), 0.0f);

  sys::advanceFixedFrame();
  clock.Update();
  EXPECT_NEAR(clock.CurrDelta(), 1.0, 0.05);  // the first frame after it is an ordinary one

  deltaTime = nullptr;
  sys::setFixedStep(false);
}

}  // namespace
