// Fill play on the game screen: hovering, painting and crossing, colour counts, the
// completion test with its help button, the wrongly painted tiles, the "show" help and the
// entrance of the tiles.
#include "audio/global_snd.h"
#include "core/globals.h"
#include "puzzle/flying_tile.h"
#include "platform/system.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"
#include "resources/mouse.h"

namespace {
// Folds a missing colour into -1, so callers can range-check one integer instead of testing for
// null; a colour with id 7 gives 7.
int colourId(const std::shared_ptr<TColor>& colour) { return colour ? colour->id : -1; }
// True for an empty hand or for any colour whose id is at most 1; the painting code lets these go
// on any tile.
bool crossOrNone(const std::shared_ptr<TColor>& colour) { return !colour || colour->id <= 1; }
}  // namespace

// Runs each frame over every Fill tile. It rebuilds the per-colour counts of solution and painted
// tiles, lets each tile update and report hover, and then, unless a hint is being aimed, applies
// painting and tests for completion. The held-button flags saved at the end are what
// _updateFillPainting compares against on the next frame to spot a new press.
void TMainGame::_updateTilesOver() {
  overTile = nullptr;
  // isWin and koloryOk start true and are cleared by any tile not done or any colour whose two
  // counts differ.
  isWin = 1;
  oRow = oCol = -1;
  koloryOk = 1;
  // The counts are rebuilt from zero each frame; their 20 slots cover ids 0 to 19, and ids outside
  // that range are skipped rather than written out of bounds.
  colorsTiles.fill(0);
  colorsDone.fill(0);
  for (auto& row : level->tile)
    for (auto& t : row) {
      const int solution = colourId(t->color), painted = colourId(t->putColor);
      if (solution >= 0 && solution < 20) colorsTiles[solution] += 1;
      if (painted >= 0 && painted < 20) colorsDone[painted] += 1;
      // Once both buttons are up, every tile's held flag is cleared, so the next stroke can touch
      // each tile again.
      if (!mouse.leftHolded && !mouse.rightHolded) t->holded = 0;
      // When more than one tile reports hover, the last one in row order wins.
      if (t->update()) {
        overTile = t;
        oRow = t->r;
        oCol = t->c;
      }
      if (!t->isDone()) isWin = 0;
    }
  // Example: the solution has 4 tiles of id 3 and the player painted 5 with id 3; the counts
  // differ, so koloryOk is 0 even if every tile passes isDone.
  for (int k = 0; k < 20; ++k)
    if (colorsTiles[k] != colorsDone[k]) koloryOk = 0;
  // While a hint is aimed (picmaActionType nonzero), painting, the end of the stroke, the win test
  // and the saved button state all wait, so the last mouse flags keep their old values.
  if (picmaActionType != 0) return;
  // The history stroke ends whenever no button is held, so one press-and-drag forms a single
  // stroke.
  if (!mouse.leftHolded && !mouse.rightHolded) level->history.endStroke();
  _updateFillPainting();
  dButA = 0;
  // Every tile done with matching counts wins; done tiles with mismatched counts raise the help
  // button instead (dButA = 1), which _updatePomButton fades toward.
  if (isWin && koloryOk) WIN();
  else if (isWin) dButA = 1;
  lastMouseLeftHolded = mouse.leftHolded;
  lastMouseRightHolded = mouse.rightHolded;
}

// Applies the held buttons to the hovered tile. On the first frame of a press it fixes action from
// that tile: 1 when it is empty or not yet crossed, 0 otherwise. That value is then passed
// unchanged to each tile the drag reaches, so the whole stroke keeps one direction.
void TMainGame::_updateFillPainting() {
  if (!overTile) return;
  TTile& t = *overTile;
  const bool crossInHand = pickedColor && pickedColor->isCross();
  if (mouse.leftHolded && !lastMouseLeftHolded) {
    // Any new press hides the wrongly painted tiles listed by the help button.
    badTiles.clear();
    // With the cross in hand, the test is whether the tile is crossed for lastColor, the real
    // colour that pickColor2 kept.
    if (crossInHand) action = t.crossedOut(lastColor.get()) ? 0 : 1;
    else action = t.putColor ? 0 : 1;
  }
  if (mouse.rightHolded && !lastMouseRightHolded) {
    badTiles.clear();
    action = t.crossedOut(lastColor.get()) ? 0 : 1;
  }
  if (mouse.leftHolded) {
    badTiles.clear();
    // Both buttons held together clear the mouse state instead of painting.
    if (mouse.rightHolded) {
      mouse.clear();
    } else if (pickedColor) {
      // An empty hand, a colour id of 1 or less, or a tile without a number takes the colour and
      // recounts the numbers; otherwise a numbered tile takes only its own colour, with no
      // recount.
      if (crossOrNone(pickedColor) || !t.number) {
        t.putColorByUser2(pickedColor, action);
        t.holded = 1;
        level->COUNT_UserPutColorNumber();
      } else if (t.number == pickedColor) {
        t.putColorByUser2(pickedColor, action);
        t.holded = 1;
      }
    }
  }
  // The right button crosses for the colour in hand: lastColor is swapped to pickedColor only for
  // the call and restored afterwards, so the real colour kept for the cross survives.
  if (mouse.rightHolded && pickedColor) {
    badTiles.clear();
    const auto kept = lastColor;
    lastColor = pickedColor;
    t.putXByUser_RIGHTHOLDED(action);
    t.holded = 1;
    level->COUNT_UserPutColorNumber();
    lastColor = kept;
  }
}


// Moves butA toward dButA with a step of 0.05 * delta, so the fade follows frame time. While the
// button is off, the bad-tile list is emptied; while it is on and hovered, a left press fills the
// list.
void TMainGame::_updatePomButton() {
  if (dButA == 0) badTiles.clear();
  pomButtonOver = 0;
  butA = stepToward(butA, dButA, 0.05f * delta);
  if (dButA == 0 || !pomButton[0]) return;
  // The hit box has the button image's own size and sits at the fixed help-button position.
  if (mouse.inRect(kHelpButtonX, kHelpButtonY, imgWidth(*pomButton[0]), imgHeight(*pomButton[0]))) {
    pomButtonOver = 1;
    if (mouse.leftPressed) ShowBadTiles();
  }
}

// Replaces any earlier list with the tiles that carry a painted colour but have no solution
// colour.
void TMainGame::ShowBadTiles() {
  badTiles.clear();
  for (auto& row : level->tile)
    for (auto& t : row)
      if (t->putColor && !t->color) badTiles.push_back(t);
}

// Highlights one unfinished numbered tile per call and cycles through them in row order. Each call
// clears every highlight, then picks the tile after lastShowTile, wrapping to the first. It runs
// only for tryb 0 with a non-empty grid.
void TMainGame::goShow() {
  if (!level || level->tryb != 0 || level->tile.empty() || level->tile[0].empty()) return;
  for (auto& row : level->tile)
    for (auto& t : row) t->showMeAlpha = t->dShowMeAlpha = 0;
  auto choose = [this](const std::shared_ptr<TTile>& t) {
    lastShowTile = t;
    t->dShowMeAlpha = 1;
    if (globalSnd) globalSnd->playMySound("show-number");
  };
  const auto& topLeft = level->tile[0][0];
  // On the first call, an unfinished top-left tile becomes the anchor. If it has a number it is
  // highlighted without sound; if not, the search below cannot find it among the numbered tiles
  // and falls back to the first open one.
  if (!lastShowTile && !topLeft->isDone()) {
    lastShowTile = topLeft;
    if (topLeft->number) {
      topLeft->dShowMeAlpha = 1;
      return;
    }
  }
  std::vector<std::shared_ptr<TTile>> open;
  for (auto& row : level->tile)
    for (auto& t : row)
      if (t->number && !t->isDone()) open.push_back(t);
  // Example: open tiles A, B, C with lastShowTile B; A is skipped, B sets afterLast, and C is
  // chosen. With lastShowTile C, or a tile no longer open, the loop ends and A is chosen.
  bool afterLast = !lastShowTile;
  for (const auto& t : open) {
    if (afterLast) {
      choose(t);
      return;
    }
    if (t == lastShowTile) afterLast = true;
  }
  if (!open.empty()) choose(open.front());
}

// True only when the 3 by 2 block at the top left is done; a level with fewer than 3 rows or 2
// columns gives false.
bool TMainGame::is6Done() const {
  if (!level || level->rows < 3 || level->cols < 2) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      if (!level->tile[r][c]->isDone()) return false;
  return true;
}

// True only when the 3 by 3 block at the top left is done; a level smaller than 3 by 3 gives
// false.
bool TMainGame::is9Done() const {
  if (!level || level->rows < 3 || level->cols < 3) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!level->tile[r][c]->isDone()) return false;
  return true;
}

// Sets the BEGIN state and sends every tile to its place along one randomly chosen entrance.
// Values 1 to 4 pick fixed entrances, and any other value takes the default, which starts from
// below.
void TMainGame::_prepareBeginNormal() {
  state = BEGIN;
  const int variant = sys::rnd(1, 5);
  const float scale = level->scale;
  // Only variant 2 gives all tiles one shared delay of rows * cols * 3; a 10 by 10 level passes
  // 300 as flyTile's last argument.
  const int sharedDelay = variant == 2 ? level->rows * level->cols * 3 : 0;
  for (auto& row : level->tile)
    for (auto& t : row) {
      float startX = t->x, startY = t->y;
      switch (variant) {
        case 1:
          // Variant 1 starts each tile at its own place, so only its other arguments differ;
          // continue skips the shared call below.
          flyTile(t, startX, startY, t->x, t->y, t->x, t->y, 0, scale, 0, 1, 0, 720, 1000, 0);
          continue;
        // The other variants move the start 768 up or down or 1000 to either side; the tile then
        // flies back to its place.
        case 2: startY -= 768; break;
        case 3: startX -= 1000; break;
        case 4: startX += 1000; break;
        default: startY += 768; break;
      }
      flyTile(t, startX, startY, t->x, t->y, t->x, t->y, scale, scale, 1, 1, 0, 0, 1000, sharedDelay);
    }
}

// Recounts the numbers only for tryb 0 levels.
void TMainGame::_prepareLevelNumbers() {
  if (level && level->tryb == 0) level->COUNT_UserPutColorNumber();
}
