#include <gtest/gtest.h>

#include <string>

#include "core/options.h"
#include "menus/settings_screen.h"
#include "resources/mouse.h"

namespace {

TEST(SettingsButtons, EachCallerGetsItsWaysOut) {
  struct Case {
    const char* caller;
    TSettingsButtons shown;
    TSettingsButtons expected;
  } cases[] = {
      // restart, main menu, credits, back to map, profile, titled "Paused"
      {"main menu", settingsButtonsForMenu(), {0, 0, 1, 0, 1}},
      {"game, Fill, stage 0", settingsButtonsForGame(0, 3, 0), {1, 1, 0, 0, 0, 1}},
      {"game, Fill, stage 2", settingsButtonsForGame(0, 0, 2), {1, 1, 0, 1, 0, 1}},
      {"game, Picross, stage 0", settingsButtonsForGame(1, 0, 5), {1, 1, 0, 0, 0, 1}},
      {"game, Picross, stage 2", settingsButtonsForGame(1, 2, 0), {1, 1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.caller;
}

// Drives the sliders through the mouse as a frame would see it.
class SliderDrag : public testing::Test {
 protected:
  TSettingsScreen screen;
  TOptions saved = options;
  TMouse savedMouse = mouse;

  void SetUp() override {
    options.musicVol = options.soundVol = 0.5f;
  }
  void TearDown() override {
    options = saved;
    mouse = savedMouse;
  }
  void frame(float x, float y, bool held) {
    mouse.x = x;
    mouse.y = y;
    mouse.leftHolded = held ? 1 : 0;
    screen._updateGUIOperations();
  }
};

TEST_F(SliderDrag, APressOnTheBarSetsTheVolumeWhereItIs) {
  // The music bar spans x 338 .. 675 (vx -10) between the rows 171 and 221.
  frame(338 + 337 * 0.25f, 196, true);
  EXPECT_NEAR(options.musicVol, 0.25f, 1e-5);
  EXPECT_EQ(screen.holdedMusic, 1);
  EXPECT_FLOAT_EQ(options.soundVol, 0.5f);
  frame(338 + 337 * 0.75f, 265, true);  // the button is still held: the sound bar takes it too
  EXPECT_NEAR(options.soundVol, 0.75f, 1e-5);
}

TEST_F(SliderDrag, ADragThatLeavesSidewaysPinsAtTheEnds) {
  struct Step {
    float x, y;
    bool held;
    float music;
  } steps[] = {
      {500, 196, true, (500 - 338) / 337.0f},  // press on the bar
      {100, 200, true, 0},                     // far to the left, within the rows
      {1000, 180, true, 1},                    // far to the right
      {1000, 230, true, 1},                    // below the rows: the slider stays where it was
      {100, 196, false, 1},                    // released: moving no longer drags
      {100, 196, true, 1},                     // pressed beside the bar: no drag starts
  };
  for (const Step& s : steps) {
    frame(s.x, s.y, s.held);
    EXPECT_NEAR(options.musicVol, s.music, 1e-5) << s.x << "," << s.y;
  }
  EXPECT_FLOAT_EQ(options.soundVol, 0.5f);
}

TEST_F(SliderDrag, SoundSliderPinsWithinItsOwnRows) {
  frame(400, 260, true);
  frame(-50, 289, true);
  EXPECT_EQ(options.soundVol, 0.0f);
  frame(2000, 241, true);
  EXPECT_EQ(options.soundVol, 1.0f);
  EXPECT_FLOAT_EQ(options.musicVol, 0.5f) << "the music row was never entered";
}

}  // namespace
