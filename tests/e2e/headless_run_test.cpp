/*
 * Runs the real game headless through GameFolder and checks what it leaves behind: screenshots,
 * trace events and the exit status. The cases cover the letterboxed window, the suspend picture,
 * three ways of quitting, and the status codes for bad command lines (2), failing script commands
 * (3) and a missing data root (1). Each GameFolder is a fresh scratch folder, removed when it goes
 * out of scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_run.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HeadlessRun, ScreenshotsShowThePictureWithBlackBordersAndCloseEnds) {
  GameFolder folder;
  // A window size other than 1024 x 768 lets the two screenshot commands differ: one saves the
  // game's own picture, the other the whole window.
  const GameRun run = folder.play(
      kToMainMenu +
      "frames 30\n"
      "screenshot shot.png\n"
      "screenshot-window window.png\n"
      "close\n"
      "frames 5\n",
      {"--window-size", "1280x720"});
  ASSERT_EQ(run.status, 0) << run.err;

  Picture shot;
  ASSERT_TRUE(shot.load(folder.path("shot.png")));
  // The game picture keeps 1024 x 768 whatever the window size.
  EXPECT_EQ(shot.width, 1024);
  EXPECT_EQ(shot.height, 768);
  // The title screen's backdrop fills the whole picture and the title is white text in the
  // middle. (The picture's last column can be lost to the viewport's whole-unit corner.)
  for (auto [x, y] : {std::pair{0, 0}, {1021, 0}, {0, 767}, {1021, 767}, {512, 100}})
    EXPECT_GT(shot.brightness(x, y), 60) << x << "," << y;
  int whitePixels = 0;
  // Brightness sums three channels, so at most 765; above 700 is near white. The 424 x 110 box
  // holds 46640 pixels, and 1000 is about 2 % of them.
  for (int y = 330; y < 440; ++y)
    for (int x = 300; x < 724; ++x) whitePixels += shot.brightness(x, y) > 700;
  EXPECT_GT(whitePixels, 1000);

  Picture window;
  ASSERT_TRUE(window.load(folder.path("window.png")));
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 720);
  // 1280 x 720 shows the 4:3 picture 960 pixels wide, centred: 160 black pixels each side.
  for (int y : {0, 360, 719}) {
    // Samples at 158 and 162, and at 1117 and 1122, sit a few pixels either side of the borders at
    // 160 and 1120.
    for (int x : {0, 100, 158, 1122, 1200, 1279}) EXPECT_EQ(window.brightness(x, y), 0) << x << "," << y;
    for (int x : {162, 640, 1117}) EXPECT_GT(window.brightness(x, y), 60) << x << "," << y;
  }

  EXPECT_TRUE(contains(run.trace, "\"event\":\"flow\",\"where\":\"MAIN-MENU\""));
  EXPECT_TRUE(contains(run.trace, "\"event\":\"screen\",\"name\":\"mainMenu\""));
  EXPECT_TRUE(contains(run.trace, "\"event\":\"quit\",\"reason\":\"close\""));
}

TEST(HeadlessRun, SuspendShowsTheDarkenedPausePictureUntilResume) {
  GameFolder folder;
  const GameRun run = folder.play(
      kToMainMenu +
      "frames 30\n"
      "screenshot before.png\n"
      "suspend\n"
      "frames 5\n"
      "screenshot paused.png\n"
      "frames 60\n"
      "screenshot still-paused.png\n"
      "resume\n"
      "frames 5\n"
      "screenshot after.png\n");
  ASSERT_EQ(run.status, 0) << run.err;
  Picture before, paused, stillPaused, after;
  ASSERT_TRUE(before.load(folder.path("before.png")));
  ASSERT_TRUE(paused.load(folder.path("paused.png")));
  ASSERT_TRUE(stillPaused.load(folder.path("still-paused.png")));
  ASSERT_TRUE(after.load(folder.path("after.png")));
  // The last frame under black at 0.6: every channel keeps about 40 %. The points lie on the
  // menu's still parts (its wall and shelves), away from the paintings, portals, buttons and logo.
  for (auto [x, y] : {std::pair{20, 400}, {360, 300}, {360, 610}, {900, 700}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    // For example, a point of brightness 300 before should read 120 give or take 12 while paused.
    EXPECT_NEAR(paused.brightness(x, y), before.brightness(x, y) * 0.4, 12);
    // Exact pixel equality over 60 more frames shows the darkening is applied once, not
    // repeatedly.
    EXPECT_EQ(stillPaused.at(x, y), paused.at(x, y));  // the picture does not darken further
    EXPECT_EQ(after.at(x, y), before.at(x, y));
  }
  // This script has no close, so running out of lines is the reason logged for quitting.
  EXPECT_TRUE(contains(run.trace, "\"event\":\"quit\",\"reason\":\"script-end\""));
}

TEST(HeadlessRun, EscapeLeavesThroughTheFlow) {
  GameFolder folder;
  // Escape asks the exit question; Enter answers yes.
  const GameRun run = folder.play(kToMainMenu + "frames 25\nkey escape\nwaitscreen popUp\nkey enter\nframes 100\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"flow\",\"where\":\"END\""));
  EXPECT_TRUE(contains(run.trace, "\"event\":\"quit\",\"reason\":\"menu\""));
  EXPECT_FALSE(contains(run.trace, "script-end"));
}

TEST(HeadlessRun, AltF4Quits) {
  GameFolder folder;
  // Alt stays held while F4 is pressed; if the game had not quit, the screenshot 100 frames later
  // would exist.
  const GameRun run = folder.play("frames 2\nkeydown lalt\nkey f4\nframes 100\nscreenshot never.png\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"quit\",\"reason\":\"close\""));
  EXPECT_FALSE(std::filesystem::exists(folder.path("never.png")));
}

TEST(HeadlessRun, CommandLineErrorsExitWithStatusTwo) {
  GameFolder folder;
  // An unknown flag, a --script missing its value and a non-numeric seed each give status 2 and
  // the usage text on stderr.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--bogus"}, {"--script"}, {"--seed", "x"}}) {
    const GameRun run = folder.run(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_TRUE(contains(run.err, "usage: nonaria")) << run.err;
  }
  EXPECT_EQ(folder.run({"--help"}).status, 0);
  EXPECT_EQ(folder.run({"--version"}).status, 0);
}

TEST(HeadlessRun, FailingScriptCommandsExitWithStatusThree) {
  // Each script pairs with the start of the message it must print; the line numbers count script
  // lines from 1.
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"frames 2\njump\n", "script: line 2: unknown command"},
      {kToMainMenu + "clickobj NOSUCH\n", "script: line 4: no GUI object \"NOSUCH\" on screen mainMenu"},
      {"tile 0 0\n", "script: line 1: no level is being played"},
      {"waitscreen nowhere\n", "script: line 1: there is no screen \"nowhere\""},
      {"screenshot no/such/folder/x.png\n", "script: line 1: cannot write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // A new folder per case keeps one case's script, trace and output files from reaching the
    // next.
    GameFolder folder;
    const GameRun run = folder.play(c.script);
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    // A failing command ends the run with no quit event in the trace.
    EXPECT_FALSE(contains(run.trace, "\"event\":\"quit\""));
  }
}

TEST(HeadlessRun, MissingDataRootStopsBeforeAnyWindow) {
  GameFolder folder;
  // run is called directly, without a script; the error must name the missing data root.
  const GameRun run = folder.run({"--data-root", "nowhere", "--windowed"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.err, "nowhere")) << run.err;
}

}  // namespace
