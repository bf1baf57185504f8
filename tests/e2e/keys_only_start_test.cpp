// A new player's start on the keyboard alone: the menu, the mode pick, the intro and the
// first Picross lesson, its tips dismissed by Space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_key_scripts.h"
#include "game_run.h"
#include "trace_reading.h"

namespace {

TEST(KeysOnlyStart, FromTheMenuThroughTheIntroToTheFirstLessonWon) {
  CursorWalk walk(kArrowKeys);
  walk.add("waitscreen mainMenu\nframes 90\nkey enter\n");  // the focus starts on Play
  walk.add("waitscreen pickTryb\nframes 20\nkey enter\n");  // and on Picross
  walk.add("waitscreen intro\nframes 60\nkey enter\n");     // Enter skips the intro
  walk.add("waitscreen mainGame\nframes 90\n");
  // Two tips that wait for a click, then the lesson: the middle row uncovered, the top
  // row's empty tiles broken (the hand's right action), then the rest of the diamond.
  walk.add("key space\nframes 60\nkey space\nframes 60\n");
  walk.left(2, 0).left(2, 1).left(2, 2).left(2, 3).left(2, 4).add("frames 60\n");
  walk.right(0, 0).right(0, 1).right(0, 3).right(0, 4).add("frames 60\n");
  walk.left(0, 2).left(1, 1).left(1, 2).left(1, 3).left(3, 1).left(3, 2).left(3, 3).left(4, 2);
  walk.add("waitscreen levelSummary 900\nframes 30\n");
  GameFolder folder;
  const GameRun run = folder.play(walk.script());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> screens = {"mainMenu", "pickTryb", "intro", "mainGame", "levelSummary"};
  EXPECT_TRUE(inOrder(screensShown(run.trace), screens)) << joined(screensShown(run.trace));
  EXPECT_TRUE(contains(run.trace, R"("event":"focus","screen":"mainMenu","name":"PLAY")")) << run.trace;
  EXPECT_TRUE(contains(run.trace, R"("event":"focus","screen":"pickTryb","name":"ARIZONA")")) << run.trace;
  EXPECT_EQ(count(run.trace, R"("event":"tip")") , 2 * 5) << "the lesson's five tips, each started and ended\n"
                                                         << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
}

}  // namespace
