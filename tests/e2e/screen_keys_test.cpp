// Escape goes back and Enter takes the default on the screens of the quest, and a key pressed
// on one screen never acts on the next: each run starts from a fresh or a hand-made player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game_run.h"
#include "player_on_the_map.h"
#include "resources/rcm_file.h"
#include "trace_reading.h"

namespace {

std::vector<std::string> flows(const std::string& trace) { return fieldOfLinesWith(trace, "\"event\":\"flow\"", "where"); }

// The screens shown after the first `screen` event of `name`.
std::vector<std::string> screensAfter(const std::string& trace, const std::string& name) {
  const auto all = screensShown(trace);
  auto at = std::find(all.begin(), all.end(), name);
  return at == all.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, all.end());
}

TEST(ScreenKeys, EscapeDuringTheStageScreensFadeOutDoesNotPauseTheLevel) {
  GameFolder folder;
  writePlayerOnTheMap(folder);
  // "PLAY" starts the level: the stage screen fades out, and Escape is pressed meanwhile.
  const GameRun run = folder.play(kToTheMap + kIntoTheStage +
                                  "clickobj PLAY\nframes 4\nkey escape\nkey escape\n"
                                  "waitscreen mainGame 300\nframes 90\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(contains(run.trace, "\"name\":\"mainGame\"")) << run.trace;
  EXPECT_EQ(screensAfter(run.trace, "mainGame"), std::vector<std::string>{}) << joined(screensShown(run.trace));
}

TEST(ScreenKeys, EscapeOnTheModePickGoesBackToTheMenuAndLeaksNowhere) {
  GameFolder folder;
  const GameRun run = folder.play(
      "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nkey escape\n"
      "waitscreen mainMenu 200\nframes 60\n"
      // The menu is still there and works: the mode pick opens again.
      "clickobj play\nwaitscreen pickTryb\nframes 20\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto screens = screensShown(run.trace);
  EXPECT_EQ(count(joined(screens), "pickTryb"), 2) << joined(screens);
  // Neither a quest nor the exit question: back to the menu only.
  for (const char* never : {"intro", "questContinue", "mainGame", "popUp", "options"})
    EXPECT_FALSE(contains(joined(screens), never)) << never << " in " << joined(screens);
}

TEST(ScreenKeys, EscapeOnTheMapGoesToTheMainMenu) {
  GameFolder folder;
  writePlayerOnTheMap(folder);
  const GameRun run = folder.play(kToTheMap + "key escape\nwaitscreen mainMenu 300\nframes 30\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto where = flows(run.trace);
  EXPECT_TRUE(inOrder(where, {"MAP-SCREEN", "MAIN-MENU"})) << joined(where);
  EXPECT_FALSE(contains(joined(screensAfter(run.trace, "mapScreen")), "popUp")) << run.trace;
}

TEST(ScreenKeys, EscapeOnTheStageScreenGoesBackToTheMap) {
  GameFolder folder;
  writePlayerOnTheMap(folder);
  // Back on the map, a second Escape reaches the menu: the first one ended on the map.
  const GameRun run = folder.play(kToTheMap + kIntoTheStage + "key escape\nframes 90\nwaitscreen mapScreen 10\n" +
                                  "key escape\nwaitscreen mainMenu 300\nframes 30\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(screensAfter(run.trace, "stageScreen"), std::vector<std::string>{"mainMenu"})
      << joined(screensShown(run.trace));
  EXPECT_FALSE(contains(run.trace, "\"where\":\"MAIN-GAME\"")) << run.trace;
}

TEST(ScreenKeys, EnterOnTheMapOpensTheStageAndOnTheStageScreenPlays) {
  GameFolder folder;
  writePlayerOnTheMap(folder);
  // The first Enter on the stage screen puts its story away, as "PLAY" does.
  const GameRun run = folder.play(kToTheMap + "key enter\nwaitscreen stageScreen 300\nframes 60\n"
                                              "key enter\nframes 60\nkey enter\nwaitscreen mainGame 300\nframes 30\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(inOrder(screensShown(run.trace), {"mapScreen", "stageScreen", "mainGame"}))
      << joined(screensShown(run.trace));
  EXPECT_TRUE(contains(run.trace, "\"where\":\"MAIN-GAME\"")) << run.trace;
}

// On the other-games screen Right slides the carousel as the arrow button on the right does
// (the next entry comes to the centre) and Left as the one on the left does.
TEST(ScreenKeys, TheArrowKeysSlideTheOtherGamesAsTheArrowsOnTheirSideDo) {
  const auto table = loadRCMFile(std::string(NONARIA_DATA_ROOT) + "/data/MORE_GAMES.dat");
  ASSERT_TRUE(table);
  const std::string first = table->getString("games::game1::url"), second = table->getString("games::game2::url");
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, second);
  GameFolder folder;
  const std::string slide = "frames 40\n";
  const GameRun run = folder.play(kToMainMenu + "frames 90\nclickobj more\nwaitscreen moreGames 300\nframes 60\n" +
                                  "key left\n" + slide + "key right\n" + slide + "key left\n" + slide +
                                  "clickobj next\n" + slide + "clickobj prev\n" + slide);
  ASSERT_EQ(run.status, 0) << run.err;
  // Left on the first entry has nowhere to go.
  EXPECT_EQ(fieldOfLinesWith(run.trace, "\"event\":\"carousel\"", "centre"),
            (std::vector<std::string>{second, first, second, first}))
      << run.trace;
}

// The volumes of one kind the trace tells, in hundredths.
std::vector<long> volumesInHundredths(const std::string& trace, const std::string& kind) {
  std::vector<long> volumes;
  for (const std::string& line : linesWith(trace, R"("event":"volume","kind":")" + kind + "\"")) {
    const std::size_t at = line.find("\"value\":");
    if (at != std::string::npos) volumes.push_back(std::lround(100 * std::stod(line.substr(at + 8))));
  }
  return volumes;
}

// On the settings, left and right move the focused slider a step or turn the focused switch
// over; up and down move the focus between the rows.
TEST(ScreenKeys, LeftAndRightMoveTheSettingsSlidersAndSwitches) {
  GameFolder folder;
  const GameRun run = folder.play(
      "waitscreen mainMenu\nframes 90\nclickobj settings\nwaitscreen options\nframes 40\n"
      // From "ok" round to the music slider's minus, then right, right, left.
      "key tab\nframes 2\nkey right\nframes 2\nkey right\nframes 2\nkey left\nframes 2\n"
      // Down to the sound slider, left; down to the cursor switch, right turns it over.
      "key down\nframes 2\nkey left\nframes 2\nkey down\nframes 2\nkey right\nframes 4\n"
      "key escape\nwaitscreen mainMenu 200\nframes 10\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(fieldOfLinesWith(run.trace, R"("event":"focus","screen":"options")", "name"),
            (std::vector<std::string>{"OK", "MINUS1", "PLUS1", "MINUS1", "MINUS2", "OFFC", "ONC"}))
      << run.trace;
  EXPECT_EQ(volumesInHundredths(run.trace, "music"), (std::vector<long>{50, 55, 60, 55})) << run.trace;
  EXPECT_EQ(volumesInHundredths(run.trace, "sound"), (std::vector<long>{50, 45})) << run.trace;
  EXPECT_TRUE(contains(folder.read("xdg/Nonaria/Data/settings.dat"), "customCursor = 1"))
      << folder.read("xdg/Nonaria/Data/settings.dat");
}

// The pad's Start pauses the level and closes the pause panel again, as B does.
TEST(ScreenKeys, ThePadsStartPausesAndResumesTheLevel) {
  GameFolder folder;
  const std::string level = std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl";
  const GameRun run = folder.play("frames 200\npad start\nwaitscreen options 100\nframes 40\npad start\nframes 60\n"
                                  "pad b\nwaitscreen options 100\nframes 40\npad b\nframes 60\n",
                                  {"--level", level});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(screensShown(run.trace), (std::vector<std::string>{"mainGame", "options", "options"})) << run.trace;
  // Still playing: the level was never left.
  EXPECT_EQ(flows(run.trace), std::vector<std::string>{"MAIN-GAME"}) << run.trace;
}

// The developers' keys, on with a "cheats.txt" in the data root, take no key that plays: on
// the map Space still presses the focused "PLAY".
TEST(ScreenKeys, WithCheatsOnSpaceOnTheMapStillPresses) {
  GameFolder folder;
  writePlayerOnTheMap(folder);
  std::filesystem::create_directories(folder.path("data"));
  for (const auto& entry : std::filesystem::directory_iterator(NONARIA_DATA_ROOT))
    std::filesystem::create_symlink(entry.path(), folder.path("data/" + entry.path().filename().string()));
  folder.write("data/cheats.txt", "");
  const GameRun run = folder.play(kToTheMap + "key space\nwaitscreen stageScreen 300\nframes 10\n",
                                  {"--data-root", folder.path("data")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(inOrder(screensShown(run.trace), {"mapScreen", "stageScreen"})) << joined(screensShown(run.trace));
}

}  // namespace
