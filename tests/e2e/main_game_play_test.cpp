#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

// The diamond of the first tutorial level (5 x 5):
//   ..b..
//   .bbb.
//   bbbbb
//   .bbb.
//   ..b..
const std::string kLevel = std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl";

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string clickTile(int r, int c, const char* button = "left") {
  std::ostringstream s;
  s << "tile " << r << " " << c << "\npress " << button << "\nframes 1\nrelease " << button << "\nframes 3\n";
  return s.str();
}

// Press on one tile, move along to the other, release.
std::string dragTiles(int r0, int c0, int r1, int c1, const char* button) {
  std::ostringstream s;
  s << "tile " << r0 << " " << c0 << "\npress " << button << "\nframes 2\n";
  s << "tile " << r1 << " " << c1 << "\nframes 2\nrelease " << button << "\nframes 30\n";
  return s.str();
}

class MainGamePlay : public testing::Test {
 protected:
  GameFolder folder;
  static GameRun playIn(const GameFolder& where, const std::string& script) {
    return where.play(script, {"--level", kLevel, "--seed", "7"});
  }
  GameRun play(const std::string& script) const { return playIn(folder, script); }
};

TEST_F(MainGamePlay, ShippedLevelSolvedWithBothToolsIsWon) {
  std::string script = "frames 30\n";
  script += clickTile(0, 2);                // hand: left uncovers
  script += clickTile(4, 2);
  script += dragTiles(1, 1, 1, 3, "left");  // hand: a left drag uncovers the line
  script += "click left 980 290\nframes 20\n";  // take the hook
  script += dragTiles(2, 0, 2, 4, "right");  // hook: a right drag uncovers
  script += dragTiles(3, 3, 3, 1, "right");
  script += "frames 200\n";
  const GameRun run = play(script);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"level\"")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"rows\":5")) << run.trace;
  // A wrong move's mistake counts only when its rock arrives, which a won level may not
  // wait for; the move itself sounds at once.
  EXPECT_FALSE(contains(run.trace, "\"id\":\"wrong\"")) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"lose\"")) << run.trace;
  // The won level ends the game screen's loop, and with it a --level run.
  EXPECT_TRUE(contains(run.trace, "\"reason\":\"menu\"")) << run.trace;
}

TEST_F(MainGamePlay, SixthWrongMoveLosesTheFifthDoesNot) {
  // Empty tiles of the diamond; the hand's left button uncovers them, which is wrong.
  const std::vector<std::pair<int, int>> empty = {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {1, 4}};
  for (int wrong : {5, 6}) {
    std::string script = "frames 30\n";
    for (int i = 0; i < wrong; ++i) script += clickTile(empty[i].first, empty[i].second);
    // The last rock lands about 150 frames after its click; a loss ends the loop 3 s later.
    script += "frames 420\n";
    const GameFolder own;  // each run its own trace
    const GameRun run = playIn(own, script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), wrong) << run.trace;
    EXPECT_TRUE(contains(run.trace, "\"mistakes\":" + std::to_string(wrong))) << run.trace;
    EXPECT_EQ(contains(run.trace, "\"event\":\"lose\""), wrong == 6) << "after " << wrong << " mistakes\n" << run.trace;
    // A lost level ends the loop; a level still in play runs until the script ends.
    EXPECT_EQ(contains(run.trace, "\"reason\":\"script-end\""), wrong == 5) << run.trace;
  }
}

TEST_F(MainGamePlay, NoMistakeCountsAfterTheLoss) {
  // Eight wrong moves in quick succession: when the sixth rock lands the level is lost, and
  // the two still in flight land for nothing.
  const std::vector<std::pair<int, int>> empty = {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {1, 4}, {3, 0}, {3, 4}};
  std::string script = "frames 30\n";
  for (const auto& [r, c] : empty) script += clickTile(r, c);
  script += "frames 420\n";
  const GameRun run = play(script);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t lose = run.trace.find("\"event\":\"lose\"");
  ASSERT_NE(lose, std::string::npos) << run.trace;
  EXPECT_FALSE(contains(run.trace.substr(lose), "\"event\":\"mistake\"")) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 6) << run.trace;
}

TEST_F(MainGamePlay, DragCancelledByTheOtherButtonResolvesNothing) {
  // A left drag over two empty tiles would be two mistakes; the right button cancels it.
  const std::string script =
      "frames 30\n"
      "tile 0 0\npress left\nframes 2\ntile 0 1\nframes 2\n"
      "press right\nframes 2\nrelease right\nrelease left\nframes 240\n";
  const GameRun run = play(script);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(contains(run.trace, "\"id\":\"wrong\"")) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"mistake\"")) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"win\"")) << run.trace;
}

TEST_F(MainGamePlay, PauseIsClickableAndPlayGoesOn) {
  // The pause menu opens over the game; its OK goes back to play.
  const GameRun run = play("frames 30\nclickobj pause\nwaitscreen options\nframes 20\nclickobj ok\nframes 30\n" +
                           clickTile(0, 2) + "frames 200\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"sound\",\"id\":\"click\"")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"event\":\"screen\",\"name\":\"options\"")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"reason\":\"script-end\"")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"id\":\"good\"")) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"mistake\"")) << run.trace;
}

TEST_F(MainGamePlay, MissingLevelFileFailsTheRun) {
  const GameRun run = folder.run({"--windowed", "--level", "no-such-level.lvl"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.err, "no-such-level.lvl")) << run.err;
}

}  // namespace
