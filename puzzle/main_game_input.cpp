// The keys and the pad on the game screen: the board input's pointer and commands turned
// into the same moves the mouse makes on the board and the side panel.
#include "core/globals.h"
#include "puzzle/color.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_profile.h"
#include "resources/mouse.h"

void TMainGame::_updateBoardInput() {
  if (!level || level->rows <= 0 || level->cols <= 0) return;
  const BoardCommands commands = boardInput.update(mouse, level->rows, level->cols, delta);
  _keepCursorInView();
  if (state == NORMAL) {
    if ((commands.switchTool || commands.shoulder != 0) && picross()) switchTool(1 - playProfile().tool);
    if (!picross()) {
      if (commands.shoulder != 0) stepColour(commands.shoulder);
      if (commands.colourKey >= 0) pickColor2(paintColour(commands.colourKey));
      if (commands.pickCross)
        for (const auto& colour : level->availableColors)
          if (colour->isCross()) pickColor2(colour);
    }
    if (commands.takeHint) takeHintByKey();
  }
  float x = 0, y = 0;
  if (tileCentre(boardInput.row(), boardInput.column(), x, y)) boardInput.drivePointer(mouse, x, y);
}

void TMainGame::switchTool(int tool) {
  if (tool == playProfile().tool) return;
  oldTool = static_cast<float>(playProfile().tool);
  playProfile().tool = tool;
}

std::shared_ptr<TColor> TMainGame::paintColour(int k) const {
  int seen = 0;
  for (const auto& colour : level->availableColors) {
    if (colour->isCross()) continue;
    if (seen++ == k) return colour;
  }
  return nullptr;
}

// The shoulders walk the palette as it is shown, the cross included.
void TMainGame::stepColour(int step) {
  const auto& palette = level->availableColors;
  if (palette.empty()) return;
  const int n = static_cast<int>(palette.size());
  int at = 0;
  for (int k = 0; k < n; ++k)
    if (palette[k] == pickedColor) at = k;
  pickColor2(palette[static_cast<std::size_t>(((at + step) % n + n) % n)]);
}

void TMainGame::takeHintByKey() {
  if (!picross() && picmaActionType == 1) return;  // already aimed: Space drops it
  for (const auto& slot : level->hints)
    if (slot->loaded()) {
      useHint(slot);
      if (!picross()) boardInput.showCursor();
      return;
    }
}
