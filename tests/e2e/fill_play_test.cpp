// A Fill level painted with the mouse in the real game: a win, and a painting with one
// tile of a colour too many that brings up the help button instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fill_fixture_level.h"
#include "game_run.h"
#include "play_scripts.h"
#include "trace_reading.h"

namespace {

const std::string kPickCross = pickEntry(0), kPickRed = pickEntry(1), kPickBlue = pickEntry(2);

// Press on the first tile, pass over the others, release.
std::string dragDown(int r0, int r1, int c) {
  std::ostringstream s;
  s << "tile " << r0 << " " << c << "\npress left\nframes 2\n";
  for (int r = r0 + 1; r <= r1; ++r) s << "tile " << r << " " << c << "\nframes 2\n";
  s << "release left\nframes 2\n";
  return s.str();
}

// Red and blue as the solution has them but for the blue (2, 2), with a blue cross and a
// cross-tool mark on empty tiles along the way (crosses never count). Blue is left in hand.
std::string paintAllButOne() {
  std::string s = "frames 90\n";  // the tiles fly in
  s += clickTile(0, 0) + clickTile(0, 1) + clickTile(1, 0);
  s += kPickBlue;
  s += dragDown(1, 3, 3);
  s += clickTile(3, 0, "right");
  s += kPickCross;
  s += clickTile(0, 3);
  s += kPickBlue;
  return s;
}

double averageBrightness(const Picture& p, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) sum += p.brightness(x, y);
  return sum / (w * h);
}

class FillPlay : public testing::Test {
 protected:
  GameRun play(const std::string& script) const {
    folder.write("fill.lvl", fillFixtureLevel(0));
    return folder.play(script, {"--level", folder.path("fill.lvl"), "--seed", "3"});
  }
  GameFolder folder;
};

TEST_F(FillPlay, PaintingTheSolutionWins) {
  const GameRun run = play(paintAllButOne() + clickTile(2, 2) + "frames 200\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"tryb\":0"), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"reason\":\"menu\""), 1) << "the won level ends the game screen\n" << run.trace;
}

// A blue tile too many keeps the level from being won (see below) until it is undone: by
// Ctrl+Z, then redone and undone again with the side panel's buttons.
TEST_F(FillPlay, AWrongTileUndoneLetsTheLevelBeWon) {
  const std::string ctrl = "keydown lctrl\nframes 1\n";
  const GameRun run = play(paintAllButOne() + clickTile(2, 0) + ctrl + "key z\nframes 2\nkeyup lctrl\nframes 2\n" +
                           "clickobj redo\nframes 4\nclickobj undo\nframes 4\n" + clickTile(2, 2) + "frames 200\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

TEST_F(FillPlay, AWrongTileRedoneKeepsTheLevelFromBeingWon) {
  const GameRun run = play(paintAllButOne() + clickTile(2, 0) + "clickobj undo\nframes 4\nclickobj redo\nframes 4\n" +
                           clickTile(2, 2) + "frames 200\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 0) << run.trace;
}

TEST_F(FillPlay, ShippedLessonWithFourColoursPaintedToAWin) {
  const std::string level = std::string(NONARIA_DATA_ROOT) + "/data/levels/l-tutorial7.lvl";
  const std::string script = "frames 90\n" + paintSolutionOf(level);
  ASSERT_GT(count(script, "\ntile "), 10) << "the lesson's solution was read";
  const GameRun run = folder.play(script + "frames 200\n", {"--level", level, "--seed", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

TEST_F(FillPlay, OneRedTileTooManyShowsTheHelpInsteadOfWinning) {
  std::string script = paintAllButOne();
  script += "frames 30\nscreenshot before.png\n";
  script += kPickRed;
  script += clickTile(3, 1);  // empty in the solution, outside the red number's block
  script += kPickBlue;
  script += clickTile(2, 2);  // every number is satisfied now
  script += "frames 30\nscreenshot help.png\n";
  script += kPickRed;
  script += "click left 934 635\nframes 18\nscreenshot pulse.png\n";  // the help button
  script += clickTile(3, 1);  // taking the extra paint off solves it
  script += "frames 200\n";
  const GameRun run = play(script);
  ASSERT_EQ(run.status, 0) << run.err;

  Picture before, help, pulse;
  ASSERT_TRUE(before.load(folder.path("before.png")));
  ASSERT_TRUE(help.load(folder.path("help.png")));
  ASSERT_TRUE(pulse.load(folder.path("pulse.png")));
  // The help strip darkens the bottom of the picture (left of its text) and the button
  // appears on the panel.
  EXPECT_LT(averageBrightness(help, 20, 675, 60, 20), 0.6 * averageBrightness(before, 20, 675, 60, 20));
  EXPECT_GT(std::abs(averageBrightness(help, 860, 618, 140, 30) - averageBrightness(before, 860, 618, 140, 30)), 60);
  // Pressing it lights up the wrongly painted tile (3, 1), centred at (395, 434).
  EXPECT_GT(averageBrightness(pulse, 380, 420, 30, 30), averageBrightness(help, 380, 420, 30, 30) + 100);

  // A win before the extra paint went would have ended the run before these pictures.
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
}

}  // namespace
