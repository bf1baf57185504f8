#pragma once
// The authored stage list of one quest (content/levels/stages-*.txt):
//
//   stage 1
//     position 140 640                       map point of the stage marker
//     titleAddY 28                           title box below the marker
//     marker gfx/stages/marker.png gfx/stages/markerOver.png
//     preview gfx/stages/picross-1.jpg
//     level a01-heart                        a picture of the mode's folder, in play order
//
// Blank lines and lines starting with "#" are skipped.

#include <string>
#include <vector>

namespace levelc {

struct StageEntry {
  int id = 0;
  int x = 0, y = 0;
  int titleAddY = 0;
  std::string marker, markerOver, preview;
  std::vector<std::string> levels;  // picture names without extension
};

// Empty with `error` set (naming the line) when the text is not a stage list.
std::vector<StageEntry> parseStageList(const std::string& text, std::string& error);

// Why the stages cannot make a quest of these pictures (non-tutorial picture names of the
// mode's folder, in file-name order), or "" when they can.
std::string checkStageList(const std::vector<StageEntry>& stages, const std::vector<std::string>& pictures);

// The stage file of the game, keys and order as the catalogue reads them.
std::string stageFileText(const std::vector<StageEntry>& stages, const std::string& levelFolder);

}  // namespace levelc
