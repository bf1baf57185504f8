// A new player's start on the keyboard alone and on the pad alone: the menu, the mode pick,
// the intro and the first lesson, its tips dismissed as a click would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_key_scripts.h"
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
// left action, then every tile of the picture is painted. `pick(inHand, k)` is what takes
// the k-th paint of the palette while the paint `inHand` is held.
template <typename Pick>
std::string fillLessonOneFromTheMenu(const BoardControls& controls, const std::string& press, Pick pick) {
  const bot::FillLevel level = bot::readFillLevel(std::string(NONARIA_DATA_ROOT) + "/data/levels/l-tutorial1.lvl");
  CursorWalk walk(controls);
  walk.add("waitscreen mainMenu\nframes 90\n" + press + "\n");
  walk.add("waitscreen pickTryb\nframes 20\n" + controls.right + "\nframes 2\n" + press + "\n");  // Fill
  walk.add("waitscreen intro\nframes 60\n" + press + "\n");
  walk.add("waitscreen mainGame\nframes 90\n");
  walk.add(controls.leftAction + "\nframes 60\n" + controls.leftAction + "\nframes 60\n");  // shows the cursor, too
  std::size_t inHand = 0;  // a level starts with its first paint
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      for (std::size_t k = 0; k < level.palette.size() && k < 10; ++k)
        if (level.palette[k] == level.picture.at(r, c)) {
          if (k != inHand) walk.add(pick(inHand, k));
          inHand = k;
          walk.left(r, c);
        }
  walk.add("waitscreen levelSummary 900\nframes 30\n");
  return walk.script();
}

TEST(KeysOnlyStart, FromTheMenuThroughTheIntroToTheFirstFillLessonWon) {
  GameFolder folder;
  const GameRun run = folder.play(fillLessonOneFromTheMenu(kArrowKeys, "key enter", [](std::size_t, std::size_t k) {
    return "key " + std::to_string((k + 1) % 10) + "\nframes 2\n";
  }));
  ASSERT_EQ(run.status, 0) << run.err;
  expectLessonWon(run, 4, "NORMAL");
}

// The shoulders walk the palette as it is shown: the cross first, then the paints.
TEST(PadOnlyStart, FromTheMenuThroughTheIntroToTheFirstFillLessonWon) {
  GameFolder folder;
  const GameRun run = folder.play(fillLessonOneFromTheMenu(kPadButtons, "pad a", [](std::size_t inHand, std::size_t k) {
    std::string steps;
    for (std::size_t at = inHand; at < k; ++at) steps += "pad rightshoulder\nframes 2\n";
    for (std::size_t at = inHand; at > k; --at) steps += "pad leftshoulder\nframes 2\n";
    return steps;
  }));
  ASSERT_EQ(run.status, 0) << run.err;
  expectLessonWon(run, 4, "NORMAL");
}

}  // namespace
