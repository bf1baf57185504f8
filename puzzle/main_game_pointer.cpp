// The mouse on the game screen: hovering over tiles, clicks and drag lines, the Picross tools,
// the Fill palette and help button, and the hint slots, turned into the moves of play.
#include "core/globals.h"
#include "platform/input.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_events.h"
#include "puzzle/play_profile.h"
#include "puzzle/play_rules.h"
#include "puzzle/tile.h"
#include "resources/mouse.h"

namespace {
// Folds a missing colour into -1, which the range checks below reject.
int colourId(const std::shared_ptr<TColor>& colour) { return colour ? colour->id : -1; }
}  // namespace

// Empties both the shared mouse state and the platform's mouse input.
void TMainGame::flushClicks() {
  mouse.clear();
  input::flushMouse();
}

// Eases oldTool toward the current tool, hit-tests the two tool squares that lie side by side,
// switches on a left press, and leaves the tool in actionType for the tile code that runs later in
// the frame.
void TMainGame::_updateTools() {
  const float tool = static_cast<float>(playProfile().tool);
  oldTool = stepToward(oldTool, tool, 0.05f * delta);
  overTool = -1;
  const float x = static_cast<float>(toolsX), y = static_cast<float>(toolsY), w = static_cast<float>(toolsW);
  if (mouse.inRect(x, y, w, w)) overTool = 0;
  else if (mouse.inRect(x + w, y, w, w)) overTool = 1;
  if (overTool >= 0 && mouse.leftPressed) switchTool(overTool);
  actionType = playProfile().tool;
}

// Drops hover only when no button is held and the cursor has left the board frame, so a drag keeps
// its last tile. The picture wins once every td tile is uncovered, and play then stops for the
// frame.
void TMainGame::_updateTilesOverArizona() {
  if (!mouse.leftHolded && !mouse.rightHolded &&
      !mouse.inRect(lFrameX, lFrameY, lFrameW, lFrameH))
    aOverTile = nullptr;
  overClick = actionType == 1 ? 0 : 1;
  bool complete = true;
  for (auto& row : level->atiles)
    for (auto& t : row) {
      // Rows are visited in order, so the last tile reporting hover wins.
      if (t->update()) aOverTile = t;
      // Tiles with td unset do not count toward completion.
      if (t->td && !t->odkryte) complete = false;
    }
  if (complete) {
    WIN();
    return;
  }
  _updateArizonaTilePlay();
}

// Plays the finished drag line on release, or grows it while a button is held; single clicks are
// handled last either way.
void TMainGame::_updateArizonaTilePlay() {
  if (!mouse.leftHolded && !mouse.rightHolded) {
    // The whole line is played with the button that started it: holdedType 1 for left, 2 for
    // right.
    if (!overTiles.empty()) _playLine(overTiles, holdedType);
    holdedTile = nullptr;
    overTiles.clear();
    holdedType = 0;
  } else {
    _updateMouseHolded();
  }
  _updateArizonaStandardAction();
}

// Records which button drives the drag and rebuilds the line each frame from the anchor tile to
// the hovered one.
void TMainGame::_updateMouseHolded() {
  const bool left = mouse.leftHolded != 0, right = mouse.rightHolded != 0;
  // Examples: the left button held after a right drag began (holdedType 2), or both buttons at
  // once; the drag is dropped and the clicks are flushed.
  if ((left && holdedType == 2) || (right && holdedType == 1) || (left && right)) {
    flushClicks();
    aOverTile = nullptr;
    overTiles.clear();
    holdedTile = nullptr;
    return;
  }
  holdedType = left ? 1 : 2;
  overClick = left ? 1 : 0;
  // With no tile hovered this frame, the previous line stays as it was.
  if (aOverTile) {
    // The press's own frame already makes a line of one tile, so a click held for a single
    // frame is not lost between the click path (which needs no button held) and the drag path.
    if (!holdedTile) holdedTile = aOverTile;
    overTiles = GetTilesFromTo(*holdedTile, *aOverTile);
  }
  // Clearing hover keeps _updateArizonaStandardAction from acting while a button is held.
  aOverTile = nullptr;
}

// Left is button 1 and right is button 2; both presses in one frame would each act on the same
// tile.
void TMainGame::_updateArizonaStandardAction() {
  if (!aOverTile) return;
  TATile& tile = *aOverTile;
  if (mouse.leftPressed) _playTile(tile, 1);
  if (mouse.rightPressed) _playTile(tile, 2);
}

// Counts solution and painted tiles per colour, updates each tile's hover, and then, unless a hint
// is aimed, paints, checks completion and saves the buttons for edge detection on the next frame.
void TMainGame::_updateTilesOver() {
  overTile = nullptr;
  isWin = 1;
  oRow = oCol = -1;
  koloryOk = 1;
  colorsTiles.fill(0);
  colorsDone.fill(0);
  for (auto& row : level->tile)
    for (auto& t : row) {
      // A missing colour gives -1 and falls outside the 0 to 19 count slots.
      const int solution = colourId(t->color), painted = colourId(t->putColor);
      if (solution >= 0 && solution < 20) colorsTiles[solution] += 1;
      if (painted >= 0 && painted < 20) colorsDone[painted] += 1;
      // With both buttons up, every held flag is reset so the next stroke can reach each tile.
      if (!mouse.leftHolded && !mouse.rightHolded) t->holded = 0;
      if (t->update()) {
        overTile = t;
        oRow = t->r;
        oCol = t->c;
      }
      // A single tile not done keeps isWin at 0 for the frame.
      if (!t->isDone()) isWin = 0;
    }
  // koloryOk needs every colour id from 0 to 19 to have as many painted tiles as solution tiles.
  for (int k = 0; k < 20; ++k)
    if (colorsTiles[k] != colorsDone[k]) koloryOk = 0;
  // While a hint is aimed, the saved button flags stay unchanged, so the press that releases the
  // hint is not later seen as a new paint press.
  if (picmaActionType != 0) return;
  // No button held ends the history stroke, closing one press-and-drag.
  if (!mouse.leftHolded && !mouse.rightHolded) level->history.endStroke();
  _updateFillPainting();
  _checkFillDone();
  lastMouseLeftHolded = mouse.leftHolded;
  lastMouseRightHolded = mouse.rightHolded;
}

// Sets action on the first frame of each press from the hovered tile, then paints with the left
// button or crosses with the right, using that same action for the whole drag.
void TMainGame::_updateFillPainting() {
  if (!overTile) return;
  TTile& t = *overTile;
  const bool crossInHand = pickedColor && pickedColor->isCross();
  // A left press with the cross in hand tests whether the tile is crossed for lastColor; with a
  // colour, whether it has any painted colour.
  if (mouse.leftHolded && !lastMouseLeftHolded) {
    badTiles.clear();
    if (crossInHand) action = t.crossedOut(lastColor.get()) ? 0 : 1;
    else action = t.putColor ? 0 : 1;
  }
  // A right press always decides by the cross state for lastColor.
  if (mouse.rightHolded && !lastMouseRightHolded) {
    badTiles.clear();
    action = t.crossedOut(lastColor.get()) ? 0 : 1;
  }
  if (mouse.leftHolded) {
    badTiles.clear();
    if (mouse.rightHolded) {
      // Both buttons together cancel by clearing the mouse state.
      mouse.clear();
    } else if (pickedColor) {
      // _paintTile decides whether a numbered tile accepts this colour.
      _paintTile(t);
    }
  }
  if (mouse.rightHolded && pickedColor) {
    badTiles.clear();
    // _crossTile crosses for the colour in hand and keeps lastColor as it was.
    _crossTile(t);
  }
}

// Fades butA toward dButA with a step of 0.05 * delta and empties the bad-tile list whenever the
// help button is off.
void TMainGame::_updatePomButton() {
  if (dButA == 0) badTiles.clear();
  pomButtonOver = 0;
  butA = stepToward(butA, dButA, 0.05f * delta);
  if (dButA == 0 || !pomButton[0]) return;
  // Over the help button image, a left press lists the wrongly painted tiles.
  if (mouse.inRect(kHelpButtonX, kHelpButtonY, imgWidth(*pomButton[0]), imgHeight(*pomButton[0]))) {
    pomButtonOver = 1;
    if (mouse.leftPressed) ShowBadTiles();
  }
}

// Finds the palette frame under the cursor and picks it on a left press; this is skipped while a
// hint is aimed or no frame image is loaded.
void TMainGame::_updateColorsOver() {
  if (!level || picmaActionType != 0 || !frameImg) return;
  const float w = static_cast<float>(static_cast<int>(imgWidth(*frameImg)));
  const float h = static_cast<float>(static_cast<int>(imgHeight(*frameImg)));
  overColor = nullptr;
  for (int k = 0; k < static_cast<int>(level->availableColors.size()); ++k) {
    float x = 0, y = 0;
    paletteCentre(k, x, y);
    if (mouse.inRect(x - w / 2, y - h / 2, w, h)) overColor = level->availableColors[k];
  }
  if (overColor && mouse.leftPressed) pickColor2(overColor);
}

// Tracks the hovered hint slot. In Fill, an aimed hint is first offered for cancelling; otherwise
// a left press on a usable slot uses it.
void TMainGame::_updateHintsOver() {
  if (!level) return;
  overHint = nullptr;
  for (const auto& slot : level->hints)
    if (slot->over()) overHint = slot;
  const bool fill = !picross();
  // While a Fill hint is aimed, a left press on a slot or any right press cancels it and returns
  // the slot through Reuse; nothing else happens on this path that frame.
  if (fill && picmaActionType == 1) {
    if ((overHint && mouse.leftPressed) || mouse.rightPressed) {
      if (lastPickedHint) lastPickedHint->Reuse();
      picmaActionType = 0;
      // The cancelling click must not go on to paint or cross the tile under it.
      flushClicks();
    }
    return;
  }
  // In Fill, a slot with t == 1 cannot be hovered; in both modes such a slot is never used.
  if (fill && overHint && overHint->t == 1) overHint = nullptr;
  if (!overHint || !mouse.leftPressed || overHint->t == 1) return;
  useHint(overHint);
}

// Only an aimed hint (picmaActionType 1) has per-frame work here.
void TMainGame::_updateGameTryb() {
  if (picmaActionType == 1) _updatePicmaHint();
}

// While the hint is aimed, the block around the hovered tile sparkles. A left press releases the
// hint there, then flushes the press so it does not also paint.
void TMainGame::_updatePicmaHint() {
  if (!overTile) return;
  _updateHintParticles();
  if (!mouse.leftPressed) return;
  // The hovered tile is the centre of the 3 by 3 block that is resolved.
  _releaseAimedHint(*overTile);
  flushClicks();
  picmaActionType = 0;
}

// The 3 x 3 block the aimed hint would reveal sparkles.
void TMainGame::_updateHintParticles() {
  // Cells off the grid are skipped, so at corner tile (0, 0) only 4 of the 9 sparkle.
  if (!overTile || !level) return;
  for (int r = overTile->r - 1; r <= overTile->r + 1; ++r)
    for (int c = overTile->c - 1; c <= overTile->c + 1; ++c)
      if (r >= 0 && c >= 0 && r < static_cast<int>(level->tile.size()) &&
          c < static_cast<int>(level->tile[r].size()))
        level->tile[r][c]->_updateHintParticles();
}
