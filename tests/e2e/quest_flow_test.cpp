#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "play_scripts.h"
#include "trace_reading.h"
#include "tutorial_scripts.h"

// The whole way through the game by script only, from a fresh per-user data folder: the main
// menu, the mode pick, a tutorial level played to a win or a loss, the level summary, the
// lost-level box, and a later run that resumes the saved quest.

namespace {

// Tutorial level 1 is a diamond (5 x 5): six tiles outside it that its tips leave covered.
const std::vector<std::pair<int, int>> kOutside = {{1, 0}, {1, 4}, {3, 0}, {3, 4}, {4, 0}, {4, 1}};

// From the start to tutorial level 1 of the Picross quest: the menu fades in and makes the
// first profile, then play, the mode pick and the intro, cut short by a click.
const std::string kStartPicross =
    "waitscreen mainMenu\n"
    "frames 90\n"
    "clickobj play\n"
    "waitscreen pickTryb\n"
    "frames 20\n"
    "clickobj arizona\n"
    "waitscreen intro\n"
    "frames 60\n"
    "click left 512 384\n"
    "waitscreen mainGame\n"
    "frames 30\n";

// The mode pick closes without a choice three ways, each back to the menu; then a pick counts.
TEST(QuestFlow, TheModePickClosesByBackRightClickOrAClickOutside) {
  GameFolder folder;
  std::string script = "waitscreen mainMenu\nframes 90\n";
  for (const char* close : {"clickobj back\n", "click right 512 384\n", "click left 60 384\n"})
    script += std::string("clickobj play\nwaitscreen pickTryb\nframes 30\n") + close + "waitscreen mainMenu 120\nframes 30\n";
  const GameRun run = folder.play(script + "clickobj play\nwaitscreen pickTryb\nframes 30\nclickobj normal\n"
                                           "waitscreen intro\nframes 10\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto screens = screensShown(run.trace);
  EXPECT_EQ(count(run.trace, "\"name\":\"pickTryb\""), 4) << joined(screens);
  EXPECT_EQ(count(run.trace, "\"name\":\"intro\""), 1) << joined(screens);
  EXPECT_TRUE(inOrder(screens, {"mainMenu", "pickTryb", "pickTryb", "pickTryb", "pickTryb", "intro"})) << joined(screens);
}

TEST(QuestFlow, ANewPlayerWinsTheFirstTutorialLevelAndGoesOn) {
  GameFolder folder;
  const GameRun run = folder.play(kStartPicross + playPicrossLessonOne() + finishPicrossLessonOne() +
                                  "waitscreen levelSummary 900\n"
                                  "frames 60\n"
                                  "clickobj play\n"
                                  "waitscreen mainGame 300\n"
                                  "frames 10\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto screens = screensShown(run.trace);
  EXPECT_TRUE(inOrder(screens, {"mainMenu", "pickTryb", "intro", "mainGame", "levelSummary", "mainGame"})) << joined(screens);
  EXPECT_EQ(linesWith(run.trace, "\"event\":\"win\"").size(), 1u);
  const auto levels = linesWith(run.trace, "\"event\":\"level\"");
  ASSERT_GE(levels.size(), 2u) << run.trace;
  EXPECT_NE(levels.front().find("level-tutorial-1"), std::string::npos) << levels.front();
  EXPECT_NE(levels.back().find("level-tutorial-2"), std::string::npos) << levels.back();
  EXPECT_EQ(linesWith(run.trace, "\"event\":\"message\"").size(), 0u) << run.trace;
}

TEST(QuestFlow, ALostLevelIsRestartedFreshThenTheQuestIsLeftAndResumedLater) {
  GameFolder folder;
  const std::string loseIt = playPicrossLessonOne() + clickTiles(kOutside) + "frames 150\nwaitscreen loseScreen 900\nframes 40\n";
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

  const GameRun second = folder.play(kResumePicrossQuest + "frames 120\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const auto resumed = screensShown(second.trace);
  EXPECT_TRUE(inOrder(resumed, {"mainMenu", "pickTryb", "questContinue"})) << joined(resumed);
  // Leaving a lost level for the menu keeps the player's place on the stage screen.
  EXPECT_EQ(resumed.back(), "stageScreen") << joined(resumed);
  EXPECT_NE(second.trace.find("\"event\":\"flow\",\"where\":\"STAGE-SCREEN\""), std::string::npos) << second.trace;
  EXPECT_EQ(linesWith(second.trace, "\"event\":\"message\"").size(), 0u) << second.trace;
}

}  // namespace
