/*
 * Runs the intro and outro story screens on real data from the data root, on an offscreen canvas
 * at a fixed 60 frames a second, and checks their timetables. The IntroClock and OutroClock
 * fixtures step time by hand through _updateStory and _updateParts, one frame at a time. They then
 * read scene numbers, alphas and scheduled times, while RecordedSounds collects the music and
 * sounds started. The click tests run the whole mainloop instead, with ClickAt scripting a mouse
 * press through the frame hook, and check the screen name each loop returns. skipHintAlpha is
 * checked as a plain function of elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "offscreen_canvas.h"
#include "platform/embedded_fonts.h"
#include "platform/frame_delta.h"
#include "platform/input.h"
#include "platform/system.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"
#include "temp_folder.h"

namespace {

// Keeps each music and sound id in start order, so tests can check which ran and how many times.
class RecordedSounds : public TStorySounds {
 public:
  std::vector<std::string> music, sounds;
  void musicStarts(const std::string& id) override { music.push_back(id); }
  void soundStarts(const std::string& id) override { sounds.push_back(id); }
};

// Records each outro passed to outroFaded, so a test can see that the credits ran once and over
// which screen.
class CreditsStandIn : public TOutroListener {
 public:
  std::vector<TEkran*> ranOver;
  void outroFaded(TEkran& outro) override { ranOver.push_back(&outro); }
};

// The real pictures and captions from the built data root, on an offscreen window, under a
// fixed frame step; the clock of a frame is frame * 1000 / 60 ms.
class StorySequence : public testing::Test {
 protected:
  // Members are built before SetUp, so the working folder is the data root for SetUp and the whole
  // test; it is restored when the fixture is destroyed.
  CurrentFolder inRoot{NONARIA_DATA_ROOT};
  TDeltaTime clock;
  RecordedSounds sounds;
  int frame = 0;

  void SetUp() override {
    drawtest::openCanvas();
    files::registerEmbeddedFonts();
    // A fixed step and a 60 FPS clock in the global deltaTime, with delta 1, make every frame the
    // same length, so test times do not depend on the machine.
    sys::setFixedStep(true);
    clock.SetFPS(60);
    deltaTime = &clock;
    delta = 1;
  }
  // Undoes the globals SetUp or a test changed, leaving no frame hook, live input and no clock for
  // later tests.
  void TearDown() override {
    gfx::setFrameHook(nullptr);
    input::setScripted(false);
    sys::setFixedStep(false);
    deltaTime = nullptr;
  }
  // Integer milliseconds: frame 1 is 16 ms and frame 60 is 1000, so a frame lasts 16 or 17 ms.
  int now() const { return frame * 1000 / 60; }
};

class IntroClock : public StorySequence {
 protected:
  TIntro intro;

  void SetUp() override {
    StorySequence::SetUp();
    intro.sounds = &sounds;
    intro.setup();
    // prepare(0) starts the screen at time 0, before fade is set below.
    intro.prepare(0);
    intro.fade = 0;  // faded in
  }
  // Runs the story one frame at a time until the clock passes `ms`.
  void runUntil(int ms) {
    // The frame moves before the call, so each call sees a new time and the first one sees 16 ms,
    // never 0.
    while (now() < ms) {
      ++frame;
      intro._updateStory(now());
    }
  }
};

TEST_F(IntroClock, ScenesFollowTheirTimetableAndFadeInOverTheOneBefore) {
  const struct {
    int scene;
    int startsAt;  // ms, give or take a frame per scene
    // A pointer to the member holding that scene's fade-in alpha; perFrame is its rise per frame.
    float TIntro::*alpha;
    float perFrame;
  } scenes[] = {{1, 10000, &TIntro::firstA2, 0.02f}, {2, 18000, &TIntro::nA, 0.02f},
                {3, 30000, &TIntro::alphaS2, 0.02f}, {4, 39000, &TIntro::fourthA, 0.01f},
                {5, 50000, &TIntro::fifthA, 0.01f}, {6, 59000, &TIntro::sixA, 0.01f}};
  // One frame is enough to take the first caption, which must happen before any scene clock runs.
  runUntil(1);
  ASSERT_TRUE(intro.captions.actText) << "the first caption starts the scene clock";
  for (const auto& s : scenes) {
    SCOPED_TRACE(testing::Message() << "scene " << s.scene);
    // Scenes must come in order: while waiting for one, the intro must be on exactly the scene
    // before it.
    while (intro.part < s.scene) {
      ASSERT_EQ(intro.part, s.scene - 1);
      runUntil(now() + 1);
    }
    // A scene starts on the first frame past its time, up to 17 ms late, and the allowance grows
    // by 17 ms per scene number.
    EXPECT_NEAR(now(), s.startsAt, 17 * s.scene);
    EXPECT_EQ(intro.*s.alpha, 0) << "fades in from nothing";
    for (int k = 0; k < 25; ++k) runUntil(now() + 1);
    // 25 frames at 0.02 give 0.5; at 0.01 they give 0.25.
    EXPECT_NEAR(intro.*s.alpha, 25 * s.perFrame, 1e-4);
    runUntil(now() + 2000);
    EXPECT_EQ(intro.*s.alpha, 1) << "opaque after its fade";
  }
  runUntil(95000);
  EXPECT_EQ(intro.dFade, 0);
  // dFade is still 0 at 95000 and set by 95200, so the end of the last scene falls in between.
  runUntil(95200);
  EXPECT_EQ(intro.dFade, 1) << "the last scene ends the intro";
  // Exactly one music start, "intro", for the whole run.
  EXPECT_EQ(sounds.music, std::vector<std::string>{"intro"});
}

TEST_F(IntroClock, TheStormThundersThreeSecondsInAndEveryFourSeconds) {
  // At 18000 the intro is still in scene 1, and no thunder has sounded yet.
  runUntil(18000);
  ASSERT_EQ(intro.part, 1);
  EXPECT_TRUE(sounds.sounds.empty());
  // The cases bracket each thunder: none by 2.95 s past 18000, the first by 3.1 s, the second
  // between 7 and 7.15 s, the third by 11.15 s, and no fourth by 32000.
  const struct {
    int until;
    std::size_t thunders;
  } cases[] = {{18000 + 2950, 0}, {18000 + 3100, 1}, {18000 + 7000, 1}, {18000 + 7150, 2}, {18000 + 11150, 3}, {32000, 3}};
  for (const auto& c : cases) {
    runUntil(c.until);
    EXPECT_EQ(sounds.sounds.size(), c.thunders) << c.until << " ms";
  }
  // Each thunder plays one of the two ids.
  for (const std::string& id : sounds.sounds) EXPECT_TRUE(id == "piorun0" || id == "piorun1") << id;
}

TEST_F(IntroClock, TheLastDruidWalksToTheScrollAndTheFlagsFollow) {
  runUntil(59050);
  ASSERT_EQ(intro.part, 5);
  runUntil(59150);
  ASSERT_EQ(intro.part, 6);
  // The first flag is due about 17 s after scene 6 begins, near 59100.
  EXPECT_NEAR(intro.tapTime[0], 59100 + 17000, 20);
  runUntil(72300);
  // scrollTime stays 0 until the walker reaches the scroll.
  EXPECT_EQ(intro.scrollTime, 0);
  EXPECT_EQ(intro.gathering.walker()->startX, 0) << "the walker starts 13.3 s into the scene";
  runUntil(72500);
  EXPECT_EQ(intro.gathering.walker()->startX, 149);
  runUntil(75800);
  ASSERT_NE(intro.scrollTime, 0) << "the walk takes some 200 frames";
  // The walker starts at 72400 and walks about 200 frames, 3333 ms; scrollTime lands 200 ms after
  // that.
  EXPECT_NEAR(intro.scrollTime, 72400 + 3333 + 200, 40);
  // Flights are set 2 s apart from scrollTime - 200, the end of the walk: the first at +2000, the
  // fourth at +8000.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(intro.flyScroll[i], intro.scrollTime - 200 + 2000 * (i + 1));
  runUntil(94000);
  EXPECT_EQ(intro.gathering.listaDruidow.size(), 1u) << "all the others have left";
  EXPECT_EQ(intro.scrollA, 1);
}

TEST_F(IntroClock, WithoutCaptionsTheFirstSceneStaysUntilAClick) {
  // With no captions the first caption never comes, so the scene clock never starts: no scene
  // change, particles or fade in 30 s.
  intro.captions.reset({});
  runUntil(30000);
  EXPECT_EQ(intro.part, 0);
  EXPECT_TRUE(intro.firstList.empty()) << "no particles either";
  EXPECT_EQ(intro.dFade, 0);
}

// Clicks the left button in frame `at` of whatever loop runs; counts the frames shown.
class ClickAt {
 public:
  // Incremented after the press check on each hook call, so it counts the frames shown so far.
  int frames = 0;
  explicit ClickAt(int at) {
    input::setScripted(true);
    // The hook runs once per frame of any loop, pressing the left button in frame at and releasing
    // it in the next; it captures this, so the object must outlive the loop it drives, and
    // TearDown removes it.
    gfx::setFrameHook([this, at] {
      if (frames == at) input::injectMouseButton(input::MOUSE_LEFT, true);
      if (frames == at + 1) input::injectMouseButton(input::MOUSE_LEFT, false);
      ++frames;
    });
  }
};

TEST_F(StorySequence, AClickAnywhereInTheIntroFadesOutToTheGame) {
  TIntro intro;
  intro.sounds = &sounds;
  intro.setup();
  // The same intro runs twice, clicked at once and after 90 frames, so mainloop must start over on
  // a used screen.
  for (int at : {0, 90}) {
    SCOPED_TRACE(testing::Message() << "click in frame " << at);
    ClickAt click(at);
    EXPECT_EQ(intro.mainloop(), "MAIN-GAME");
    EXPECT_GT(click.frames, at);
    EXPECT_LE(click.frames, at + 24) << "the fade-out takes 20 frames";
    // The loop ends with fade at 1, fully faded out.
    EXPECT_EQ(intro.fade, 1);
  }
}

class OutroClock : public StorySequence {
 protected:
  TOutro outro;
  CreditsStandIn credits;

  void SetUp() override {
    StorySequence::SetUp();
    // A TIntro is set up and dropped before the outro, as the outro click test below also does.
    TIntro fontSetup;
    fontSetup.setup();
    outro.sounds = &sounds;
    outro.listener = &credits;
    outro.setup();
    // Unlike the intro fixture, fade is left as prepare sets it; the scene test relies on that
    // when it checks that no caption was taken.
    outro.prepare(0);
  }
  void runUntil(int ms) {
    while (now() < ms) {
      ++frame;
      // Each frame calls _updateParts with the time after the step, as the intro fixture does.
      outro._updateParts(now());
    }
  }
};

TEST_F(OutroClock, ScenesRunOnTheirOwnClockWithoutCaptions) {
  // Pairs bracket each part change within a frame or two: 2 from about 5000 ms, 3 from about
  // 31000, 4 from about 45000, 5 from about 67000.
  const struct {
    int at;
    int part;
  } cases[] = {{4990, 1}, {5030, 2}, {30990, 2}, {31050, 3}, {44990, 3}, {45070, 4}, {66990, 4}, {67090, 5}};
  for (const auto& c : cases) {
    runUntil(c.at);
    EXPECT_EQ(outro.part, c.part) << c.at << " ms";
  }
  EXPECT_EQ(outro.dFade, 0);
  runUntil(88200);
  EXPECT_EQ(outro.part, 5);
  EXPECT_EQ(outro.dFade, 1) << "the closing picture ends the outro";
  EXPECT_FALSE(outro.captions.actText) << "the screen never faded in here: no caption was taken";
  EXPECT_EQ(sounds.music, std::vector<std::string>{"outro"});
}

TEST_F(OutroClock, FlagsAppearTwoSecondsApartAndOnlyThenDropSparks) {
  runUntil(31050);
  ASSERT_EQ(outro.part, 3);
  // tapTime[0] is 2 s past the scene's flag start, so start is recovered from it, and flag i is
  // due at start + 2000 * (i + 1).
  const int start = outro.tapTime[0] - 2000;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(outro.tapTime[i], start + 2000 * (i + 1));
  EXPECT_EQ(outro.tapA[0], 0);
  runUntil(start + 1990);
  EXPECT_TRUE(outro.thirdParticles.empty()) << "no flag is out yet";
  runUntil(start + 2100);
  const std::size_t oneFlag = outro.thirdParticles.size();
  EXPECT_GT(oneFlag, 0u);
  // Sparks come five at a time, so the count after one firing is a multiple of 5.
  EXPECT_EQ(oneFlag % 5, 0u) << "five sparks a firing";
  runUntil(start + 4100);
  // The second flag, out by start + 4100, adds more sparks.
  EXPECT_GT(outro.thirdParticles.size(), oneFlag);
}

TEST_F(OutroClock, RaysHaveFixedAnglesAndPulse) {
  // The angles are fixed, 16 degrees apart except the last gap, which is 17.
  EXPECT_EQ(outro.stripeRot, (std::array<int, TOutro::RAYS>{43, 27, 11, -5, -21, -37, -53, -70}));
  for (int i = 0; i < TOutro::RAYS; ++i) {
    EXPECT_GE(outro.stripeA[i], 0);
    EXPECT_LE(outro.stripeA[i], 1);
    // stripeDA holds only 0 or 1, alpha stays within 0..1, and speed stays within [0.005, 0.01).
    EXPECT_TRUE(outro.stripeDA[i] == 0 || outro.stripeDA[i] == 1);
    EXPECT_GE(outro.stripeSpeed[i], 0.005f);
    EXPECT_LT(outro.stripeSpeed[i], 0.01f);
  }
}

TEST_F(StorySequence, AClickInTheOutroRunsTheCreditsOverItThenTheMenu) {
  TIntro fontSetup;
  fontSetup.setup();
  TOutro outro;
  CreditsStandIn credits;
  outro.sounds = &sounds;
  outro.listener = &credits;
  outro.setup();
  for (int at : {0, 60}) {
    SCOPED_TRACE(testing::Message() << "click in frame " << at);
    credits.ranOver.clear();
    ClickAt click(at);
    // A click ends the outro with MAIN-MENU, with the credits run in between.
    EXPECT_EQ(outro.mainloop(), "MAIN-MENU");
    EXPECT_LE(click.frames, at + 24);
    // outroFaded gets this very outro exactly once per run; ranOver is cleared before each run.
    EXPECT_EQ(credits.ranOver, std::vector<TEkran*>{&outro}) << "the credits run once, over the outro";
    EXPECT_EQ(outro.fade, 1);
  }
}

}  // namespace

TEST(StorySkipHint, ComesAfterThreeSecondsAndStaysDiscreet) {
  // The cases fit a hint hidden up to 3000 ms, then rising 0.7 a second to 0.7 at 4000 ms and held
  // there; negative times give 0.
  const struct {
    int elapsedMs;
    float alpha;
  } cases[] = {{0, 0}, {2999, 0}, {3000, 0}, {3500, 0.35f}, {4000, 0.7f}, {60000, 0.7f}, {-5, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(skipHintAlpha(c.elapsedMs), c.alpha) << c.elapsedMs;
}
