// Levels played to a win on the keyboard alone and on the pad alone: the cursor, both
// actions, Shift lines, the Picross tools, the Fill colours and an aimed hint.
#include <gtest/gtest.h>

#include <string>

#include "board_key_scripts.h"
#include "fill_fixture_level.h"
#include "game_run.h"
#include "trace_reading.h"

namespace {

// The diamond of the first tutorial level (5 x 5):
//   ..b..
//   .bbb.
//   bbbbb
//   .bbb.
//   ..b..
const std::string kDiamond = std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl";

GameRun playDiamond(const std::string& script) {
  GameFolder folder;
  return folder.play("frames 30\n" + script + "frames 200\n", {"--level", kDiamond, "--seed", "7"});
}

TEST(BoardKeys, PicrossLevelWonWithKeysOnly) {
  CursorWalk walk(kArrowKeys);
  walk.show().left(0, 2);                           // the hand: Space uncovers
  walk.to(4, 2).add("key enter\nframes 3\n");       // and so does Enter
  walk.shiftDrag(1, 1, 1, 3);                       // a Shift line, applied as Shift is let go
  walk.add("key tab\nframes 20\n").right(2, 0);     // the pick: the right action uncovers
  walk.to(2, 1).add("key delete\nframes 3\n");      // as Delete does
  walk.right(2, 2).right(2, 3);
  walk.holdToEdge("left", 50, 2, 0).holdToEdge("d", 50, 2, 4);  // W A S D move as the arrows do
  walk.add("key x\nframes 3\n");
  walk.add("key tab\nframes 20\n").shiftDrag(3, 3, 3, 1);  // the hand again for the last line
  const GameRun run = playDiamond(walk.script());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

TEST(BoardPad, PicrossLevelWonWithThePadOnly) {
  CursorWalk walk(kPadButtons);
  walk.show().left(0, 2).left(1, 1).left(1, 2).left(1, 3);  // A: the hand uncovers
  walk.add("pad rightshoulder\nframes 20\n");                // the pick: X uncovers
  walk.right(2, 0).right(2, 1).right(2, 2).right(2, 3);
  // The stick held to the right repeats as a held D-pad does.
  walk.add("padaxis leftx 32767\nframes 50\npadaxis leftx 0\nframes 2\npad x\nframes 3\n").standsAt(2, 4);
  walk.add("pad leftshoulder\nframes 20\n");
  walk.left(3, 3).left(3, 2).left(3, 1).left(4, 2);
  const GameRun run = playDiamond(walk.script());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

// The fixture's 4 x 4 picture: palette key 1 is red, 2 blue (the cross is not counted).
//   R R . .
//   R . . B
//   . . B B
//   . . . B
class FillKeys : public testing::Test {
 protected:
  GameRun play(const std::string& script, int hintSlots = 0) const {
    folder.write("fill.lvl", fillFixtureLevel(hintSlots));
    return folder.play("frames 90\n" + script + "frames 200\n", {"--level", folder.path("fill.lvl"), "--seed", "3"});
  }
  GameFolder folder;
};

TEST_F(FillKeys, PaintedWithKeysOnlyWins) {
  CursorWalk walk(kArrowKeys);
  walk.show().add("key 1\nframes 2\n").left(0, 0).left(0, 1).left(1, 0);
  walk.add("key 2\nframes 2\n").shiftDrag(1, 3, 3, 3);  // paints as it goes, as a held button does
  walk.right(3, 0);                                     // a blue cross on an empty tile counts nothing
  walk.add("key c\nframes 2\n").left(0, 3);             // nor does the cross tool's
  walk.add("key 2\nframes 2\n").left(2, 2);
  const GameRun run = play(walk.script());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

TEST_F(FillKeys, HintAimedAtTheCursorAndDroppedBySpace) {
  // The hint lays the blue block of (1..3, 1..3); the keys paint the red one. Without the
  // hint's tiles the picture stays unfinished.
  CursorWalk walk(kArrowKeys);
  walk.add("key h\nframes 10\n").to(2, 2).add("key space\nframes 60\n");
  walk.add("key 1\nframes 2\n").left(0, 0).left(0, 1).left(1, 0);
  const GameRun run = play(walk.script(), 1);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

TEST_F(FillKeys, PaintedWithThePadOnlyWins) {
  CursorWalk walk(kPadButtons);
  walk.show().left(0, 0).left(0, 1).left(1, 0);  // red is in hand as a level starts
  walk.add("pad rightshoulder\nframes 2\n");     // the next colour: blue
  walk.left(1, 3).left(2, 3).left(3, 3).left(2, 2);
  const GameRun run = play(walk.script());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

}  // namespace
