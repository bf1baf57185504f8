// Writes the input scripts with which the game takes the screenshots of its AppStream
// description, each at 1024 x 768 (see the `screenshots` target):
//   quest.script    a new player's Picross quest: the tutorial, the map, stage 1's first level
//                   won and its summary (map.png, summary.png)
//   picross.script  PICROSS_LEVEL (run with --level), played by the bot about two-thirds of
//                   the way (picross.png)
//   fill.script     the same for FILL_LEVEL (fill.png)
#include <cstdio>
#include <exception>
#include <string>

#include "bot/fill_bot.h"
#include "bot/picross_bot.h"
#include "quest_plan.h"
#include "script_parts.h"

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
    writeScript(shots + "/quest.script", script);

    const bot::PicrossLevel picross = bot::readPicrossLevel(picrossLevel);
    writeScript(shots + "/picross.script", "waitscreen mainGame\nframes 40\n" + partOfMoves(bot::winPicross(picross, {}).script, 2, 3) +
                                         shot(shots, "picross.png", 30));

    const bot::FillLevel fill = bot::readFillLevel(fillLevel);
    writeScript(shots + "/fill.script", "waitscreen mainGame\nframes " + std::to_string(bot::fillEntranceFrames(fill)) + "\n" +
                                      partOfMoves(bot::winFill(fill, {}).script, 2, 3) + shot(shots, "fill.png", 30));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
