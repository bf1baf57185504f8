#include "app/control.h"
#include "menus/title_screen.h"
#include "puzzle/main_game.h"

// Each name a screen's loop can return, and what runs next. A screen's own results are
// listed here and nowhere else.
std::vector<FlowEntry> flowTable() {
  return {
      {"MAIN-MENU", [] { return titleScreen->mainloop(); }},
      {"MAIN-GAME", [] { return mainGame->mainloop(); }},
  };
}
