// The quest's map and stage screen on the keys and the pad alone: the arrows move the focus
// between the open stages and levels, toward their side, and Enter opens or plays the focused
// one; a level of either quest reached that way is won on the keys or the pad.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board_key_scripts.h"
#include "fill_key_painting.h"
#include "bot/bot_levels.h"
#include "game_run.h"
#include "trace_reading.h"

namespace {

// Player "ANN" on the map of `quest` ("Picross" or "Fill"): stage 1 done, stage 2 open with
// its first level played and its second open; every story read.
void writePlayerInStageTwo(const GameFolder& folder, const std::string& quest) {
  std::string stages;
  for (int stage = 1; stage <= 2; ++stage) {
    stages += "\t\tstage" + std::to_string(stage) + " {\n\t\t\tid = " + std::to_string(stage) +
              "\n\t\t\tplayed = " + (stage == 1 ? "1" : "0") + "\n\t\t\tunlocked = 1\n\t\t\tlevels = " +
              (stage == 1 ? "10" : "2") + "\n\t\t\tunlockShow = 1\n\t\t\tstoryRead = 1\n";
    for (int level = 1; level <= (stage == 1 ? 10 : 2); ++level)
      stages += "\t\t\tlevel" + std::to_string(level) + " = " + std::to_string(level) + ", " +
                (stage == 1 || level == 1 ? "1" : "0") + ", 1\n";
    stages += "\t\t}\n";
  }
  const bool picross = quest == "Picross";
  const std::string inStageTwo = "2\n", nowhere = "0\n";
  std::filesystem::create_directories(folder.path("xdg/Nonaria/Profiles/65_78_78"));
  folder.write("xdg/Nonaria/Profiles/profiles.dat", "profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = \"65_78_78\"\n}\n");
  folder.write("xdg/Nonaria/Profiles/65_78_78/profile.dat",
               "profile {\n\tdata {\n\t\tname = \"ANN\"\n\t\ttryb = " + std::string(picross ? "1" : "0") +
                   "\n\t\tgameType = \"NORMAL\"\n"
                   "\t\tactLevelId_Picross = " + (picross ? inStageTwo : nowhere) +
                   "\t\tactStageId_Picross = " + (picross ? inStageTwo : nowhere) +
                   "\t\tactLevelId_Fill = " + (picross ? nowhere : inStageTwo) +
                   "\t\tactStageId_Fill = " + (picross ? nowhere : inStageTwo) +
                   "\t\ttrybPicrossEnd = 0\n\t\ttrybFillEnd = 0\n\t\tscreenPicross = \"" + (picross ? "MAP-SCREEN" : "") +
                   "\"\n\t\tscreenFill = \"" + (picross ? "" : "MAP-SCREEN") + "\"\n\t\ttool = 0\n\t}\n" +
                   "\tstagesPicross {\n\t\ti = " + (picross ? "2\n" + stages : "0\n") + "\t}\n" +
                   "\tstagesFill {\n\t\ti = " + (picross ? "0\n" : "2\n" + stages) + "\t}\n" +
                   "\ttutorial {\n\t\ti = 0\n\t}\n}\n");
}

// Stage 2's second level of each quest, played on the keys or the pad: the Picross star's
// picture tiles uncovered with the hand, the Fill ice cream painted.
std::string playStageTwoLevelTwo(const std::string& quest, const BoardControls& controls, bool pad) {
  CursorWalk walk(controls);
  walk.show();
  if (quest == "Picross") {
    const bot::PicrossLevel level = bot::readPicrossLevel(std::string(NONARIA_DATA_ROOT) + "/data/levelSA/a012-star.lvl");
    for (int r = 0; r < level.rows; ++r)
      for (int c = 0; c < level.cols; ++c)
        if (level.picture[r][c]) walk.left(r, c);
  } else {
    const bot::FillLevel level = bot::readFillLevel(std::string(NONARIA_DATA_ROOT) + "/data/levels/f012-ice-cream.lvl");
    if (pad)
      paintFillPicture(walk, level, shouldersFor);
    else
      paintFillPicture(walk, level, numberKeyFor);
  }
  return walk.script();
}

std::vector<std::string> focusOn(const std::string& trace, const std::string& screen) {
  return fieldOfLinesWith(trace, R"("event":"focus","screen":")" + screen + "\"", "name");
}

// `press` presses the focused button; `left` and `right` are the arrows or the D-pad.
struct Controls {
  const char* what;
  BoardControls board;
  std::string press;
  bool pad;
};

TEST(MapStageKeys, ALevelReachedThroughTheMapAndTheStageScreenIsWon) {
  const Controls ways[] = {{"keys", kArrowKeys, "key enter", false}, {"pad", kPadButtons, "pad a", true}};
  const struct {
    std::string quest, levelFile;
    bool rightOnTheModePick;  // the mode pick's focus starts on Picross
  } quests[] = {{"Picross", "a012-star.lvl", false}, {"Fill", "f012-ice-cream.lvl", true}};
  for (const auto& quest : quests)
    for (const Controls& way : ways) {
      SCOPED_TRACE(quest.quest + " by " + way.what);
      const std::string step = "\nframes 4\n";
      const BoardControls& b = way.board;
      GameFolder folder;
      writePlayerInStageTwo(folder, quest.quest);
      const std::string script =
          "waitscreen mainMenu 600\nframes 90\n" + way.press + "\nwaitscreen pickTryb\nframes 20\n" +
          (quest.rightOnTheModePick ? b.right + step : "") + way.press +
          "\nwaitscreen questContinue\nframes 30\n" + way.press + "\nwaitscreen mapScreen 600\nframes 90\n" +
          // From "PLAY" at the lower right, left to the nearer stage, on to the first, and back.
          b.left + step + b.left + step + b.right + step + way.press + "\nwaitscreen stageScreen 300\nframes 60\n" +
          // From "PLAY" at the lower right: nothing straight above it; left to the nearer open
          // level, on to the first, and back.
          b.up + step + b.left + step + b.left + step + b.right + step + way.press +
          "\nwaitscreen mainGame 300\nframes 90\n" + playStageTwoLevelTwo(quest.quest, b, way.pad) +
          "waitscreen levelSummary 900\nframes 30\n";
      const GameRun run = folder.play(script);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(focusOn(run.trace, "mapScreen"), (std::vector<std::string>{"PLAY", "STAGE2", "STAGE1", "STAGE2"}))
          << run.trace;
      EXPECT_EQ(focusOn(run.trace, "stageScreen"), (std::vector<std::string>{"PLAY", "LEVEL2", "LEVEL1", "LEVEL2"}))
          << run.trace;
      EXPECT_TRUE(contains(run.trace, quest.levelFile)) << run.trace;
      EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
      EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
    }
}

}  // namespace
