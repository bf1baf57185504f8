/*
 * Checks the input script runner: script::parse turns script text into commands, and
 * script::Runner replays them between frames as key presses, clicks, typed characters and waits
 * for a named screen. frame mimics one screen-loop step: it runs the runner's between-frame work
 * and then polls input, so scripted input shows only after the poll. Input state and the screen
 * registry are global and are reset around each test. A failed wait and the end of the script both
 * end the process, so those cases are checked with death tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/ekran.h"
#include "core/input_script.h"
#include "core/screens.h"
#include "platform/input.h"

namespace {

// parse returns a variant that should hold the command list. The runner is built from that list,
// with /tmp as its second argument.
script::Runner runnerFor(const std::string& text) {
  auto parsed = script::parse(text);
  EXPECT_TRUE(std::holds_alternative<std::vector<script::Command>>(parsed));
  return script::Runner(std::get<std::vector<script::Command>>(parsed), "/tmp");
}

// One frame as a screen loop sees it: the flip's scripted commands, then the next poll.
void frame(script::Runner& runner) {
  runner.betweenFrames();
  input::poll();
}

class ScriptRunner : public testing::Test {
 protected:
  void SetUp() override {
    input::flushKeys();
    input::flushMouse();
    screens::clearRegistry();
  }
  void TearDown() override { screens::clearRegistry(); }
};

TEST_F(ScriptRunner, FramesKeysAndClicksTakeTheirFrames) {
  script::Runner runner = runnerFor("frames 2\nkey a\nclick right 10 20\nframes 1000\n");
  frame(runner);  // "frames 2" starts
  EXPECT_FALSE(input::keyDown(input::KEY_A));
  frame(runner);
  EXPECT_FALSE(input::keyDown(input::KEY_A));
  frame(runner);  // two frames have run: the key goes down for one frame
  EXPECT_TRUE(input::keyDown(input::KEY_A));
  EXPECT_EQ(input::keyHit(input::KEY_A), 1);
  frame(runner);  // ...then up for one frame
  EXPECT_FALSE(input::keyDown(input::KEY_A));
  frame(runner);  // the click: move and press
  EXPECT_FLOAT_EQ(input::mouseX(), 10);
  EXPECT_FLOAT_EQ(input::mouseY(), 20);
  EXPECT_TRUE(input::mouseDown(input::MOUSE_RIGHT));
  frame(runner);
  EXPECT_FALSE(input::mouseDown(input::MOUSE_RIGHT));
  EXPECT_EQ(input::mouseHit(input::MOUSE_RIGHT), 1);
}

TEST_F(ScriptRunner, TypesOneCharacterAFrame) {
  // The two-byte UTF-8 é arrives as one character, 0xE9, one frame after the a.
  script::Runner runner = runnerFor("type a\xC3\xA9\nframes 1000\n");
  frame(runner);
  EXPECT_EQ(input::getChar(), static_cast<std::uint32_t>('a'));
  EXPECT_EQ(input::getChar(), 0u);
  frame(runner);
  EXPECT_EQ(input::getChar(), 0xE9u);
}

TEST_F(ScriptRunner, WaitscreenWaitsForTheInnermostScreen) {
  TEkran menu, options;
  screens::registerScreen("mainMenu", &menu);
  screens::registerScreen("options", &options);
  // Screen names match in any case. The key waits until options is the innermost running screen.
  script::Runner runner = runnerFor("waitscreen OPTIONS 10\nkeydown b\nframes 1000\n");
  screens::Visit menuVisit("mainMenu", &menu);
  frame(runner);
  frame(runner);
  EXPECT_FALSE(input::keyDown(input::KEY_A + 1));
  {
    screens::Visit optionsVisit("options", &options);  // nested inside the menu's loop
    frame(runner);
    EXPECT_TRUE(input::keyDown(input::KEY_A + 1));
  }
  // The Visit ends with its scope, which leaves the menu innermost again.
  EXPECT_EQ(screens::innermostName(), "mainMenu");
}

TEST_F(ScriptRunner, WaitscreenFailsAfterItsLimit) {
  TEkran menu, options;
  screens::registerScreen("mainMenu", &menu);
  screens::registerScreen("options", &options);
  screens::Visit menuVisit("mainMenu", &menu);
  // The wait fails after 3 frames, exiting with status 3 and a message that names the script line.
  EXPECT_EXIT(
      {
        script::Runner runner = runnerFor("frames 1\nwaitscreen options 3\n");
        for (int i = 0; i < 10; ++i) frame(runner);
      },
      testing::ExitedWithCode(3), "script: line 2: screen options did not run within 3 frames");
}

TEST_F(ScriptRunner, ScriptEndQuitsWithStatusZero) {
  // Once the script has run out, the runner exits with status 0. Had it not exited, the exit(9)
  // after the loop would show in the status.
  EXPECT_EXIT(
      {
        script::Runner runner = runnerFor("frames 2\n");
        for (int i = 0; i < 10; ++i) frame(runner);
        std::exit(9);  // not reached
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
