// A profile's files: profile.dat byte for byte, the levels in progress beside it, files left
// by earlier profiles of the same name, and damaged files.
#include <filesystem>

#include "profile_before_records.h"
#include "quest_fixture.h"
#include "resources/rcm_file.h"

using questtest::QuestTest;

namespace {

// Save's expected bytes for knownProfile: tab indents, a blank line after each block, and six
// values per level entry, with -1s where a level has no records.
const char* const kKnownProfileDat =
    "profile {\n"
    "\n"
    "\tdata {\n"
    "\t\tname = \"Ann\"\n"
    "\t\ttryb = 1\n"
    "\t\tgameType = \"NORMAL\"\n"
    "\t\tactLevelId_Picross = 3\n"
    "\t\tactStageId_Picross = 2\n"
    "\t\tactLevelId_Fill = 1\n"
    "\t\tactStageId_Fill = 0\n"
    "\t\ttrybPicrossEnd = 0\n"
    "\t\ttrybFillEnd = 1\n"
    "\t\tscreenPicross = \"STAGE-SCREEN\"\n"
    "\t\tscreenFill = \"\"\n"
    "\t\ttool = 1\n"
    "\t}\n"
    "\n"
    "\tstagesPicross {\n"
    "\t\ti = 2\n"
    "\t\tstage1 {\n"
    "\t\t\tid = 1\n"
    "\t\t\tplayed = 1\n"
    "\t\t\tunlocked = 0\n"
    "\t\t\tlevels = 2\n"
    "\t\t\tunlockShow = 1\n"
    "\t\t\tstoryRead = 1\n"
    "\t\t\tlevel1 = 1, 1, 1, 75, 2, 640\n"
    "\t\t\tlevel2 = 2, 1, 1, -1, -1, -1\n"
    "\t\t}\n"
    "\n"
    "\t\tstage2 {\n"
    "\t\t\tid = 2\n"
    "\t\t\tplayed = 0\n"
    "\t\t\tunlocked = 1\n"
    "\t\t\tlevels = 1\n"
    "\t\t\tunlockShow = 1\n"
    "\t\t\tstoryRead = 0\n"
    "\t\t\tlevel1 = 1, 0, 1, -1, -1, -1\n"
    "\t\t}\n"
    "\n"
    "\t}\n"
    "\n"
    "\tstagesFill {\n"
    "\t\ti = 0\n"
    "\t}\n"
    "\n"
    "\ttutorial {\n"
    "\t\ti = 1\n"
    "\t\ttip1 = \"LESSON-TWO\"\n"
    "\t}\n"
    "\n"
    "}\n"
    "\n";

}  // namespace

class ProfileFileTest : public QuestTest {
 protected:
  // Ann, in the middle of the Picross quest, with the Fill quest finished.
  std::shared_ptr<TProfile> knownProfile() {
    // newProfile and tips come from the QuestTest fixture.
    auto profile = newProfile("Ann", 1);
    // Stage comes first: stage 2, level 3 are written as actStageId_Picross = 2 and
    // actLevelId_Picross = 3.
    profile->QUEST_SetLevelAndStage(2, 3);
    profile->actLevelId_Fill = 1;
    profile->trybFillEnd = 1;
    profile->screenPicross = "STAGE-SCREEN";
    profile->tool = 1;
    auto stage1 = profile->QUEST_GetStageData(1);
    stage1->played = 1;
    stage1->unlockShowed = 1;
    stage1->storyRead = 1;
    for (int j = 1; j <= 2; ++j) {
      auto level = profile->QUEST_GetLevelData(1, j);
      level->played = 1;
      level->unlocked = 1;
    }
    // Best time, mistakes and score become the last three values of level1; level 2 gets none and
    // is written with -1s.
    profile->QUEST_GetLevelData(1, 1)->records = {75, 2, 640};
    profile->QUEST_GetStageData(2)->unlocked = 1;
    profile->QUEST_GetStageData(2)->unlockShowed = 1;
    profile->QUEST_GetLevelData(2, 1)->unlocked = 1;
    // Tip 1 of the fixture's list, written under its key in the tutorial block.
    profile->lekcjeTutoriala.push_back(tips.tips[1]);
    return profile;
  }

  // Each profile has its own folder under the context's profiles folder.
  std::string profileFolder(const std::string& id) const { return context.profilesFolder + "/" + id; }
  std::string read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line endings as written for the byte comparison; a missing file reads as
    // an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::string& path, const std::string& text) const {
    // Makes the profile folder first, since these tests plant files where no save has run.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(ProfileFileTest, WritesProfileDatByteForByteUnderTheNameFolder) {
  ASSERT_TRUE(knownProfile()->Save());
  // The folder id is derived from the profile name.
  EXPECT_EQ(read(profileFolder("65_110_110") + "/profile.dat"), kKnownProfileDat);
}

TEST_F(ProfileFileTest, ReadsBackWhatItWrote) {
  auto saved = knownProfile();
  // With a level in progress, Save also writes it as a level file beside profile.dat.
  saved->levelPicross = LoadLevel(questtest::kPicrossLevel);
  ASSERT_TRUE(saved->Save());
  auto loaded = LoadProfile(profileFolder("65_110_110") + "/profile.dat", &context);
  EXPECT_EQ(loaded->name, "Ann");
  EXPECT_EQ(loaded->tryb, 1);
  EXPECT_EQ(loaded->gameType, "NORMAL");
  EXPECT_EQ(loaded->actStageId_Picross, 2);
  EXPECT_EQ(loaded->actLevelId_Picross, 3);
  EXPECT_EQ(loaded->actLevelId_Fill, 1);
  EXPECT_EQ(loaded->trybFillEnd, 1);
  EXPECT_EQ(loaded->screenPicross, "STAGE-SCREEN");
  EXPECT_EQ(loaded->tool, 1);
  // Tips come back as the fixture's own tip pointers, not copies.
  EXPECT_EQ(loaded->lekcjeTutoriala, std::vector<TTipPtr>{tips.tips[1]});
  ASSERT_EQ(loaded->stagesPicross.size(), 2u);
  EXPECT_EQ(loaded->stagesPicross[0]->storyRead, 1);
  EXPECT_EQ(loaded->stagesPicross[0]->unlockShowed, 1);
  // Played and unlocked flags come back per stage and level as saved.
  EXPECT_EQ(loaded->QUEST_LevelPlayed(1, 2), 1);
  EXPECT_EQ(loaded->QUEST_LevelUnlocked(2, 1), 1);
  EXPECT_EQ(loaded->QUEST_StageFinished(1), 1);
  ASSERT_NE(loaded->QUEST_LevelRecords(1, 1), nullptr);
  EXPECT_EQ(loaded->QUEST_LevelRecords(1, 1)->bestTime, 75);
  EXPECT_EQ(loaded->QUEST_LevelRecords(1, 1)->bestMistakes, 2);
  EXPECT_EQ(loaded->QUEST_LevelRecords(1, 1)->bestScore, 640);
  EXPECT_EQ(loaded->QUEST_LevelRecords(1, 2), nullptr) << "played before records were kept";
  ASSERT_TRUE(loaded->levelPicross);
  EXPECT_EQ(loaded->levelPicross->rows, saved->levelPicross->rows);
  // No Fill level was saved, so none is loaded.
  EXPECT_EQ(loaded->levelFill, nullptr);
  // Saved again unchanged, the file is the same.
  const std::string first = read(profileFolder("65_110_110") + "/profile.dat");
  ASSERT_TRUE(loaded->Save());
  // A second save of the loaded profile must reproduce the first byte for byte, so reading loses
  // nothing that writing keeps.
  EXPECT_EQ(read(profileFolder("65_110_110") + "/profile.dat"), first);
}

TEST_F(ProfileFileTest, AFileFromBeforeRecordsLoadsWithoutRecordsAndIsSavedInTheNewForm) {
  const std::string folder = profileFolder("80_76_65_89_69_82");
  write(folder + "/profile.dat", kProfileBeforeRecords);
  auto loaded = LoadProfile(folder + "/profile.dat", &context);
  // The three-value form still counts as a whole load, not a recovery.
  EXPECT_EQ(loaded->howLoaded(), ProfileLoad::WHOLE);
  EXPECT_EQ(loaded->name, "PLAYER");
  EXPECT_EQ(loaded->QUEST_LevelPlayed(0, 1), 1);
  EXPECT_EQ(loaded->QUEST_LevelRecords(0, 1), nullptr);
  ASSERT_TRUE(loaded->Save());
  const std::string resaved = read(folder + "/profile.dat");
  // Resaving widens each old entry to six values, with -1 for the missing records.
  EXPECT_NE(resaved.find("\t\t\tlevel1 = 1, 1, 0, -1, -1, -1\n"), std::string::npos) << resaved;
  EXPECT_EQ(resaved.find("level1 = 1, 1, 0\n"), std::string::npos) << "no entry keeps the old form";

  // The lesson in progress (the second) won: its records are kept, the first lesson's stay none.
  loaded->QUEST_PutData(1);
  // A first record has nothing to beat, so no record is reported as better.
  EXPECT_FALSE(loaded->QUEST_RecordWin({42, 1, 300}).any()) << "first records better none";
  ASSERT_TRUE(loaded->Save());
  const std::string saved = read(folder + "/profile.dat");
  EXPECT_NE(saved.find("level1 = 1, 1, 0, -1, -1, -1\n"), std::string::npos) << saved;
  // The won level gets its records while the earlier level keeps its -1s.
  EXPECT_NE(saved.find("level2 = 2, 1, 0, 42, 1, 300\n"), std::string::npos) << saved;
}

TEST_F(ProfileFileTest, ALevelFileStaysWhenNoLevelIsInProgress) {
  auto profile = knownProfile();
  profile->levelPicross = LoadLevel(questtest::kPicrossLevel);
  ASSERT_TRUE(profile->Save());
  // Saving with no level in progress leaves the old level file, so loading finds it again.
  profile->levelPicross.reset();
  ASSERT_TRUE(profile->Save());
  EXPECT_TRUE(std::filesystem::exists(profileFolder("65_110_110") + "/levelPicross.lvl"));
  auto loaded = LoadProfile(profileFolder("65_110_110") + "/profile.dat", &context);
  EXPECT_TRUE(loaded->levelPicross);
}

TEST_F(ProfileFileTest, UnknownTipsAreDroppedOnLoading) {
  write(profileFolder("1") + "/profile.dat",
        "profile {\n\ttutorial {\n\t\ti = 3\n\t\ttip1 = \"gone\"\n\t\ttip2 = \"lesson-one\"\n\t\ttip3 = \"LESSON-TWO\"\n\t}\n}\n");
  auto loaded = LoadProfile(profileFolder("1") + "/profile.dat", &context);
  EXPECT_EQ(loaded->lekcjeTutoriala, std::vector<TTipPtr>{tips.tips[1]});
}

TEST_F(ProfileFileTest, ANewProfileDoesNotInheritTheFilesOfAnEarlierOneOfTheSameName) {
  auto earlier = knownProfile();
  earlier->levelPicross = LoadLevel(questtest::kPicrossLevel);
  ASSERT_TRUE(earlier->Save());
  // The earlier Ann was deleted (or renamed): her files stay. A new Ann starts empty.
  auto fresh = newProfile("Ann");
  // A new profile's first save moves an existing folder of its name aside instead of loading or
  // overwriting it.
  ASSERT_TRUE(fresh->Save());
  auto loaded = LoadProfile(profileFolder("65_110_110") + "/profile.dat", &context);
  EXPECT_EQ(loaded->levelPicross, nullptr);
  // The new profile saved no stages, so the load sees none of the earlier progress.
  EXPECT_TRUE(loaded->stagesPicross.empty());
  // The earlier files are kept aside, under a name no profile folder can have.
  EXPECT_EQ(read(profileFolder("65_110_110.old1") + "/profile.dat"), kKnownProfileDat);
  EXPECT_TRUE(std::filesystem::exists(profileFolder("65_110_110.old1") + "/levelPicross.lvl"));
  // The new profile's own next save stays in its folder.
  fresh->tool = 1;
  ASSERT_TRUE(fresh->Save());
  // Only a new profile's first save moves a folder aside; later saves stay in its own.
  EXPECT_FALSE(std::filesystem::exists(profileFolder("65_110_110.old2")));
}

TEST_F(ProfileFileTest, ALoadedProfileKeepsItsFolder) {
  ASSERT_TRUE(knownProfile()->Save());
  auto loaded = LoadProfile(profileFolder("65_110_110") + "/profile.dat", &context);
  ASSERT_TRUE(loaded->Save());
  // A profile read from its folder saves back there without moving it aside.
  EXPECT_FALSE(std::filesystem::exists(profileFolder("65_110_110.old1")));
}

TEST_F(ProfileFileTest, DamagedFilesLoadAsWhatTheGameCanPlay) {
  struct Case {
    const char* what;
    const char* data;  // inside "profile { data { ... } }"
    int tryb, tool;
    int stagePicross, levelPicross;
    const char* screenPicross;
  } cases[] = {
      {"no keys at all: zeros and Fill", "", 0, 0, 0, 0, ""},
      {"a mode that does not exist", "tryb = 7", 0, 0, 0, 0, ""},
      {"a tool that does not exist", "tryb = 1\ntool = 9", 1, 0, 0, 0, ""},
      {"numbers beyond any int", "tryb = 1e30\nactStageId_Picross = 1e30\nactLevelId_Picross = -1e30", 0, 0, 1, 1,
       "MAP-SCREEN"},
      {"a stage the catalogue lacks", "tryb = 1\nactStageId_Picross = 9\nactLevelId_Picross = 1", 1, 0, 1, 1,
       "MAP-SCREEN"},
      {"a level beyond its stage", "tryb = 1\nactStageId_Picross = 2\nactLevelId_Picross = 4", 1, 0, 1, 1,
       "MAP-SCREEN"},
      {"a tutorial level beyond the tutorial", "tryb = 1\nactLevelId_Picross = 4", 1, 0, 1, 1, "MAP-SCREEN"},
      {"a good position is kept", "tryb = 1\nactStageId_Picross = 2\nactLevelId_Picross = 3", 1, 0, 2, 3, ""},
      {"a resume screen no quest resumes on", "tryb = 1\nscreenPicross = \"END\"", 1, 0, 0, 0, ""},
      {"the game screen without a level in progress", "tryb = 1\nscreenPicross = \"MAIN-GAME\"", 1, 0, 0, 0, ""},
  };
  // Bad values fall back: an unknown mode or tool to 0, an impossible or unknown Picross position
  // to stage 1, level 1 on the map screen, and a resume screen that cannot apply to empty; a valid
  // position is kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rewrites the same file with only the given data block, so every other section is
    // missing.
    write(profileFolder("2") + "/profile.dat", std::string("profile {\ndata {\n") + c.data + "\n}\n}\n");
    auto loaded = LoadProfile(profileFolder("2") + "/profile.dat", &context);
    EXPECT_EQ(loaded->tryb, c.tryb);
    EXPECT_EQ(loaded->tool, c.tool);
    EXPECT_EQ(loaded->actStageId_Picross, c.stagePicross);
    EXPECT_EQ(loaded->actLevelId_Picross, c.levelPicross);
    EXPECT_EQ(loaded->screenPicross, c.screenPicross);
  }
}

TEST_F(ProfileFileTest, DamagedRecordsAndLevelsLoadWithoutHarm) {
  // Counts far beyond the file, a truncated file, and a level in progress of the wrong mode.
  write(profileFolder("3") + "/profile.dat",
        "profile {\nstagesPicross {\ni = 2000000000\nstage1 {\nid = 1\nlevels = 1e9\nlevel1 = 1, 1\n}\n}\n"
        "tutorial {\ni = 99999999\n}\n}\n");
  // A Fill level placed as the Picross level in progress must not load.
  write(profileFolder("3") + "/levelPicross.lvl", read(questtest::kFillLevel));
  // A level file cut off inside its data block.
  write(profileFolder("3") + "/levelFill.lvl", "level {\ndata {\ndims = 5, 5\ntryb = 0\n");
  auto loaded = LoadProfile(profileFolder("3") + "/profile.dat", &context);
  ASSERT_FALSE(loaded->stagesPicross.empty());
  // Huge declared counts must not build huge lists: at most 100 stages and 200 levels here.
  EXPECT_LE(loaded->stagesPicross.size(), 100u);
  EXPECT_LE(loaded->stagesPicross[0]->levels.size(), 200u);
  // A level entry with only two values leaves unlocked at 0.
  EXPECT_EQ(loaded->stagesPicross[0]->levels[0]->unlocked, 0);
  // A tip count far beyond the listed tips yields no tips.
  EXPECT_TRUE(loaded->lekcjeTutoriala.empty());
  // The wrong-mode and truncated level files both load as none.
  EXPECT_EQ(loaded->levelPicross, nullptr);
  EXPECT_EQ(loaded->levelFill, nullptr);

  // The first 300 bytes end inside the Picross stage list, after a complete data block.
  write(profileFolder("4") + "/profile.dat", std::string(kKnownProfileDat).substr(0, 300));
  loaded = LoadProfile(profileFolder("4") + "/profile.dat", &context);
  // The braces do not match: what came before the cut is kept, the records it cut off are not made up.
  EXPECT_EQ(loaded->howLoaded(), ProfileLoad::RECOVERED);
  EXPECT_EQ(loaded->name, "Ann");
  // The data block before the cut is read in full.
  EXPECT_EQ(loaded->actStageId_Picross, 2);
  EXPECT_TRUE(loaded->stagesPicross.empty());
}

// Found by the profile fuzz target: a name whose quotes span two lines was read with the line
// break, which the writer leaves out, so the saved profile came back with another name.
TEST_F(ProfileFileTest, ANameIsReadAsItWillBeWritten) {
  write(profileFolder("2") + "/profile.dat",
        "profile {\ndata {\nname = \"Ann\n  Lee\"\ngameType = \"NORM{AL}\"\ntryb = 1\n}\n}\n");
  auto loaded = LoadProfile(profileFolder("2") + "/profile.dat", &context);
  ASSERT_TRUE(loaded->Save());
  // The folder is looked up from the loaded profile's id, since it follows the name as read.
  auto again = LoadProfile(profileFolder(loaded->GetId()) + "/profile.dat", &context);
  EXPECT_EQ(again->name, loaded->name);
  EXPECT_EQ(again->gameType, loaded->gameType);
  // The line break is gone after reading, so saving cannot change the name.
  EXPECT_EQ(loaded->name.find('\n'), std::string::npos) << loaded->name;
}
