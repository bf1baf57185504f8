// Writes the input scripts with which the game takes the screenshots of its AppStream
// description, each at 1024 x 768 (see the `screenshots` target):
//   quest.script    a new player's Picross quest: the tutorial, the map, stage 1's first level
//                   won and its summary (map.png, summary.png)
//   picross.script  PICROSS_LEVEL (run with --level), played by the bot about two-thirds of
//                   the way (picross.png)
//   fill.script     the same for FILL_LEVEL (fill.png)
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/fill_bot.h"
#include "bot/picross_bot.h"
#include "quest_plan.h"

namespace {

// The bot's moves up to about two-thirds of them, cut after a finished click or drag, so the
// picture is well under way and no button is held.
std::string partOf(const std::string& moves) {
  std::vector<std::string> lines;
  std::istringstream in(moves);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::size_t> releases;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("release ", 0) == 0) releases.push_back(i);
  if (releases.empty()) throw std::runtime_error("the bot made no move");
  const std::size_t end = releases[releases.size() * 2 / 3];
  std::string part;
  for (std::size_t i = 0; i <= end; ++i) part += lines[i] + "\n";
  return part;
}

std::string shot(const std::string& folder, const std::string& name, int settle) {
  return "frames " + std::to_string(settle) + "\nscreenshot " + folder + "/" + name + "\n";
}

void write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s DATA_ROOT SHOT_DIR PICROSS_LEVEL FILL_LEVEL\n", argv[0]);
    return 2;
  }
  const std::string dataRoot = argv[1], shots = argv[2], picrossLevel = argv[3], fillLevel = argv[4];
  try {
    QuestPlanner quest(dataRoot, QuestMode::Picross);
    quest.startNewPlayer(false);
    quest.playTutorial();
    std::string script = quest.takeRun().script + shot(shots, "map.png", 60);
    // The map's "play" opens stage 1; its story is put away by the first "play".
    script += "clickobj play\nwaitscreen stageScreen 600\nframes 40\nclickobj play\nframes 60\nclickobj play\n"
              "waitscreen mainGame 600\nframes 40\n";
    script += bot::winPicross(bot::readPicrossLevel(dataRoot + "/" + quest.catalogue().stages.at(0).at(0)), {}).script;
    script += "waitscreen levelSummary 1500\n" + shot(shots, "summary.png", 90);
    write(shots + "/quest.script", script);

    const bot::PicrossLevel picross = bot::readPicrossLevel(picrossLevel);
    write(shots + "/picross.script", "waitscreen mainGame\nframes 40\n" + partOf(bot::winPicross(picross, {}).script) +
                                         shot(shots, "picross.png", 30));

    const bot::FillLevel fill = bot::readFillLevel(fillLevel);
    write(shots + "/fill.script", "waitscreen mainGame\nframes " + std::to_string(bot::fillEntranceFrames(fill)) + "\n" +
                                      partOf(bot::winFill(fill, {}).script) + shot(shots, "fill.png", 30));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
