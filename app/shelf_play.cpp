/*
 * Plays puzzles from the shelf outside the quest, connects the shelf to its folders and records,
 * and imports puzzle files onto it. For each try, the game screen's events and play profile are
 * swapped for shelf versions and restored afterwards. A module-wide flag marks that a shelf puzzle
 * is running. The player's tool is copied in from the current profile and written back at the end.
 */
#include "app/shelf_play.h"

#include "app/editor_link.h"
#include "core/globals.h"
#include "menus/editor_screen.h"
#include "menus/main_menu.h"
#include "menus/shelf_screen.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_profile.h"
#include "puzzle/puzzle_file_level.h"
#include "puzzle/puzzle_pack.h"
#include "puzzle/shelf_import.h"
#include "quest/lose_screen.h"
#include "quest/profile_manager.h"

namespace {

// True only between the swap to the shelf's events and their restoration in playShelfPuzzle.
bool playing = false;

// A shelf puzzle is no step of the quest: the player's tool carries over, their quest's
// place does not change.
class TShelfPlayer : public TPlayProfile {};

// A win keeps its records and leads back to the shelf; a loss offers to play again.
class TShelfGameEvents : public TMainGameEvents {
 public:
  // Set when a loss is left rather than restarted, so the MAIN-MENU result that follows does not
  // send the player to the menu.
  bool leftAfterLoss = false;

  std::string levelWon() override {
    const TLevel& level = *mainGame->level;
    shelfScreen->recordWin(level.time, level.mistakes, level.tryb == 1);
    return "SHELF";
  }
  bool levelLost() override {
    if (loseScreen && loseScreen->mainLoop(mainGame) == TLoseScreen::RESTART) return true;
    leftAfterLoss = true;
    return false;
  }
};

TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

}  // namespace

void connectShelf() {
  if (!shelfScreen) return;
  shelfScreen->playerFolder = puzzlesFolder();
  shelfScreen->packFolder = dataPrefix + kPackFolder;
  shelfScreen->records.path = dataFolder + "/Data/shelf.dat";
  // Marks the shelf as present for the main menu.
  if (mainMenu) mainMenu->shelfExists = true;
  shelfScreen->newPuzzleShown = editorScreen != nullptr;
}

bool playingFromShelf() { return playing; }

std::string playShelfPuzzle() {
  // Copied, so retries use the same entry even if the shelf's choice changes.
  const shelf::ShelfFile file = shelfScreen->chosen;
  TShelfGameEvents events;
  TShelfPlayer player;
  if (TProfile* profile = currentProfile()) {
    player.tool = profile->tool;
    player.gameType = profile->gameType;
  }
  // Kept so it can be put back after each try.
  TMainGameEvents* questEvents = mainGame->events;
  if (loseScreen) loseScreen->setLeaveLabel(shelfScreen->backToShelfLabel());
  std::string next = "SHELF";
  for (;;) {
    // Read again for every try: a file that vanished or changed meanwhile is told, not played.
    if (files::kind(file.path) != files::Kind::FILE) {
      sys::messageBox(shelfScreen->vanishedMessage(file.name));
      break;
    }
    const PuzzleFileLevel made = loadPuzzleFileLevel(file.path);
    if (!made.level->unplayable.empty()) {
      sys::messageBox(shelfScreen->refusedMessage(file.name, made.level->unplayable));
      break;
    }
    playing = true;
    mainGame->events = &events;
    servePlayProfile(&player);
    mainGame->setLevel(made.level);
    mainGame->markedHard = made.judgement == nonogram::Judgement::NeedsSearch;
    const std::string result = mainGame->mainloop();
    mainGame->markedHard = false;
    mainGame->events = questEvents;
    // Restores a lookup rather than a fixed pointer, so it follows later changes of the current
    // profile.
    servePlayProfiles([]() -> TPlayProfile* { return currentProfile(); });
    playing = false;
    // A restart goes round again and re-reads the file; any other result ends the play.
    if (result == "RESTART-LEVEL") continue;
    if (result == "MAIN-MENU" && !events.leftAfterLoss) next = "MAIN-MENU";
    break;
  }
  if (loseScreen) loseScreen->setLeaveLabel("");
  if (TProfile* profile = currentProfile()) profile->tool = player.tool;
  return next;
}

void takeInPuzzleFile(const std::string& path) {
  if (!shelfScreen) return;
  const shelf::ImportResult taken = shelf::importPuzzleFile(path, puzzlesFolder());
  // On an import error, nothing gets the focus.
  if (!taken.error.empty()) {
    sys::messageBox("The puzzle could not be put on the shelf: " + taken.error + ".");
    return;
  }
  trace::event("shelf-import", {{"name", taken.name}});
  shelfScreen->focusName = taken.name;
}
