// The game screen's loop: each frame's update in order, the pause and its answers, and the
// cheat keys.
#include "puzzle/main_game.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/input_script.h"
#include "core/screens.h"
#include "effects/flying_rock.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/flying_hint.h"
#include "puzzle/flying_tile.h"
#include "puzzle/level.h"
#include "puzzle/play_profile.h"

#include <functional>

// Nothing in this file assigns this pointer.
TMainGame* mainGame = nullptr;

namespace {
// Returned by playProfile whenever no profile is served, so callers always get a reference and
// never a null.
TPlayProfile standInProfile;
// Empty until servePlayProfile or servePlayProfiles sets it.
std::function<TPlayProfile*()> servedProfile;
}  // namespace

TPlayProfile& playProfile() {
  TPlayProfile* served = servedProfile ? servedProfile() : nullptr;
  return served ? *served : standInProfile;
}
void servePlayProfile(TPlayProfile* profile) {
  servedProfile = profile ? std::function<TPlayProfile*()>([profile] { return profile; }) : nullptr;
}
void servePlayProfiles(std::function<TPlayProfile*()> current) { servedProfile = std::move(current); }

// Without a level this is false, so callers take their Fill branches.
bool TMainGame::picross() const { return level && level->tryb == 1; }

// ---------------------------------------------------------------- the loop

std::string TMainGame::mainloop() {
  // With no level the loop never runs and the screen answers "MAIN-MENU".
  if (!level) return "MAIN-MENU";
  prepare();
  screens::Visit visit(id, this);
  // The input script finds tile centres through this screen only while the loop runs; the locator
  // is cleared right after it.
  script::setTileLocator([this](int r, int c, float& x, float& y) { return tileCentre(r, c, x, y); });
  for (;;) {
    runFrame();
    CONTROL_KEYBOARD();
    CONTROL_GUI();
    // The go methods set dFade to 1, which starts the fade-out. The loop ends once fade has
    // reached 1 in that direction, or when _exit is set.
    if ((fade == 1 && dFade == 1) || _exit) break;
  }
  script::setTileLocator(nullptr);
  if (tutor) tutor->gameLoopEnded();
  // Mistakes and pick-ups still in flight belong to the level that has just ended.
  if (wynik == "NEXT-LEVEL" || wynik == "RESTART-LEVEL") {
    flyingRocks.clear();
    flyingAddHints.clear();
  }
  return wynik;
}

void TMainGame::update() {
  // The view is updated before the board input, and the tutorial after it, so each step sees this
  // frame's results of the step before it. The fade comes last.
  updateCommon();
  _updateView();
  _updateBoardInput();
  if (tutor) tutor->UpdateTutorial(*this);
  _updateState();
  _updateAlpha();
  updateFlyingTiles();
  updateFlyingRocks();
  updateFlyingHints();
  updateFlyingAddHints();
  _updateGui();
  _updateFrame();
  // The help button exists only in Fill.
  if (!picross()) _updatePomButton();
  _updateFade();
}

// ---------------------------------------------------------------- controls

void TMainGame::CONTROL_GUI() {
  if (!gui) return;
  if (gui->clickedItem("pause")) goMenu();
  if (gui->clickedItem("show")) goShow();
  CONTROL_UNDO();
}

void TMainGame::goMenu() {
  // With no pause listener the choice is empty. That choice, like any answer not matched below,
  // leaves play going on.
  const std::string choice = pauseListener ? pauseListener->gamePaused(*this) : std::string();
  if (choice == "MAIN-MENU") goMainMenu();
  else if (choice == "RESTART") goRestart();
  else if (choice == "MAP-SCREEN") goMapScreen();
}

void TMainGame::goMainMenu() {
  // The answer is returned by mainloop once the fade-out started here is complete.
  wynik = "MAIN-MENU";
  dFade = 1;
}

void TMainGame::goRestart() {
  wynik = "RESTART-LEVEL";
  dFade = 1;
}

void TMainGame::goMapScreen() {
  wynik = "MAP-SCREEN";
  dFade = 1;
}

void TMainGame::CONTROL_KEYBOARD() {
  // Cheat keys act only when cheats are enabled and a level is loaded.
  if (!cheatsEnabled || !level) return;
  // Maps a 1-based F-key number onto the codes that follow KEY_F1, so fKey(7) is KEY_F1 + 6.
  auto fKey = [](int n) { return input::KEY_F1 + n - 1; };
  auto reposition = [this] {
    if (picross()) level->COUNT_Position_Arizona();
    else level->COUNT_Position();
  };
  // The developers' keys keep clear of every key that plays.
  if (input::keyDown(fKey(7))) {
    // keyDown repeats every frame the key is held, so scale moves by 0.01 per frame. Dimensions
    // are recomputed before the repositioning, which relies on them.
    level->scale += 0.01f;
    level->COUNT_Dims();
    reposition();
  }
  if (input::keyDown(fKey(6))) {
    level->scale -= 0.01f;
    level->COUNT_Dims();
    reposition();
  }
  // The comma operator keeps both the move and the repositioning under the if.
  if (input::keyDown('J')) level->x -= 3, reposition();
  if (input::keyDown('L')) level->x += 3, reposition();
  if (input::keyDown('I')) level->y -= 3, reposition();
  if (input::keyDown('K')) level->y += 3, reposition();
  // keyHit acts once per press, not once per held frame.
  if (input::keyHit(fKey(5)) > 0) AddHintPower();
  // The win cheat works only in NORMAL, so it cannot fire during the start or while a win is
  // already playing.
  if (input::keyHit(fKey(3)) > 0 && state == NORMAL) WIN_CHEAT();
}
