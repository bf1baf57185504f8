// The profile list and its file "profiles.dat".
#include <filesystem>
#include <fstream>

#include "quest/profile_list.h"
#include "quest_fixture.h"

using questtest::QuestTest;

class ProfileListTest : public QuestTest {
 protected:
  TProfileList manager{&context};

  ProfileListTest() { manager.txtPlayer = "PLAYER"; }

  void writeList(const std::string& text) const {
    std::ofstream(profilesListPath(context.profilesFolder), std::ios::binary) << text;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const TProfilePtr& profile : manager.profiles) out.push_back(profile->name);
    return out;
  }
};

TEST(ProfileFolderName, OnlyWhatGetIdMakes) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {{"65_110_110", true}, {"7", true},     {"", false},    {"..", false}, {"65/110", false},
               {"_65", false},       {"65_", false},  {"65__1", false}, {"65 1", false}, {"65_110_110.old1", false}};
  for (const Case& c : cases) EXPECT_EQ(isProfileFolderName(c.name), c.ok) << c.name;
}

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
      {"a folder listed twice", "profiles {\ni = 3\npickedProfile = 3\nprofile1 = \"66_79_66\"\nprofile2 = \"66_79_66\"\nprofile3 = \"65_78_78\"\n}\n",
       {"BOB", "ANN"}, "BOB"},
      {"a folder outside Profiles", "profiles {\ni = 2\npickedProfile = 2\nprofile1 = \"../..\"\nprofile2 = \"65_78_78\"\n}\n",
       {"", "ANN"}, "ANN"},
      {"a folder without files", "profiles {\ni = 1\npickedProfile = 1\nprofile1 = \"12_34\"\n}\n", {""}, ""},
      {"a count beyond the limit", "profiles {\ni = 1e12\n}\n", std::vector<std::string>(1, ""), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeList(c.list);
    manager.loadProfiles();
    EXPECT_EQ(names(), c.names);
    ASSERT_TRUE(manager.profile);
    EXPECT_EQ(manager.profile->name, c.current);
  }
}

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
