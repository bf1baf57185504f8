#include "app/game_screens.h"

#include <vector>

#include "core/ekran.h"
#include "core/screens.h"
#include "menus/main_menu.h"
#include "puzzle/main_game.h"
#include "quest/level_summary.h"
#include "quest/lose_screen.h"
#include "quest/pick_tryb.h"
#include "quest/pop_up.h"
#include "quest/quest_continue.h"

namespace {
std::vector<TEkran*> created;

template <class Screen>
void create(Screen*& object, const char* name) {
  object = new Screen();
  screens::registerScreen(name, object);
  created.push_back(object);
}
}  // namespace

void createScreens() {
  create(mainGame, "mainGame");
  create(mainMenu, "mainMenu");
  create(levelSummary, "levelSummary");
  create(loseScreen, "loseScreen");
  create(pickTryb, "pickTryb");
  create(popUp, "popUp");
  create(questContinue, "questContinue");
}

void setupScreens() {
  for (TEkran* screen : created) screen->setup();
}
