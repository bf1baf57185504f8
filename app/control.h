#pragma once
// The flow between screens: each screen's loop returns the name of what runs next.

#include <functional>
#include <string>
#include <vector>

struct FlowEntry {
  std::string name;
  std::function<std::string()> action;  // its result becomes the next name
};

class TControl {
 public:
  std::string where;
  std::string first = "MAIN-MENU";  // where the flow starts

  // Runs from `first` until "END"; false when a name outside the table stopped it.
  bool mainLoop();
};

extern TControl* control;  // created at start-up

// The table of the game's screens and actions, in the order names are compared.
std::vector<FlowEntry> flowTable();
// Dispatches from `start` over `table` until "END"; writes each name to `where`.
bool runFlow(const std::vector<FlowEntry>& table, const std::string& start, std::string& where);
