// A new player's start on the keyboard alone and on the pad alone: the menu, the mode pick,
// the intro and the first lesson, its tips dismissed as a click would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_key_scripts.h"
#include "fill_key_painting.h"
#include "bot/bot_levels.h"
#include "game_run.h"
#include "trace_reading.h"

namespace {

// The first Picross lesson, a 5 x 5 diamond, played from the menu on; `press` is what
// presses the focused button and skips the intro.
std::string picrossLessonOneFromTheMenu(const BoardControls& controls, const std::string& press) {
  CursorWalk walk(controls);
  walk.add("waitscreen mainMenu\nframes 90\n" + press + "\n");  // the focus starts on Play
  walk.add("waitscreen pickTryb\nframes 20\n" + press + "\n");  // and on Picross
  walk.add("waitscreen intro\nframes 60\n" + press + "\n");
  walk.add("waitscreen mainGame\nframes 90\n");
  // Two tips that wait for a click, then the lesson: the middle row uncovered, the top
  // row's empty tiles broken (the hand's right action), then the rest of the diamond.
  walk.add(controls.leftAction + "\nframes 60\n" + controls.leftAction + "\nframes 60\n");
  walk.left(2, 0).left(2, 1).left(2, 2).left(2, 3).left(2, 4).add("frames 60\n");
  walk.right(0, 0).right(0, 1).right(0, 3).right(0, 4).add("frames 60\n");
  walk.left(0, 2).left(1, 1).left(1, 2).left(1, 3).left(3, 1).left(3, 2).left(3, 3).left(4, 2);
  walk.add("waitscreen levelSummary 900\nframes 30\n");
  return walk.script();
}

void expectLessonWon(const GameRun& run, int tips, const std::string& mode) {
  const std::vector<std::string> screens = {"mainMenu", "pickTryb", "intro", "mainGame", "levelSummary"};
  EXPECT_TRUE(inOrder(screensShown(run.trace), screens)) << joined(screensShown(run.trace));
  EXPECT_TRUE(contains(run.trace, R"("event":"focus","screen":"mainMenu","name":"PLAY")")) << run.trace;
  EXPECT_TRUE(contains(run.trace, R"("event":"focus","screen":"pickTryb","name":")" + mode + "\"")) << run.trace;
  EXPECT_EQ(count(run.trace, R"("event":"tip")"), 2 * tips) << "every tip of the lesson started and ended\n"
                                                            << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
}

TEST(KeysOnlyStart, FromTheMenuThroughTheIntroToTheFirstPicrossLessonWon) {
  GameFolder folder;
  const GameRun run = folder.play(picrossLessonOneFromTheMenu(kArrowKeys, "key enter"));
  ASSERT_EQ(run.status, 0) << run.err;
  expectLessonWon(run, 5, "ARIZONA");
}

TEST(PadOnlyStart, FromTheMenuThroughTheIntroToTheFirstPicrossLessonWon) {
  GameFolder folder;
  const GameRun run = folder.play(picrossLessonOneFromTheMenu(kPadButtons, "pad a"));
  ASSERT_EQ(run.status, 0) << run.err;
  expectLessonWon(run, 5, "ARIZONA");
}

// The first Fill lesson from the menu on: its two tips that wait for a click go by the
// left action, then every tile of the picture is painted; `pick` takes a paint (see
// fill_key_painting.h).
template <typename Pick>
std::string fillLessonOneFromTheMenu(const BoardControls& controls, const std::string& press, Pick pick) {
  const bot::FillLevel level = bot::readFillLevel(std::string(NONARIA_DATA_ROOT) + "/data/levels/l-tutorial1.lvl");
  CursorWalk walk(controls);
  walk.add("waitscreen mainMenu\nframes 90\n" + press + "\n");
  walk.add("waitscreen pickTryb\nframes 20\n" + controls.right + "\nframes 2\n" + press + "\n");  // Fill
  walk.add("waitscreen intro\nframes 60\n" + press + "\n");
  walk.add("waitscreen mainGame\nframes 90\n");
  walk.add(controls.leftAction + "\nframes 60\n" + controls.leftAction + "\nframes 60\n");  // shows the cursor, too
  paintFillPicture(walk, level, pick);
  walk.add("waitscreen levelSummary 900\nframes 30\n");
  return walk.script();
}

TEST(KeysOnlyStart, FromTheMenuThroughTheIntroToTheFirstFillLessonWon) {
  GameFolder folder;
  const GameRun run = folder.play(fillLessonOneFromTheMenu(kArrowKeys, "key enter", numberKeyFor));
  ASSERT_EQ(run.status, 0) << run.err;
  expectLessonWon(run, 4, "NORMAL");
}

TEST(PadOnlyStart, FromTheMenuThroughTheIntroToTheFirstFillLessonWon) {
  GameFolder folder;
  const GameRun run = folder.play(fillLessonOneFromTheMenu(kPadButtons, "pad a", shouldersFor));
  ASSERT_EQ(run.status, 0) << run.err;
  expectLessonWon(run, 4, "NORMAL");
}

}  // namespace
