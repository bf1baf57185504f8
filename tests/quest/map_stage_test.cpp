// The map and the stage screen as a player meets them after the tutorial: the map's "PLAY"
// opens the first stage, whose story shows on the first visit and is put away by "PLAY";
// "MAP" goes back; a later run of the game resumes on the map, and there the stage opens
// without its story and "PLAY" starts the stage's first level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_run.h"
#include "e2e/trace_reading.h"
#include "quest_plan.h"

namespace {

TEST(MapAndStage, TheStoryShowsOnceAndTheQuestResumesOnTheMap) {
  GameFolder folder;
  QuestPlanner plan(NONARIA_DATA_ROOT, QuestMode::Picross);
  plan.startNewPlayer(false);
  plan.playTutorial();
  const std::string firstLevel = plan.catalogue().stages.at(0).at(0);
  const GameRun first = folder.play(plan.takeRun().script +
                                    "frames 120\n"
                                    "clickobj PLAY\n"
                                    "waitscreen stageScreen 300\n"
                                    "frames 90\n"
                                    "clickobj PLAY\n"  // puts the story away
                                    "frames 60\n"
                                    "clickobj MAP\n"
                                    "waitscreen mapScreen 300\n"
                                    "frames 60\n",
                                    {"--seed", "11"});
  ASSERT_EQ(first.status, 0) << first.err;
  const auto firstScreens = screensShown(first.trace);
  // The stage screen runs inside the map's loop: "MAP" ends it, and the script's last wait
  // found the map running again.
  EXPECT_TRUE(inOrder(firstScreens, {"mainGame", "mapScreen", "stageScreen"})) << joined(firstScreens);
  // The tutorial's three levels, and no level of the stage: the first "PLAY" only put the story away.
  EXPECT_EQ(linesWith(first.trace, "\"event\":\"level\"").size(), 3u) << first.trace;
  EXPECT_EQ(count(first.trace, "\"event\":\"message\""), 0) << first.trace;

  const GameRun second = folder.play(
      kResumePicrossQuest +
      "waitscreen mapScreen 300\n"
      "frames 120\n"
      "clickobj PLAY\n"
      "waitscreen stageScreen 300\n"
      "frames 90\n"
      "clickobj PLAY\n"  // no story now: the level starts
      "waitscreen mainGame 300\n"
      "frames 10\n",
      {"--seed", "11"});
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string secondTrace = second.trace.substr(first.trace.size());  // the trace file is appended to
  const auto resumed = screensShown(secondTrace);
  EXPECT_TRUE(inOrder(resumed, {"questContinue", "mapScreen", "stageScreen", "mainGame"})) << joined(resumed);
  const auto levels = linesWith(secondTrace, "\"event\":\"level\"");
  ASSERT_FALSE(levels.empty()) << secondTrace;
  EXPECT_TRUE(contains(levels.back(), firstLevel)) << levels.back() << " is not " << firstLevel;
  EXPECT_EQ(count(secondTrace, "\"event\":\"message\""), 0) << secondTrace;
}

}  // namespace
