#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_run.h"
#include "quest/profile_list.h"
#include "resources/rcm_file.h"
#include "trace_reading.h"

// A player's folder damaged in each of the ways a disk, a kill or a hand can damage it, then a
// start of the game that picks the Picross quest again: the continue box must be offered, the
// quest resumed where the files still say, the player told when a file was damaged, and after
// quitting no progress record may be gone and the damaged file must be kept aside.

namespace {

namespace fs = std::filesystem;

const std::string kAnn = "65_78_78";
constexpr int kPlayed = 21;  // levels played: stages 1 and 2 whole, the first of stage 3

// ANN at Picross stage 3, level 2, in the middle of that level.
std::string annProfileDat(const std::string& name = "ANN") {
  std::string stages;
  for (int stage = 1; stage <= 3; ++stage) {
    const int levels = stage < 3 ? 10 : 2;
    stages += "\t\tstage" + std::to_string(stage) + " {\n\t\t\tid = " + std::to_string(stage) + "\n\t\t\tplayed = " +
              (stage < 3 ? "1" : "0") + "\n\t\t\tunlocked = 1\n\t\t\tlevels = " + std::to_string(levels) +
              "\n\t\t\tunlockShow = 1\n\t\t\tstoryRead = 1\n";
    for (int level = 1; level <= levels; ++level)
      stages += "\t\t\tlevel" + std::to_string(level) + " = " + std::to_string(level) + ", " +
                (stage < 3 || level == 1 ? "1" : "0") + ", 1\n";
    stages += "\t\t}\n\n";
  }
  return "profile {\n\n\tdata {\n\t\tname = \"" + name +
         "\"\n\t\ttryb = 1\n\t\tgameType = \"NORMAL\"\n\t\tactLevelId_Picross = 2\n\t\tactStageId_Picross = 3\n"
         "\t\tactLevelId_Fill = 0\n\t\tactStageId_Fill = 0\n\t\ttrybPicrossEnd = 0\n\t\ttrybFillEnd = 0\n"
         "\t\tscreenPicross = \"MAIN-GAME\"\n\t\tscreenFill = \"\"\n\t\ttool = 0\n\t}\n\n"
         "\tstagesPicross {\n\t\ti = 3\n" +
         stages + "\t}\n\n\tstagesFill {\n\t\ti = 0\n\t}\n\n\ttutorial {\n\t\ti = 0\n\t}\n\n}\n\n";
}

const std::string kList = "profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = \"" + kAnn + "\"\n}\n\n";

class Player {
 public:
  explicit Player(const GameFolder& game) : root_(game.path("xdg/Nonaria/Profiles")) {}
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }
  std::string ann(const std::string& file) const { return path(kAnn + "/" + file); }
  void write(const std::string& file, const std::string& bytes) const {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  void copyLevel(const std::string& level, const std::string& to) const {
    fs::remove_all(to);
    fs::copy_file(std::string(NONARIA_DATA_ROOT) + "/data/" + level, to);
  }
  // The player as the game leaves it after a save: the list, the profile, its backup and the
  // level in progress.
  void lay() const {
    write(path("profiles.dat"), kList);
    write(ann("profile.dat"), annProfileDat());
    write(ann("profile.dat.bak"), annProfileDat());
    copyLevel("levelSA/a022-turtle.lvl", ann("levelPicross.lvl"));
  }

 private:
  std::string root_;
};

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int levelsPlayed(const std::string& profileDat) {
  auto loaded = loadRCMFile(profileDat);
  int played = 0;
  for (int stage = 1; stage <= 3; ++stage)
    for (int level = 1; level <= 10; ++level)
      played += loaded->getFloat("profile::stagesPicross::stage" + std::to_string(stage) + "::level" + std::to_string(level), 1) == 1;
  return played;
}

// The message boxes that tell the player about damaged saves.
std::vector<std::string> damageNotices(const std::string& trace) {
  std::vector<std::string> notices;
  for (const std::string& line : linesWith(trace, "\"event\":\"message\""))
    if (contains(line, "saved progress of ANN") || contains(line, "list of players")) notices.push_back(line);
  return notices;
}

TEST(DamagedSaves, EachDamageStillResumesTheQuestAndLosesNoRecord) {
  struct Case {
    const char* what;
    std::function<void(const Player&)> damage;
    const char* resumesOn;     // the screen after "resume"
    bool told;                 // a message box at start-up
    const char* keptAside;     // the damaged file's copy, under Profiles/
    bool recordsKept = true;
  } cases[] = {
      {"the level in progress deleted", [](const Player& p) { fs::remove(p.ann("levelPicross.lvl")); }, "mapScreen", false, ""},
      {"the level in progress a folder",
       [](const Player& p) {
         fs::remove(p.ann("levelPicross.lvl"));
         fs::create_directory(p.ann("levelPicross.lvl"));
       },
       "mapScreen", false, ""},
      {"the level in progress of the other mode", [](const Player& p) { p.copyLevel("levels/l-tutorial1.lvl", p.ann("levelPicross.lvl")); },
       "mapScreen", false, ""},
      {"the level in progress of another size", [](const Player& p) { p.copyLevel("levelSA/a012-star.lvl", p.ann("levelPicross.lvl")); },
       "mapScreen", false, ""},
      {"profile.dat cut by three bytes",
       [](const Player& p) { p.write(p.ann("profile.dat"), annProfileDat().substr(0, annProfileDat().size() - 3)); }, "mainGame", true,
       "65_78_78/profile.dat.damaged"},
      {"profile.dat replaced by junk",
       [](const Player& p) { p.write(p.ann("profile.dat"), std::string(3000, '\xff') + "{"); }, "mainGame", true,
       "65_78_78/profile.dat.damaged"},
      {"profile.dat and its backup junk: the level is kept, the position is not",
       [](const Player& p) {
         p.write(p.ann("profile.dat"), "{{{{");
         p.write(p.ann("profile.dat.bak"), "\"");
       },
       "mapScreen", true, "65_78_78/profile.dat.damaged", false},
      {"profiles.dat cut", [](const Player& p) { p.write(p.path("profiles.dat"), kList.substr(0, 30)); }, "mainGame", true,
       "profiles.dat.damaged"},
      {"profiles.dat naming a folder that is gone",
       [](const Player& p) { p.write(p.path("profiles.dat"), "profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = \"66_79_66\"\n}\n"); },
       "mainGame", true, ""},
      {"the records twice, the first copy empty",
       [](const Player& p) {
         std::string text = annProfileDat();
         text.insert(text.find("\tstagesPicross"), "\tstagesPicross {\n\t\ti = 0\n\t}\n\n");
         p.write(p.ann("profile.dat"), text);
       },
       "mainGame", false, ""},
      {"a name too long for any folder",
       [](const Player& p) { p.write(p.ann("profile.dat"), annProfileDat(std::string(10000, 'A'))); }, "mainGame", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder game;
    Player player(game);
    player.lay();
    c.damage(player);
    const std::string damaged = c.keptAside[0] ? bytesOf(player.path(c.keptAside == std::string("profiles.dat.damaged")
                                                                          ? "profiles.dat"
                                                                          : kAnn + "/profile.dat"))
                                              : "";
    const GameRun run = game.play(kToMainMenu + kResumePicrossQuest + "waitscreen " + c.resumesOn + " 600\nframes 20\n",
                                  {"--window-size", "256x192"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto screens = screensShown(run.trace);
    EXPECT_TRUE(inOrder(screens, {"mainMenu", "pickTryb", "questContinue", c.resumesOn})) << joined(screens);
    EXPECT_FALSE(contains(run.trace, "\"name\":\"intro\"")) << joined(screens);
    EXPECT_EQ(damageNotices(run.trace).size(), c.told ? 1u : 0u) << run.trace;

    // After quitting: the player is still ANN in her folder, the list names it, nothing was
    // written into the profiles folder itself, and the damaged file is kept as it was.
    EXPECT_EQ(loadRCMFile(player.path("profiles.dat"))->getString("profiles::profile1"), kAnn);
    EXPECT_EQ(loadRCMFile(player.ann("profile.dat"))->getString("profile::data::name"), "ANN");
    EXPECT_FALSE(fs::exists(player.path("profile.dat")));
    EXPECT_FALSE(fs::exists(player.path("levelPicross.lvl")));
    if (c.keptAside[0]) {
      EXPECT_EQ(bytesOf(player.path(c.keptAside)), damaged);
    }
    if (c.recordsKept) {
      EXPECT_EQ(levelsPlayed(player.ann("profile.dat")), kPlayed);
      EXPECT_EQ(loadRCMFile(player.ann("profile.dat"))->getFloat("profile::data::actStageId_Picross"), 3);
    }
  }
}

}  // namespace
