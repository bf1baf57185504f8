// Hints on the game screen: using a slot, aiming a Fill hint at a tile, and drawing the
// slots with the aiming strip.
#include <algorithm>

#include "core/globals.h"
#include "platform/input.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_events.h"
#include "puzzle/tile.h"
#include "resources/input_words.h"
#include "resources/mouse.h"

void TMainGame::flushClicks() {
  mouse.clear();
  input::flushMouse();
}

void TMainGame::_updateHintsOver() {
  if (!level) return;
  overHint = nullptr;
  for (const auto& slot : level->hints)
    if (slot->over()) overHint = slot;
  const bool fill = !picross();
  if (fill && picmaActionType == 1) {
    if ((overHint && mouse.leftPressed) || mouse.rightPressed) {
      if (lastPickedHint) lastPickedHint->Reuse();
      picmaActionType = 0;
      // The cancelling click must not go on to paint or cross the tile under it.
      flushClicks();
    }
    return;
  }
  if (fill && overHint && overHint->t == 1) overHint = nullptr;
  if (!overHint || !mouse.leftPressed || overHint->t == 1) return;
  useHint(overHint);
}

void TMainGame::useHint(const std::shared_ptr<THint>& slot) {
  slot->use(*level);
  lastPickedHint = slot;
  if (!picross()) picmaActionType = 1;
  else slot->Fly(*level);
}

void TMainGame::_updateGameTryb() {
  if (picmaActionType == 1) _updatePicmaHint();
}

void TMainGame::_updatePicmaHint() {
  if (!overTile) return;
  _updateHintParticles();
  if (!mouse.leftPressed) return;
  if (level->events) level->events->hintReleased();
  level->ResolvePicmaTiles(overTile->r - 1, overTile->c - 1, 3, 3);
  flushClicks();
  picmaActionType = 0;
}

// The 3 x 3 block the aimed hint would reveal sparkles.
void TMainGame::_updateHintParticles() {
  if (!overTile || !level) return;
  for (int r = overTile->r - 1; r <= overTile->r + 1; ++r)
    for (int c = overTile->c - 1; c <= overTile->c + 1; ++c)
      if (r >= 0 && c >= 0 && r < static_cast<int>(level->tile.size()) &&
          c < static_cast<int>(level->tile[r].size()))
        level->tile[r][c]->_updateHintParticles();
}

void TMainGame::_drawHints() {
  if (!level) return;
  for (const auto& slot : level->hints) {
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::setColor(255, 255, 255);
    gfx::setScale(1, 1);
    gfx::setRotation(0);
    gfx::setAlpha(alpha);
    slot->Draw(slot == overHint);
  }
}

void TMainGame::_drawHintInfo() {
  if (picmaActionType != 1) return;
  // Below a tutorial tip's text, never over it.
  const float top = std::max(20.0f, tutor ? tutor->textBottom() + 4 : 0.0f);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.5f);
  gfx::drawRect(0, top, 1024, 60);
  if (!hintFont) return;
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setFont(hintFont);
  gfx::drawText(saidForDevice(txtHintInfo), 419, top + 30, true, true);
}
