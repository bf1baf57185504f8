// A Picross level of the quest won twice, the second time faster: the profile keeps the
// better time, and the records of the slower win stay bettered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/picross_bot.h"
#include "e2e/game_run.h"
#include "e2e/player_on_the_map.h"
#include "e2e/trace_reading.h"
#include "quest_plan.h"
#include "resources/rcm_file.h"

namespace {

// The number after "field": in a trace line; -1 when there is none.
long long numberField(const std::string& line, const std::string& field) {
  const std::string key = "\"" + field + "\":";
  const std::size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::stoll(line.substr(at + key.size()));
}

TEST(Records, AReplayWonFasterKeepsTheBetterTime) {
  GameFolder folder;
  writePlayerOnTheMap(folder);
  const QuestCatalogue catalogue = readCatalogue(NONARIA_DATA_ROOT, QuestMode::Picross);
  const std::string firstLevel = catalogue.stages.at(0).at(0);
  const std::string moves = bot::winPicross(bot::readPicrossLevel(std::string(NONARIA_DATA_ROOT) + "/" + firstLevel), {}).script;
  const std::string script = kToTheMap + kIntoTheStage +
                             "clickobj PLAY\nwaitscreen mainGame 300\nframes 40\n"
                             "frames 600\n" +  // ten seconds of looking before the first move
                             moves +
                             "waitscreen levelSummary 1500\nframes 90\nclickobj replay\n"
                             "waitscreen popUp 300\nframes 40\nclickobj yes\n"
                             "waitscreen mainGame 600\nframes 40\n" +
                             moves +
                             "waitscreen levelSummary 1500\nframes 90\n"
                             // The stage screen, then the next level, whose start saves the player.
                             "clickobj play\nwaitscreen stageScreen 600\nframes 60\n"
                             "clickobj PLAY\nwaitscreen mainGame 600\nframes 20\n";
  const GameRun run = folder.play(script, {"--seed", "7"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> wins = linesWith(run.trace, "\"event\":\"win\"");
  ASSERT_EQ(wins.size(), 2u) << run.trace;
  const long long slower = numberField(wins[0], "time"), faster = numberField(wins[1], "time");
  ASSERT_GT(slower, faster) << "the first win took the ten seconds more";
  EXPECT_EQ(count(run.trace, "\"path\":\"" + firstLevel + "\""), 2) << "the level, then its replay\n" << run.trace;

  auto profile = loadRCMFile(folder.path("xdg/Nonaria/Profiles/65_78_78/profile.dat"));
  const std::string entry = "profile::stagesPicross::stage1::level1";
  ASSERT_EQ(profile->getFloat("profile::stagesPicross::stage1::id"), 1);
  auto value = [&](int index) { return static_cast<long long>(profile->getFloat(entry, index)); };
  EXPECT_EQ(value(0), 1) << "level 1";
  EXPECT_EQ(value(1), 1) << "played";
  EXPECT_EQ(value(3), faster) << "the better time";
  EXPECT_EQ(value(4), 0) << "the bot makes no mistake";
  EXPECT_GT(value(5), 0) << "a score is kept";
  EXPECT_EQ(count(run.trace, "\"event\":\"message\""), 0) << run.trace;
}

}  // namespace
