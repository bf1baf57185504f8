#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

// The end of the quest: a player who wins the last level of the last stage sees the outro,
// the credits over it, then the main menu. A small data root whose Picross quest is one
// stage of one level (the first tutorial's diamond) keeps the way there short; the player's
// place is set in a profile the game itself wrote.

namespace {

namespace fs = std::filesystem;

const std::vector<std::pair<int, int>> kDiamond = {{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2},
                                                   {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {4, 2}};

// The shipped data root seen through links, with a Picross quest of a single stage.
std::string smallDataRoot(const GameFolder& folder) {
  const fs::path root = folder.path("root");
  fs::create_directories(root / "data");
  for (const auto& entry : fs::directory_iterator(NONARIA_DATA_ROOT))
    if (entry.path().filename() != "data") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(fs::path(NONARIA_DATA_ROOT) / "data"))
    if (entry.path().filename() != "stagesA.dat") {
      if (entry.is_directory()) fs::create_directory_symlink(entry.path(), root / "data" / entry.path().filename());
      else fs::create_symlink(entry.path(), root / "data" / entry.path().filename());
    }
  std::ofstream(root / "data" / "stagesA.dat") << "stages {\n\ti = 1\n\tstage1 {\n\t\tid = 1\n\t\tposition = 128, 606\n"
                                                  "\t\ttitleAddY = 24\n\t\timg = \"gfx/stages/marker1.png\"\n"
                                                  "\t\toverImg = \"gfx/stages/markerOver.png\"\n"
                                                  "\t\tpreview = \"gfx/stages/picross-1.jpg\"\n\t\tlevels = 1\n"
                                                  "\t\tlevel1 = \"data/levelSA/level-tutorial-1.lvl\"\n\t}\n}\n";
  return root.string();
}

std::vector<std::string> traceLines(const std::string& trace, const std::string& part) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

std::vector<std::string> screensShown(const std::string& trace) {
  std::vector<std::string> names;
  for (const std::string& line : traceLines(trace, "\"event\":\"screen\"")) {
    const std::size_t at = line.find("\"name\":\"") + 8;
    names.push_back(line.substr(at, line.find('"', at) - at));
  }
  return names;
}

// The one profile file under the per-user folder.
fs::path profileFile(const GameFolder& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder.path("xdg")))
    if (entry.path().filename() == "profile.dat") return entry.path();
  return {};
}

TEST(StoryOutroPlay, WinningTheLastLevelShowsTheOutroThenTheCreditsThenTheMenu) {
  GameFolder folder;
  const std::string root = smallDataRoot(folder);
  // A new Picross player, past the intro, leaves at the first tutorial level.
  const GameRun first = folder.play(
      "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj arizona\n"
      "waitscreen intro 120\nframes 30\nclick left 512 384\nwaitscreen mainGame 60\nframes 10\nclose\n",
      {"--data-root", root, "--window-size", "256x192"});
  ASSERT_EQ(first.status, 0) << first.err;
  const fs::path profile = profileFile(folder);
  ASSERT_FALSE(profile.empty()) << "the player was saved";

  // Now the player is at the quest's last (and only) level.
  std::ifstream in(profile);
  std::stringstream text;
  text << in.rdbuf();
  std::string edited = std::regex_replace(text.str(), std::regex("actStageId_Picross = \\d+"), "actStageId_Picross = 1");
  edited = std::regex_replace(edited, std::regex("screenPicross = \"[^\"]*\""), "screenPicross = \"MAIN-GAME\"");
  ASSERT_NE(edited, text.str());
  std::ofstream(profile, std::ios::trunc) << edited;

  std::ostringstream script;
  script << "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj arizona\n"
            "waitscreen questContinue\nframes 30\nclickobj resume\nwaitscreen mainGame 120\nframes 30\n";
  for (const auto& [r, c] : kDiamond) script << "tile " << r << " " << c << "\npress left\nframes 1\nrelease left\nframes 3\n";
  script << "waitscreen levelSummary 900\nframes 60\nclickobj play\nwaitscreen outro 200\n"
            "frames 300\nclick left 512 384\nwaitscreen credits 60\nframes 120\nclick left 512 384\n"
            "waitscreen mainMenu 120\nframes 10\n";
  const GameRun second = folder.play(script.str(), {"--data-root", root, "--window-size", "256x192"});
  ASSERT_EQ(second.status, 0) << second.err;
  const std::vector<std::string> shown = screensShown(second.trace);
  std::string joined;
  for (const std::string& s : shown) joined += s + " ";
  const auto at = [&](const std::string& name) { return std::find(shown.begin(), shown.end(), name) - shown.begin(); };
  const long outro = at("outro"), credits = at("credits"), mainGame = at("mainGame");
  ASSERT_LT(outro, static_cast<long>(shown.size())) << joined;
  EXPECT_LT(mainGame, outro) << joined;
  EXPECT_EQ(credits, outro + 1) << "the credits come straight after the outro: " << joined;
  EXPECT_EQ(shown.back(), "mainMenu") << joined;
  EXPECT_FALSE(traceLines(second.trace, "\"id\":\"outro\"").empty()) << "the outro's music";
  EXPECT_TRUE(traceLines(second.trace, "\"event\":\"message\"").empty()) << second.trace;
  EXPECT_TRUE(traceLines(first.trace, "\"event\":\"message\"").empty()) << first.trace;
}

}  // namespace
