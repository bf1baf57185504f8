#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

// The whole way through the game by script only, from a fresh per-user data folder: the main
// menu, the mode pick, a tutorial level played to a win or a loss, the level summary, the
// lost-level box, and a later run that resumes the saved quest.

namespace {

// Tutorial level 1 is a diamond (5 x 5): its picture tiles, and six tiles outside it.
const std::vector<std::pair<int, int>> kDiamond = {{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2},
                                                   {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {4, 2}};
const std::vector<std::pair<int, int>> kOutside = {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {1, 4}};

std::string clickTiles(const std::vector<std::pair<int, int>>& tiles) {
  std::ostringstream s;
  for (const auto& [r, c] : tiles) s << "tile " << r << " " << c << "\npress left\nframes 1\nrelease left\nframes 3\n";
  return s.str();
}

// From the start to tutorial level 1 of the Picross quest: the menu fades in and makes the
// first profile, then play, the mode pick and the intro, skipped with a click.
const std::string kStartPicross =
    "waitscreen mainMenu\n"
    "frames 90\n"
    "clickobj play\n"
    "waitscreen pickTryb\n"
    "frames 20\n"
    "clickobj arizona\n"
    "waitscreen intro\n"
    "frames 30\n"
    "click left 512 384\n"
    "waitscreen mainGame\n"
    "frames 30\n";

// Lines of the trace whose text holds `part`, in order.
std::vector<std::string> linesWith(const std::string& trace, const std::string& part) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

// The `screen` events' names, in order.
std::vector<std::string> screensShown(const std::string& trace) {
  std::vector<std::string> names;
  for (const std::string& line : linesWith(trace, "\"event\":\"screen\"")) {
    const std::size_t at = line.find("\"name\":\"") + 8;
    names.push_back(line.substr(at, line.find('"', at) - at));
  }
  return names;
}

// True when `wanted` appears in `seen` in this order (other names may come between).
bool inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
  std::size_t k = 0;
  for (const std::string& name : seen)
    if (k < wanted.size() && name == wanted[k]) ++k;
  return k == wanted.size();
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += n + " ";
  return s;
}

TEST(QuestFlow, ANewPlayerWinsTheFirstTutorialLevelAndGoesOn) {
  GameFolder folder;
  const GameRun run = folder.play(kStartPicross + clickTiles(kDiamond) +
                                  "waitscreen levelSummary 900\n"
                                  "frames 60\n"
                                  "clickobj play\n"
                                  "waitscreen mainGame 300\n"
                                  "frames 10\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto screens = screensShown(run.trace);
  EXPECT_TRUE(inOrder(screens, {"mainMenu", "pickTryb", "mainGame", "levelSummary", "mainGame"})) << joined(screens);
  EXPECT_EQ(linesWith(run.trace, "\"event\":\"win\"").size(), 1u);
  const auto levels = linesWith(run.trace, "\"event\":\"level\"");
  ASSERT_GE(levels.size(), 2u) << run.trace;
  EXPECT_NE(levels.front().find("level-tutorial-1"), std::string::npos) << levels.front();
  EXPECT_NE(levels.back().find("level-tutorial-2"), std::string::npos) << levels.back();
  EXPECT_EQ(linesWith(run.trace, "\"event\":\"message\"").size(), 0u) << run.trace;
}

TEST(QuestFlow, ALostLevelIsRestartedFreshThenTheQuestIsLeftAndResumedLater) {
  GameFolder folder;
  const std::string loseIt = clickTiles(kOutside) + "frames 150\nwaitscreen loseScreen 900\nframes 40\n";
  const GameRun first = folder.play(kStartPicross + loseIt +
                                    "clickobj restart\n"
                                    "waitscreen mainGame 300\n"
                                    "frames 10\n" +
                                    clickTiles({{4, 4}}) + "frames 150\n" +  // one mistake on the fresh level
                                    clickTiles({{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}}) +  // five more lose it again
                                    "frames 150\nwaitscreen loseScreen 900\nframes 40\n"
                                    "clickobj mainMenu\n"
                                    "waitscreen mainMenu 300\n"
                                    "frames 90\n"
                                    "clickobj x\n"
                                    "waitscreen popUp\n"
                                    "frames 10\n"
                                    "clickobj yes\n"
                                    "frames 120\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const auto screens = screensShown(first.trace);
  EXPECT_TRUE(inOrder(screens, {"mainMenu", "pickTryb", "mainGame", "loseScreen", "mainGame", "loseScreen",
                                "mainMenu", "popUp"}))
      << joined(screens);
  // The menu's exit ends the game, saying why.
  EXPECT_EQ(linesWith(first.trace, "\"reason\":\"menu\"").size(), 1u) << first.trace;
  // The restarted level is the same level, loaded afresh, and counts its mistakes from 0.
  const auto levels = linesWith(first.trace, "\"event\":\"level\"");
  ASSERT_GE(levels.size(), 2u);
  EXPECT_NE(levels[1].find("level-tutorial-1"), std::string::npos) << levels[1];
  const auto mistakes = linesWith(first.trace, "\"event\":\"mistake\"");
  ASSERT_EQ(mistakes.size(), 12u) << first.trace;
  EXPECT_NE(mistakes[6].find("\"mistakes\":1"), std::string::npos) << mistakes[6];
  EXPECT_EQ(linesWith(first.trace, "\"event\":\"lose\"").size(), 2u);

  const GameRun second = folder.play(
      "waitscreen mainMenu\n"
      "frames 90\n"
      "clickobj play\n"
      "waitscreen pickTryb\n"
      "frames 20\n"
      "clickobj arizona\n"
      "waitscreen questContinue\n"
      "frames 30\n"
      "clickobj resume\n"
      "frames 120\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const auto resumed = screensShown(second.trace);
  EXPECT_TRUE(inOrder(resumed, {"mainMenu", "pickTryb", "questContinue"})) << joined(resumed);
  // Leaving a lost level for the menu keeps the player's place on the stage screen.
  EXPECT_EQ(resumed.back(), "stageScreen") << joined(resumed);
  EXPECT_NE(second.trace.find("\"event\":\"flow\",\"where\":\"STAGE-SCREEN\""), std::string::npos) << second.trace;
  EXPECT_EQ(linesWith(second.trace, "\"event\":\"message\"").size(), 0u) << second.trace;
}

}  // namespace
