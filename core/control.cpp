#include "core/control.h"

#include "core/globals.h"
#include "menus/main_menu.h"
#include "puzzle/main_game.h"
#include "quest/profile_manager.h"
#include "platform/system.h"
#include "platform/trace.h"

std::vector<FlowEntry> flowTable() {
  return {
      {"MAIN-MENU", [] { return mainMenu->mainLoop(); }},
      {"MAIN-GAME", [] { return mainGame->mainloop(); }},
      {"NEW-GAME-PICROSS", [] { return profileManager->profile->QUEST_StartNewPicross(); }},
      {"NEW-GAME-FILL", [] { return profileManager->profile->QUEST_StartNewFill(); }},
      {"NEXT-LEVEL", [] { return profileManager->profile->QUEST_NextLevel(); }},
      {"RESTART-LEVEL", [] { return profileManager->profile->QUEST_RestartLevel(); }},
      // The intro is not made yet: a new quest goes straight to its first level.
      {"INTRO", [] { return std::string("MAIN-GAME"); }},
  };
}

bool runFlow(const std::vector<FlowEntry>& table, const std::string& start, std::string& where) {
  where = start;
  for (;;) {
    trace::event("flow", {{"where", where}});
    if (where == "END") return true;
    const FlowEntry* match = nullptr;
    for (const FlowEntry& entry : table) {
      if (entry.name == where) {
        match = &entry;
        break;
      }
    }
    if (!match) {
      // No screen produces such a name; testing it again would loop for ever.
      sys::messageBox("Unknown screen or action \"" + where + "\": the game has to stop.");
      return false;
    }
    where = match->action();
  }
}

bool TControl::mainLoop() { return runFlow(flowTable(), "MAIN-MENU", where); }
