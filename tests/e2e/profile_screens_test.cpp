#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_run.h"

// The profile manager played by script from the settings of the main menu: a player typed in,
// renamed, another made and deleted; the files on disk follow, and a second run finds the
// same players.

namespace {

bool exists(const GameFolder& folder, const std::string& name) {
  return std::filesystem::exists(folder.path("xdg/Nonaria/Profiles/" + name));
}

// From the menu (once it has made the first player) to the profile manager.
const std::string kToManager =
    "waitscreen mainMenu\n"
    "frames 90\n"
    "clickobj settings\n"
    "waitscreen options\n"
    "frames 40\n"
    "clickobj profile\n"
    "waitscreen profileManager\n"
    "frames 40\n";

// Clears the name entry's proposal (at most 15 characters) and types `name`.
std::string retype(const std::string& name) {
  std::string s = "waitscreen profileName\nframes 40\n";
  for (int k = 0; k < 15; ++k) s += "key backspace\n";
  return s + "type " + name + "\nframes 2\n";
}

const std::string kQuitFromMenu =
    "waitscreen mainMenu 300\n"
    "frames 60\n"
    "clickobj x\n"
    "waitscreen popUp\n"
    "frames 20\n"
    "clickobj yes\n"
    "frames 90\n";

TEST(ProfileScreens, PlayersAreTypedRenamedAndDeletedAndTheFilesFollow) {
  GameFolder folder;
  const GameRun first = folder.play(kToManager +
                                    // new: "ann" is typed as ANN
                                    "clickobj new\n" + retype("ann") + "key enter\n"
                                    "waitscreen profileManager\nframes 40\n"
                                    // rename ANN (the current player) to BOB
                                    "clickobj rename\n" + retype("bob") + "clickobj ok\n"
                                    "waitscreen profileManager\nframes 40\n"
                                    // a third player, deleted again after the question
                                    "clickobj new\n" + retype("zed") + "key enter\n"
                                    "waitscreen profileManager\nframes 40\n"
                                    "clickobj delete\n"
                                    "waitscreen popUp\nframes 20\n"
                                    "clickobj yes\n"
                                    "waitscreen profileManager\nframes 40\n"
                                    // BOB, the second row, is picked again
                                    "click left 500 296\nframes 5\n"
                                    "clickobj ok\n"
                                    "waitscreen options\nframes 40\n"
                                    "clickobj ok\n" +
                                    kQuitFromMenu);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string list = folder.read("xdg/Nonaria/Profiles/profiles.dat");
  // PLAYER (made by the menu) and BOB; ZED is gone from the list, BOB is the current player.
  EXPECT_NE(list.find("i = 2\n"), std::string::npos) << list;
  EXPECT_NE(list.find("pickedProfile = 2\n"), std::string::npos) << list;
  EXPECT_NE(list.find("profile1 = \"80_76_65_89_69_82\""), std::string::npos) << list;
  EXPECT_NE(list.find("profile2 = \"66_79_66\""), std::string::npos) << list;
  EXPECT_NE(folder.read("xdg/Nonaria/Profiles/66_79_66/profile.dat").find("name = \"BOB\""), std::string::npos);
  // The old folder of a renamed player and the files of a deleted one stay on disk.
  EXPECT_TRUE(exists(folder, "65_78_78/profile.dat"));
  EXPECT_TRUE(exists(folder, "90_69_68/profile.dat"));

  // A second run finds both players and BOB still current: the menu makes no new player and
  // the list it saves on leaving is the same.
  const GameRun second = folder.play(kQuitFromMenu);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(folder.read("xdg/Nonaria/Profiles/profiles.dat"), list);
}

// The proposal PLAYER is selected: the letters typed replace it instead of following it.
TEST(ProfileScreens, ANewPlayerTypedOverTheProposalKeepsOnlyTheTypedName) {
  GameFolder folder;
  const GameRun run = folder.play(kToManager +
                                  "clickobj new\nwaitscreen profileName\nframes 40\ntype anna\nframes 2\nkey enter\n"
                                  "waitscreen profileManager\nframes 40\n"
                                  "clickobj ok\nwaitscreen options\nframes 40\nclickobj ok\n" +
                                  kQuitFromMenu);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string list = folder.read("xdg/Nonaria/Profiles/profiles.dat");
  EXPECT_NE(list.find("profile2 = \"65_78_78_65\""), std::string::npos) << list;
  EXPECT_NE(folder.read("xdg/Nonaria/Profiles/65_78_78_65/profile.dat").find("name = \"ANNA\""), std::string::npos);
}

TEST(ProfileScreens, TheFirstStartMakesTheDefaultPlayer) {
  GameFolder folder;
  const GameRun run = folder.play(kQuitFromMenu);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string list = folder.read("xdg/Nonaria/Profiles/profiles.dat");
  EXPECT_NE(list.find("i = 1\n"), std::string::npos) << list;
  EXPECT_NE(list.find("pickedProfile = 1\n"), std::string::npos) << list;
  EXPECT_NE(folder.read("xdg/Nonaria/Profiles/80_76_65_89_69_82/profile.dat").find("name = \"PLAYER\""),
            std::string::npos);
}

}  // namespace
