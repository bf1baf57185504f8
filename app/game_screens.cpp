#include "app/game_screens.h"

#include <vector>

#include "core/ekran.h"
#include "core/screens.h"
#include "menus/title_screen.h"
#include "puzzle/main_game.h"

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
  create(titleScreen, "titleScreen");
  create(mainGame, "mainGame");
}

void setupScreens() {
  for (TEkran* screen : created) screen->setup();
}
