/*
 * Builds the table runFlow searches. Each entry pairs a name that a screen or quest action can
 * return with a lambda that runs what comes next and returns its result. The lambdas dereference
 * global screens and managers only when called, so each object must exist by the time the flow
 * reaches its name. Both END-OF-GAME and OUTRO run the outro.
 */
#include "app/control.h"
#include "app/editor_link.h"
#include "app/shelf_play.h"
#include "menus/main_menu.h"
#include "menus/more_games.h"
#include "menus/shelf_screen.h"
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
      {"MAIN-MENU", [] { return mainMenu->mainLoop(); }},
      {"MAIN-GAME", [] { return mainGame->mainloop(); }},
      {"NEW-GAME-PICROSS", [] { return profileManager->profile->QUEST_StartNewPicross(); }},
      {"NEW-GAME-FILL", [] { return profileManager->profile->QUEST_StartNewFill(); }},
      {"NEXT-LEVEL", [] { return profileManager->profile->QUEST_NextLevel(); }},
      {"RESTART-LEVEL", [] { return profileManager->profile->QUEST_RestartLevel(); }},
      {"MAP-SCREEN", [] { return mapScreen->mainloop(); }},
      {"MORE-GAMES", [] { return moreGames->mainLoop(); }},
      {"SHELF", [] { return shelfScreen->mainLoop(); }},
      {"SHELF-PLAY", [] { return playShelfPuzzle(); }},
      {"EDITOR", [] { return runEditorFromShelf(); }},
      {"STAGE-SCREEN",
       [] {
         // Unlike the other entries, this one copes with a missing manager or profile by running
         // the stage screen with a null stage.
         TProfile* profile = profileManager ? profileManager->profile.get() : nullptr;
         return stageScreen->mainloop(profile ? profile->QUEST_GetActStage() : nullptr);
       }},
      {"END-OF-GAME", [] { return outro->mainloop(); }},
      {"INTRO", [] { return intro->mainloop(); }},
      {"OUTRO", [] { return outro->mainloop(); }},
  };
}
