// Writes the input scripts of the board and progress review pictures, each at 1024 x 768
// (see the `review-screenshots` target):
//   fill.script     FILL_LEVEL (run with --level) two-thirds played (fill-board.png)
//   picross.script  PICROSS_LEVEL (run with --level) half played (picross-board.png)
//   quest.script    a new player's Picross quest: the tutorial, stage 1 whole, half of stage 2,
//                   then its stage screen (stage-half.png) and the map (map-half.png)
//   big-grid.script sun.non, a 40 x 40 puzzle file written beside it (run with --level), at the
//                   smallest tiles (big-grid-out.png), two sizes larger (big-grid-in.png) and
//                   dragged five tiles along (big-grid-panned.png)
#include <cstdio>
#include <exception>
#include <string>

#include "../e2e/big_grid_fixture.h"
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
    const bot::FillLevel fill = bot::readFillLevel(fillLevel);
    writeScript(shots + "/fill.script", "waitscreen mainGame\nframes " + std::to_string(bot::fillEntranceFrames(fill)) +
                                      "\n" + partOfMoves(bot::winFill(fill, {}).script, 2, 3) +
                                      shot(shots, "fill-board.png", 30));
    const bot::PicrossLevel picross = bot::readPicrossLevel(picrossLevel);
    // The mouse is left over the grid, so the hovered row and column show.
    writeScript(shots + "/picross.script", "waitscreen mainGame\nframes 40\n" +
                                         partOfMoves(bot::winPicross(picross, {}).script, 1, 2) +
                                         shot(shots, "picross-board.png", 30));

    QuestPlanner quest(dataRoot, QuestMode::Picross);
    quest.startNewPlayer(false);
    quest.playTutorial();
    quest.playStage(1);
    std::string script = quest.takeRun().script;
    const auto& stage2 = quest.catalogue().stages.at(1);
    script += "clickobj play\nwaitscreen stageScreen 600\nframes 40\nclickobj play\nframes 60\n";
    for (std::size_t i = 0; i < stage2.size() / 2; ++i) {
      script += "clickobj play\nwaitscreen mainGame 600\nframes 40\n";
      script += bot::winPicross(bot::readPicrossLevel(dataRoot + "/" + stage2[i]), {}).script;
      script += "waitscreen levelSummary 1500\nframes 60\nclickobj play\nwaitscreen stageScreen 600\n";
    }
    script += shot(shots, "stage-half.png", 60);
    script += "clickobj map\nwaitscreen mapScreen 600\n" + shot(shots, "map-half.png", 120);
    writeScript(shots + "/quest.script", script);

    writeScript(shots + "/sun.non", sunOverTheHillFile());
    writeScript(shots + "/big-grid.script",
                "waitscreen mainGame\nframes 40\nmove 420 384\n" + shot(shots, "big-grid-out.png", 5) +
                    "wheel 2\n" + shot(shots, "big-grid-in.png", 10) +
                    "press middle\nframes 2\nmove 220 184\nframes 3\nrelease middle\n" +
                    shot(shots, "big-grid-panned.png", 10));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
