// Where a saved quest resumes when its level in progress cannot be resumed, and when the
// continue box is offered at all.
#include <filesystem>
#include <fstream>

#include "puzzle/level.h"
#include "quest_fixture.h"

using questtest::QuestTest;

namespace {

constexpr const char* kOtherSizePicrossLevel = "data/levelSA/level-tutorial-3.lvl";  // 5 x 6; the catalogue's are 5 x 5

// A player at Picross stage 2, level 3, in the middle of that level, with records of the
// stages before it.
const char* const kMidQuest =
    "profile {\n\tdata {\n\t\tname = \"ANN\"\n\t\ttryb = 1\n\t\tactLevelId_Picross = 3\n\t\tactStageId_Picross = 2\n"
    "\t\tscreenPicross = \"MAIN-GAME\"\n\t}\n"
    "\tstagesPicross {\n\t\ti = 2\n"
    "\t\tstage1 {\n\t\t\tid = 1\n\t\t\tplayed = 1\n\t\t\tlevels = 2\n\t\t\tlevel1 = 1, 1, 1\n\t\t\tlevel2 = 2, 1, 1\n\t\t}\n"
    "\t\tstage2 {\n\t\t\tid = 2\n\t\t\tunlocked = 1\n\t\t\tlevels = 3\n\t\t\tlevel1 = 1, 1, 1\n\t\t\tlevel2 = 2, 1, 1\n"
    "\t\t\tlevel3 = 3, 0, 1\n\t\t}\n\t}\n}\n";

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

class ProfileResumeTest : public QuestTest {
 protected:
  std::string folder() const { return context.profilesFolder + "/65_78_78"; }
  TProfilePtr loadWith(const std::string& profileDat, const std::function<void(const std::string&)>& levelFile) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(folder() + "/profile.dat", std::ios::binary) << profileDat;
    levelFile(folder() + "/levelPicross.lvl");
    testing::internal::CaptureStdout();
    auto profile = LoadProfile(folder() + "/profile.dat", &context);
    testing::internal::GetCapturedStdout();
    return profile;
  }
};

TEST_F(ProfileResumeTest, ALevelThatCannotBeResumedIsReadAgainFromTheCatalogueOnTheMap) {
  const auto copyOf = [](const char* source) {
    return [source](const std::string& path) { std::filesystem::copy_file(source, path); };
  };
  struct Case {
    const char* what;
    std::function<void(const std::string&)> levelFile;
    const char* screen;
  } cases[] = {
      {"the level of the position", copyOf(questtest::kPicrossLevel), "MAIN-GAME"},
      {"missing", [](const std::string&) {}, "MAP-SCREEN"},
      {"cut short", [](const std::string& path) { std::ofstream(path) << bytesOf(questtest::kPicrossLevel).substr(0, 200); },
       "MAP-SCREEN"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "MAP-SCREEN"},
      {"a level of the other mode", copyOf(questtest::kFillLevel), "MAP-SCREEN"},
      {"a level of another size than the catalogue's", copyOf(kOtherSizePicrossLevel), "MAP-SCREEN"},
      {"negative sizes",
       [](const std::string& path) {
         std::string level = bytesOf(questtest::kPicrossLevel);
         level.replace(level.find("dims = 5, 5"), 11, "dims = -5, -5");
         std::ofstream(path) << level;
       },
       "MAP-SCREEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto profile = loadWith(kMidQuest, c.levelFile);
    EXPECT_EQ(profile->QUEST_CanContinue(), 1);
    EXPECT_EQ(profile->GetActScreen(), c.screen);
    // The position and the records are the player's, whatever became of the level.
    EXPECT_EQ(profile->actStageId_Picross, 2);
    EXPECT_EQ(profile->actLevelId_Picross, 3);
    EXPECT_EQ(profile->stagesPicross.size(), 2u);
    // The level in progress is one the game screen can play as the level of the position.
    ASSERT_TRUE(profile->levelPicross);
    EXPECT_TRUE(playableLevel(profile->levelPicross, TRYB_PICROSS));
    EXPECT_EQ(profile->levelPicross->rows, 5);
    EXPECT_EQ(profile->levelPicross->cols, 5);
  }
}

// A quest with anything saved of it offers the continue box, so that a new quest is only
// ever started over it after the question.
TEST_F(ProfileResumeTest, AnyProgressCanBeContinued) {
  struct Case {
    const char* what;
    int stage, level, ended;
    bool record, levelInProgress;
    int canContinue;
  } cases[] = {
      {"never started", 0, 0, 0, false, false, 0},
      {"the first tutorial level without its level file", 0, 1, 0, false, false, 0},
      {"a later tutorial level without its level file", 0, 2, 0, false, false, 1},
      {"a level in progress", 0, 1, 0, false, true, 1},
      {"on the map without records", 1, 1, 0, false, false, 1},
      {"records only", 0, 0, 0, true, false, 1},
      {"the quest finished", 1, 1, 1, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto profile = newProfile("ANN", TRYB_PICROSS);
    profile->QUEST_SetLevelAndStage(c.stage, c.level);
    profile->trybPicrossEnd = c.ended;
    if (c.record) profile->QUEST_GetLevelData(1, 1)->played = 1;
    if (c.levelInProgress) profile->levelPicross = LoadLevel(questtest::kPicrossLevel);
    EXPECT_EQ(profile->QUEST_CanContinue(), c.canContinue);
    // The other mode is asked about its own quest only.
    profile->tryb = TRYB_FILL;
    EXPECT_EQ(profile->QUEST_CanContinue(), 0);
  }
}

// A profile whose position was lost (read as a quest not started) while a level in progress
// and records are there: the quest resumes on the map, never on tutorial level 0.
TEST_F(ProfileResumeTest, ALostPositionWithProgressResumesOnTheMap) {
  const std::string lostPosition = std::string(kMidQuest).replace(std::string(kMidQuest).find("\t\tactLevelId_Picross"),
                                                                   std::string("\t\tactLevelId_Picross = 3\n\t\tactStageId_Picross = 2\n").size(), "");
  auto profile = loadWith(lostPosition, [](const std::string& path) { std::filesystem::copy_file(questtest::kPicrossLevel, path); });
  EXPECT_EQ(profile->QUEST_CanContinue(), 1);
  EXPECT_EQ(profile->actStageId_Picross, 1);
  EXPECT_EQ(profile->actLevelId_Picross, 1);
  EXPECT_EQ(profile->GetActScreen(), "MAP-SCREEN");
  EXPECT_EQ(profile->stagesPicross.size(), 2u);
}
