// Fill play on the game screen: colour counts, the completion test with its help button,
// the wrongly painted tiles and the "show" help. Hovering, painting and crossing need the
// Fill tiles' own frame and paint operations, which the Fill tiles do not have yet.
#include "audio/global_snd.h"
#include "core/globals.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"
#include "resources/mouse.h"

namespace {
int colourId(const std::shared_ptr<TColor>& colour) { return colour ? colour->id : -1; }
}  // namespace

void TMainGame::_updateTilesOver() {
  overTile = nullptr;
  isWin = 1;
  oRow = oCol = -1;
  koloryOk = 1;
  colorsTiles.fill(0);
  colorsDone.fill(0);
  for (auto& row : level->tile)
    for (auto& t : row) {
      const int solution = colourId(t->color), painted = colourId(t->putColor);
      if (solution >= 0 && solution < 20) colorsTiles[solution] += 1;
      if (painted >= 0 && painted < 20) colorsDone[painted] += 1;
      if (!mouse.leftHolded && !mouse.rightHolded) t->holded = 0;
      if (!t->isDone()) isWin = 0;
    }
  for (int k = 0; k < 20; ++k)
    if (colorsTiles[k] != colorsDone[k]) koloryOk = 0;
  if (picmaActionType != 0) return;
  dButA = 0;
  if (isWin && koloryOk) WIN();
  else if (isWin) dButA = 1;
  lastMouseLeftHolded = mouse.leftHolded;
  lastMouseRightHolded = mouse.rightHolded;
}

// The palette (hover and picking) is added with the Fill palette.
void TMainGame::_updateColorsOver() {}

void TMainGame::_updatePomButton() {
  if (dButA == 0) badTiles.clear();
  pomButtonOver = 0;
  butA = stepToward(butA, dButA, 0.05f * delta);
  if (dButA == 0 || !pomButton[0]) return;
  if (mouse.inRect(850, 510, imgWidth(*pomButton[0]), imgHeight(*pomButton[0]))) {
    pomButtonOver = 1;
    if (mouse.leftPressed) ShowBadTiles();
  }
}

void TMainGame::ShowBadTiles() {
  badTiles.clear();
  for (auto& row : level->tile)
    for (auto& t : row)
      if (t->putColor && !t->color) badTiles.push_back(t);
}

void TMainGame::goShow() {
  if (!level || level->tryb != 0 || level->tile.empty() || level->tile[0].empty()) return;
  auto choose = [this](const std::shared_ptr<TTile>& t) {
    lastShowTile = t;
    if (globalSnd) globalSnd->playMySound("show-number");
  };
  const auto& topLeft = level->tile[0][0];
  if (!lastShowTile && !topLeft->isDone()) {
    lastShowTile = topLeft;
    if (topLeft->number) return;
  }
  std::vector<std::shared_ptr<TTile>> open;
  for (auto& row : level->tile)
    for (auto& t : row)
      if (t->number && !t->isDone()) open.push_back(t);
  bool chosen = false;
  bool afterLast = !lastShowTile;
  for (const auto& t : open) {
    if (afterLast) {
      choose(t);
      chosen = true;
      break;
    }
    if (t == lastShowTile) afterLast = true;
  }
  if (!chosen && !open.empty()) choose(open.front());
}

bool TMainGame::is6Done() const {
  if (!level || level->rows < 3 || level->cols < 2) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      if (!level->tile[r][c]->isDone()) return false;
  return true;
}

bool TMainGame::is9Done() const {
  if (!level || level->rows < 3 || level->cols < 3) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!level->tile[r][c]->isDone()) return false;
  return true;
}

void TMainGame::_prepareBeginNormal() {
  // The entrance animations fly the tiles in with the flying-tile effect; without it the
  // grid is simply in place.
  state = BEGIN;
}

void TMainGame::_prepareLevelNumbers() {
  if (level && level->tryb == 0) level->COUNT_UserPutColorNumber();
}
