// The profile list and its file "profiles.dat".
#include <filesystem>
#include <fstream>

#include "quest/profile_list.h"
#include "quest_fixture.h"
#include "resources/rcm_file.h"

using questtest::QuestTest;

// Fixture for list tests: `manager` reads and writes files under `context.profilesFolder`, and the
// tests also write and inspect those files directly.
class ProfileListTest : public QuestTest {
 protected:
  // Made from the address of the inherited context, so a second TProfileList made from &context,
  // as in the load-back test, sees what this one saved.
  TProfileList manager{&context};

  // Check gives its first profile this default name, and FirstStartHasNoProfileUntilCheck expects
  // exactly "PLAYER".
  ProfileListTest() { manager.txtPlayer = "PLAYER"; }

  // Overwrites the list file with raw text, opened in binary so no newline translation changes
  // what the loader gets. The damaged-list tests plant their lists this way.
  void writeList(const std::string& text) const {
    std::ofstream(profilesListPath(context.profilesFolder), std::ios::binary) << text;
  }
  // Names come out in list order, so a test checks order as well as membership.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const TProfilePtr& profile : manager.profiles) out.push_back(profile->name);
    return out;
  }
};

// isProfileFolderName accepts only runs of digits joined by single underscores, the shape GetId
// produces. Empty names, path parts, leading, trailing or doubled underscores, spaces and a suffix
// such as ".old1" all fail.
TEST(ProfileFolderName, OnlyWhatGetIdMakes) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {{"65_110_110", true}, {"7", true},     {"", false},    {"..", false}, {"65/110", false},
               {"_65", false},       {"65_", false},  {"65__1", false}, {"65 1", false}, {"65_110_110.old1", false}};
  for (const Case& c : cases) EXPECT_EQ(isProfileFolderName(c.name), c.ok) << c.name;
}

// With no list, loading gives no profiles and a null current one. Saving then writes no list file,
// Check creates exactly one default profile, and a second Check adds none.
TEST_F(ProfileListTest, FirstStartHasNoProfileUntilCheck) {
  manager.loadProfiles();
  EXPECT_TRUE(manager.profiles.empty());
  EXPECT_EQ(manager.profile, nullptr);
  manager.saveProfiles();  // nothing to write
  EXPECT_FALSE(std::filesystem::exists(profilesListPath(context.profilesFolder)));
  manager.Check();
  ASSERT_EQ(manager.profiles.size(), 1u);
  EXPECT_EQ(manager.profile->name, "PLAYER");
  manager.Check();
  EXPECT_EQ(manager.profiles.size(), 1u);
}

// BOB, the middle entry, is made current and given tryb 0. The reload therefore proves that the
// current choice and a per-profile field survive, not just the first entry.
TEST_F(ProfileListTest, SavedListLoadsBackWithTheCurrentProfile) {
  manager.CreateNewProfile("ANN");
  auto bob = manager.CreateNewProfile("BOB");
  bob->tryb = 0;
  manager.CreateNewProfile("CID");
  manager.profile = bob;
  manager.saveProfiles();

  TProfileList again(&context);
  again.loadProfiles();
  ASSERT_EQ(again.profiles.size(), 3u);
  EXPECT_EQ(again.profiles[2]->name, "CID");
  ASSERT_TRUE(again.profile);
  EXPECT_EQ(again.profile->name, "BOB");
  EXPECT_EQ(again.profile->tryb, 0);
}

// ANN and BOB are saved once. Each case then plants its own list and reloads with the same
// manager, and however the list is damaged, there must still be profiles and a current one.
TEST_F(ProfileListTest, DamagedListsStillGiveUsableProfiles) {
  manager.CreateNewProfile("ANN");
  manager.CreateNewProfile("BOB");
  manager.saveProfiles();
  struct Case {
    const char* what;
    std::string list;
    std::vector<std::string> names;
    const char* current;
  } cases[] = {
      {"the picked profile beyond the list", "profiles {\ni = 2\npickedProfile = 9\nprofile1 = \"65_78_78\"\nprofile2 = \"66_79_66\"\n}\n",
       {"ANN", "BOB"}, "ANN"},
      // The picked entry names its folder, wherever the doubled entry leaves it in the list.
      {"a folder listed twice", "profiles {\ni = 3\npickedProfile = 3\nprofile1 = \"66_79_66\"\nprofile2 = \"66_79_66\"\nprofile3 = \"65_78_78\"\n}\n",
       {"BOB", "ANN"}, "ANN"},
      // Entries that name no player's folder make the list be read again from the folders.
      {"a folder outside Profiles", "profiles {\ni = 2\npickedProfile = 2\nprofile1 = \"../..\"\nprofile2 = \"65_78_78\"\n}\n",
       {"ANN", "BOB"}, "ANN"},
      {"a folder that is not there", "profiles {\ni = 1\npickedProfile = 1\nprofile1 = \"12_34\"\n}\n", {"ANN", "BOB"}, "ANN"},
      {"a count beyond the limit", "profiles {\ni = 1e12\n}\n", {"ANN", "BOB"}, "ANN"},
      {"cut short", "profiles {\ni = 2\npickedProfile = 2\nprofile1 = \"66_79_66\"\nprofi", {"BOB", "ANN"}, "BOB"},
      {"junk", "\x01\x02\x03", {"ANN", "BOB"}, "ANN"},
  };
  // Cases run in order on one manager, each starting from its own planted list. SCOPED_TRACE names
  // the failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeList(c.list);
    manager.loadProfiles();
    EXPECT_EQ(names(), c.names);
    // This is an ASSERT because the next line dereferences the current profile.
    ASSERT_TRUE(manager.profile);
    EXPECT_EQ(manager.profile->name, c.current);
  }
}

// context.profiles is pointed at this manager before BOB's level starts. The test then expects
// every listed player's profile.dat and the list to exist, and serving nullptr afterwards clears
// the served play profile.
TEST_F(ProfileListTest, ALevelStartingSavesEveryPlayer) {
  context.profiles = &manager;
  manager.CreateNewProfile("ANN");
  auto bob = manager.CreateNewProfile("BOB");
  servePlayProfile(bob.get());
  playProfile().levelStarted();
  servePlayProfile(nullptr);
  EXPECT_TRUE(std::filesystem::exists(context.profilesFolder + "/65_78_78/profile.dat"));
  EXPECT_TRUE(std::filesystem::exists(context.profilesFolder + "/66_79_66/profile.dat"));
  EXPECT_TRUE(std::filesystem::exists(profilesListPath(context.profilesFolder)));
}

// The list is cut inside a quoted entry, yet ANN still loads, with one problem naming "list of
// players". The next save writes a readable list and keeps the cut text as profiles.dat.damaged,
// so a later load reports nothing.
TEST_F(ProfileListTest, ADamagedListIsKeptAsideAndThePlayerIsToldOnce) {
  manager.CreateNewProfile("ANN");
  manager.saveProfiles();
  const std::string list = profilesListPath(context.profilesFolder);
  writeList("profiles {\ni = 1\npickedProfile = 1\nprofile1 = \"65_78");
  manager.loadProfiles();
  EXPECT_EQ(names(), std::vector<std::string>{"ANN"});
  ASSERT_EQ(manager.loadProblems.size(), 1u);
  EXPECT_NE(manager.loadProblems[0].find("list of players"), std::string::npos);
  manager.saveProfiles();
  EXPECT_EQ(loadRCMFile(list)->_status, RcmStatus::READ);
  EXPECT_EQ(scratch.read("Profiles/profiles.dat.damaged"), "profiles {\ni = 1\npickedProfile = 1\nprofile1 = \"65_78");
  manager.loadProfiles();
  EXPECT_TRUE(manager.loadProblems.empty());
}

// The list file lost (never written, or deleted) while players' folders are there: they are
// the players, not a new one of the default name.
TEST_F(ProfileListTest, PlayersWithoutAListAreFoundInTheirFolders) {
  manager.CreateNewProfile("ANN");
  manager.CreateNewProfile("BOB");
  manager.saveProfiles();
  std::filesystem::remove(profilesListPath(context.profilesFolder));
  std::filesystem::create_directories(context.profilesFolder + "/65_78_78.old1");  // set aside: no player
  std::filesystem::create_directories(context.profilesFolder + "/67");            // no files: no player
  // With the list removed, the players come from their folders. "65_78_78.old1" fails
  // isProfileFolderName and the empty "67" has no files, so only ANN and BOB return, with one load
  // problem.
  manager.loadProfiles();
  EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "BOB"}));
  EXPECT_EQ(manager.loadProblems.size(), 1u);
}

// Nine players listed, the ninth current: it stays current, and the one left out of the list
// keeps its files and is named to the player.
TEST_F(ProfileListTest, APlayerBeyondTheLimitKeepsItsFilesAndIsNamed) {
  // A nine-entry list is built by hand, each entry being the GetId folder of a player saved with a
  // played record. The ninth entry is picked.
  std::string list = "profiles {\ni = 9\npickedProfile = 9\n";
  for (char letter = 'A'; letter <= 'I'; ++letter) {
    auto player = manager.CreateNewProfile(std::string(3, letter));
    player->QUEST_GetLevelData(1, 1)->played = 1;
    ASSERT_TRUE(player->Save());
    list += "profile" + std::to_string(letter - 'A' + 1) + " = \"" + player->GetId() + "\"\n";
  }
  writeList(list + "}\n");
  manager.loadProfiles();
  // Eight come back, and HHH, the eighth listed, is the one left out, because III is picked and
  // stays current.
  EXPECT_EQ(names(), (std::vector<std::string>{"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "III"}));
  ASSERT_TRUE(manager.profile);
  EXPECT_EQ(manager.profile->name, "III");
  ASSERT_EQ(manager.loadProblems.size(), 1u);
  // The single problem names the left-out player and its folder, 72_72_72 being GetId of "HHH" by
  // the same code-unit rule that turns "A" into 65.
  EXPECT_NE(manager.loadProblems[0].find("HHH"), std::string::npos) << manager.loadProblems[0];
  EXPECT_NE(manager.loadProblems[0].find("72_72_72"), std::string::npos) << manager.loadProblems[0];
  // Saving without HHH in the list neither deletes nor overwrites its file, and its played record
  // reads back as 1.
  manager.saveProfiles();
  EXPECT_TRUE(std::filesystem::exists(context.profilesFolder + "/72_72_72/profile.dat"));
  EXPECT_EQ(LoadProfile(context.profilesFolder + "/72_72_72/profile.dat", &context)->QUEST_LevelPlayed(1, 1), 1);
}

// A player whose file gives another player's name: neither player's folder is set aside nor
// shared, and each keeps its own records.
TEST_F(ProfileListTest, TwoPlayersNeverShareAFolder) {
  context.profiles = &manager;
  auto ann = manager.CreateNewProfile("ANN");
  ann->QUEST_GetLevelData(1, 1)->played = 1;
  manager.CreateNewProfile("BOB");
  manager.saveProfiles();
  // std::ios::trunc replaces BOB's file with one whose data names ANN.
  std::ofstream(context.profilesFolder + "/66_79_66/profile.dat", std::ios::trunc)
      << "profile {\n\tdata {\n\t\tname = \"ANN\"\n\t}\n}\n";
  manager.loadProfiles();
  EXPECT_EQ(names(), (std::vector<std::string>{"ANN", "BOB"}));
  manager.saveProfiles();
  // Nothing was set aside or merged: Profiles holds exactly the two player folders and the list,
  // and ANN's own record in her folder still shows level 1-1 played.
  EXPECT_EQ(scratch.names("Profiles"), (std::vector<std::string>{"65_78_78", "66_79_66", "profiles.dat"}));
  EXPECT_EQ(LoadProfile(context.profilesFolder + "/65_78_78/profile.dat", &context)->QUEST_LevelPlayed(1, 1), 1);
  // Renamed to a name whose folder another listed player holds, a player is not saved there.
  manager.profiles[1]->name = "ANN";
  // Save returns false and creates no folder for the renamed player.
  EXPECT_FALSE(manager.profiles[1]->Save());
  EXPECT_EQ(scratch.names("Profiles"), (std::vector<std::string>{"65_78_78", "66_79_66", "profiles.dat"}));
}
