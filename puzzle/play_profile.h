#pragma once
// The player's settings the game screen needs while no saved profiles exist: kept in
// memory for this run only, nothing is written.

#include <string>

struct TPlayProfile {
  int tryb = 1;  // follows the level being played
  int tool = 0;  // Picross tool: 0 hand, 1 hook
  std::string gameType = "NORMAL";  // Fill tiles take paint only under "NORMAL"
  std::string actScreen;
  void SetActScreen(const std::string& name) { actScreen = name; }
};

extern TPlayProfile playProfile;
