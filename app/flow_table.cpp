#include "app/control.h"
#include "menus/main_menu.h"
#include "puzzle/main_game.h"
#include "quest/map_screen.h"
#include "quest/profile_manager.h"
#include "quest/stage_screen.h"

// Each name a screen's loop can return, and what runs next. A screen's own results are
// listed here and nowhere else.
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
      {"MAP-SCREEN", [] { return mapScreen->mainloop(); }},
      {"STAGE-SCREEN",
       [] {
         TProfile* profile = profileManager ? profileManager->profile.get() : nullptr;
         return stageScreen->mainloop(profile ? profile->QUEST_GetActStage() : nullptr);
       }},
  };
}
