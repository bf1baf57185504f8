#include "app/control.h"
#include "menus/title_screen.h"
#include "puzzle/main_game.h"
#include "quest/map_screen.h"
#include "quest/profile_manager.h"
#include "quest/stage_screen.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"

// Each name a screen's loop can return, and what runs next. A screen's own results are
// listed here and nowhere else.
std::vector<FlowEntry> flowTable() {
  return {
      {"MAIN-MENU", [] { return titleScreen->mainloop(); }},
      {"MAIN-GAME", [] { return mainGame->mainloop(); }},
      {"MAP-SCREEN", [] { return mapScreen->mainloop(); }},
      {"STAGE-SCREEN",
       [] {
         TProfile* profile = profileManager ? profileManager->profile.get() : nullptr;
         return stageScreen->mainloop(profile ? profile->QUEST_GetActStage() : nullptr);
       }},
      {"END-OF-GAME", [] { return outro->mainloop(); }},
      {"INTRO", [] { return intro->mainloop(); }},
      {"OUTRO", [] { return outro->mainloop(); }},
  };
}
