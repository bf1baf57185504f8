#pragma once
// The tutorial's tips as "data/tutorial.dat" lists them: which level of which mode shows them,
// what they switch on and off, and what ends them.

#include <string>
#include <vector>

namespace bot {

struct TutorialTip {
  std::string id;
  std::vector<std::string> actions;     // "TURN-OFF ALL", "TURN-ON-WITH-LIGHT 2 0", ...
  std::vector<std::string> eraseConds;  // "MOUSE", "ROW-CLEAR 2", "CLEARED 0 1", "LEVEL-FINISHED", ...
};

// The tips of tutorial level `level` of the mode (1 Picross, 0 Fill), in the file's order,
// which is the order they follow one another. Throws std::runtime_error for an unreadable file.
std::vector<TutorialTip> tipsForLevel(const std::string& tutorialFile, int tryb, int level);

}  // namespace bot
