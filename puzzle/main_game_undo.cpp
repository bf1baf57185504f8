// Fill's undo and redo on the game screen: Ctrl+Z and Ctrl+Y, and the side panel's buttons.
// Picross has none: its mistakes are the rule.
#include "gui/gui.h"
#include "platform/input.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"

void TMainGame::_prepareUndo() {
  if (level) level->history.clear();
  if (!gui) return;
  const int shown = picross() ? 0 : 1;
  for (const char* name : {"undo", "redo"})
    if (TGuiObjectPtr button = gui->GetObject(name)) button->setState(shown, shown);
}

void TMainGame::CONTROL_UNDO() {
  if (!level || picross()) return;
  const bool ctrl = input::keyDown(input::KEY_CONTROL);
  const bool undo = (gui && gui->clickedItem("undo")) | (ctrl && input::keyHit('Z') > 0);
  const bool redo = (gui && gui->clickedItem("redo")) | (ctrl && input::keyHit('Y') > 0);
  if (state != NORMAL) return;
  if (undo) level->history.undo();
  if (redo) level->history.redo();
}
