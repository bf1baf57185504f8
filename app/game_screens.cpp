/*
 * Allocates each screen object into its global pointer and registers it with the screen registry
 * under a name, in one fixed order. The quest's map and stage screens are made in the middle by
 * their own function. The objects are only constructed here; no setup is called.
 */
#include "app/game_screens.h"

#include "app/quest_screens.h"
#include "core/ekran.h"
#include "core/screens.h"
#include "menus/credits_screen.h"
#include "menus/editor_screen.h"
#include "menus/loading_screen.h"
#include "menus/main_menu.h"
#include "menus/more_games.h"
#include "menus/settings_screen.h"
#include "menus/shelf_screen.h"
#include "puzzle/main_game.h"
#include "quest/level_summary.h"
#include "quest/lose_screen.h"
#include "quest/map_screen.h"
#include "quest/pick_tryb.h"
#include "quest/pop_up.h"
#include "quest/quest_continue.h"
#include "quest/stage_screen.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"

namespace {
// The pointer is taken by reference, so the global itself holds the new object before it is
// registered.
template <class Screen>
void create(Screen*& object, const char* name) {
  object = new Screen();
  screens::registerScreen(name, object);
}
}  // namespace

void createScreens() {
  create(loadingScreen, "loadingScreen");
  create(mainGame, "mainGame");
  create(mainMenu, "mainMenu");
  create(moreGames, "moreGames");
  create(shelfScreen, "shelf");
  create(levelSummary, "levelSummary");
  create(loseScreen, "loseScreen");
  create(pickTryb, "pickTryb");
  create(popUp, "popUp");
  create(questContinue, "questContinue");
  createQuestMapScreens();
  create(settingsScreen, "options");
  create(credits, "credits");
  create(editorScreen, "editor");
  create(outro, "outro");
  create(intro, "intro");
}
