// What the moves of play do to the level, in both modes: uncovering and breaking, mistakes and
// losing, the colour in hand, hints, the help of Fill, and the tests of a picture done.
#include "audio/global_snd.h"
#include "core/globals.h"
#include "platform/trace.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/numbers.h"
#include "puzzle/play_events.h"
#include "puzzle/play_rules.h"
#include "puzzle/tile.h"

namespace {
// The delay between successive tiles of a played line: three closed tiles start at 0, 75 and 150
// ms.
constexpr int kDragStaggerMs = 75;

// Sends a "tile" trace event with the row, the column and the move.
void traceTileMove(const TATile& tile, const char* move) {
  trace::event("tile", {{"row", static_cast<long long>(tile.r)}, {"column", static_cast<long long>(tile.c)}, {"move", move}});
}
// True for an empty hand or any colour id at most 1.
bool crossOrNone(const std::shared_ptr<TColor>& colour) { return !colour || colour->id <= 1; }
}  // namespace

// countMistake is given the count, the maximum and the lost flag, and its verdict decides what
// follows: IGNORED returns at once, and any other result is traced.
void TMainGame::AddMistake() {
  if (!level) return;
  // Rocks still in flight when the level is lost land for nothing.
  const MistakeEffect effect = countMistake(level->mistakes, level->COUNT_MaxMistakes(), lost);
  if (effect == MistakeEffect::IGNORED) return;
  trace::event("mistake", {{"mistakes", static_cast<long long>(level->mistakes)}});
  // The loss comes with the mistake that brings it, so that a rock landing in the same frame
  // is not counted after it.
  if (effect == MistakeEffect::LOSES && state == NORMAL && picross()) LOSE();
}

// Does nothing without a level.
void TMainGame::AddHintPower() {
  if (level) level->AddHintPower();
}

// Loses only when the mistakes exceed the maximum: with a maximum of 3, the fourth mistake loses.
void TMainGame::_updateLoseArizona() {
  if (level->mistakes > level->COUNT_MaxMistakes()) LOSE();
}

// Updates every clue number even after one returns false, and wins when each update returns true.
void TMainGame::_updateNumbers() {
  bool allGone = true;
  for (auto& row : level->numberRows)
    for (auto& n : row->list)
      if (!n->update()) allGone = false;
  for (auto& col : level->numberCols)
    for (auto& n : col->list)
      if (!n->update()) allGone = false;
  if (allGone) WIN();
}

// Keeps the lineFromTo cells that lie on the grid, in the order given.
std::vector<std::shared_ptr<TATile>> TMainGame::GetTilesFromTo(const TATile& a, const TATile& b) const {
  std::vector<std::shared_ptr<TATile>> line;
  for (const GridCell& cell : lineFromTo({a.r, a.c}, {b.r, b.c}))
    if (cell.r >= 0 && cell.r < level->rows && cell.c >= 0 && cell.c < level->cols)
      line.push_back(level->atiles[cell.r][cell.c]);
  return line;
}

// Returns whether the tile was already uncovered; uncovered or broken (zepsute) tiles are left
// untouched and not traced.
bool TMainGame::ShowTileArizona(TATile& tile, int delayMs) {
  const bool already = tile.odkryte != 0;
  if (!tile.odkryte && !tile.zepsute) {
    traceTileMove(tile, "uncover");
    tile.ShowMe(delayMs);
  }
  return already;
}

// Same contract as ShowTileArizona, but breaks: the result is the prior uncovered state.
bool TMainGame::BrakeTileArizona(TATile& tile, int delayMs) {
  const bool already = tile.odkryte != 0;
  if (!tile.odkryte && !tile.zepsute) {
    traceTileMove(tile, "break");
    tile.BrakeMe(delayMs);
  }
  return already;
}

// One click: buttonUncovers picks uncover or break from the tool and the button, with no delay.
void TMainGame::_playTile(TATile& tile, int button) {
  if (buttonUncovers(actionType, button)) ShowTileArizona(tile, 0);
  else BrakeTileArizona(tile, 0);
}

// Applies one decision, from the tool and the button that drew it, to the whole drag line.
void TMainGame::_playLine(const std::vector<std::shared_ptr<TATile>>& line, int button) {
  if (buttonUncovers(actionType, button)) ShowTilesArizona(line);
  else BrakeTilesArizona(line);
}

// Tiles not uncovered before each add 75 ms; a line closed, open, closed starts at 0 and 75 ms.
void TMainGame::ShowTilesArizona(const std::vector<std::shared_ptr<TATile>>& line) {
  int delayMs = 0;
  for (const auto& t : line)
    if (!ShowTileArizona(*t, delayMs)) delayMs += kDragStaggerMs;
}

// Staggers breaking just as uncovering is staggered, counting only tiles not uncovered before.
void TMainGame::BrakeTilesArizona(const std::vector<std::shared_ptr<TATile>>& line) {
  int delayMs = 0;
  for (const auto& t : line)
    if (!BrakeTileArizona(*t, delayMs)) delayMs += kDragStaggerMs;
}

// In Fill the hint is only armed (picmaActionType 1) and lands on a tile later; in Picross the
// slot's Fly runs at once.
void TMainGame::useHint(const std::shared_ptr<THint>& slot) {
  slot->use(*level);
  lastPickedHint = slot;
  if (!picross()) picmaActionType = 1;
  else slot->Fly(*level);
}

// Notifies the events listener, if any, then resolves the 3 by 3 block whose corner is one up and
// one left of the centre: centre (5, 7) covers rows 4 to 6 and columns 6 to 8.
void TMainGame::_releaseAimedHint(const TTile& centre) {
  if (level->events) level->events->hintReleased();
  level->ResolvePicmaTiles(centre.r - 1, centre.c - 1, 3, 3);
}

// n is 1-based; 0 or a value past the palette does nothing.
void TMainGame::pickColor(int n) {
  if (!level || n < 1 || n > static_cast<int>(level->availableColors.size())) return;
  pickColor2(level->availableColors[n - 1]);
}

// Sets the hand while keeping xColor as the last real colour and lastColor as the colour held when
// the cross was taken; taking the cross again while it is held is ignored.
void TMainGame::pickColor2(const std::shared_ptr<TColor>& colour) {
  if (!colour) return;
  const bool crossInHand = pickedColor && pickedColor->isCross();
  if (crossInHand && colour->isCross()) return;
  if (colour->isCross()) {
    // The cross keeps working on the real colour that was in hand.
    if (!lastColor || !lastColor->isCross()) lastColor = pickedColor;
  } else {
    xColor = colour;
  }
  pickedColor = colour;
}

// A numbered tile takes only its own colour; the cross, and any colour on a tile without a
// number, go anywhere and recount the numbers.
void TMainGame::_paintTile(TTile& t) {
  // Empty hand, ids at most 1, or no number: paint and recount; a number that matches the hand:
  // paint only.
  if (crossOrNone(pickedColor) || !t.number) {
    t.putColorByUser2(pickedColor, action);
    t.holded = 1;
    level->COUNT_UserPutColorNumber();
  } else if (t.number == pickedColor) {
    t.putColorByUser2(pickedColor, action);
    t.holded = 1;
  }
}

// lastColor becomes the hand only for the crossing call and is then restored, so the colour kept
// for the cross survives.
void TMainGame::_crossTile(TTile& t) {
  const auto kept = lastColor;
  lastColor = pickedColor;
  t.putXByUser_RIGHTHOLDED(action);
  t.holded = 1;
  level->COUNT_UserPutColorNumber();
  lastColor = kept;
}

// All tiles done with matching counts wins; done tiles with mismatched counts show the help
// button; anything else hides it.
void TMainGame::_checkFillDone() {
  dButA = 0;
  if (isWin && koloryOk) WIN();
  else if (isWin) dButA = 1;
}

// Rebuilds the list from tiles painted where the solution has no colour.
void TMainGame::ShowBadTiles() {
  badTiles.clear();
  for (auto& row : level->tile)
    for (auto& t : row)
      if (t->putColor && !t->color) badTiles.push_back(t);
}

// Each call clears every highlight and shows the next unfinished numbered tile after lastShowTile,
// wrapping around; only for tryb 0 and a non-empty grid.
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
  // On the first call, an unfinished top-left tile becomes the anchor and, if numbered, is shown
  // silently.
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
  // Example: open A, B, C with B last shown gives C; with C last, or a tile no longer open, the
  // choice wraps to A.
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

// True only when rows 0 to 2 and columns 0 to 1 are all done; smaller levels give false.
bool TMainGame::is6Done() const {
  if (!level || level->rows < 3 || level->cols < 2) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      if (!level->tile[r][c]->isDone()) return false;
  return true;
}

// True only when the top-left 3 by 3 tiles are all done; levels under 3 by 3 give false.
bool TMainGame::is9Done() const {
  if (!level || level->rows < 3 || level->cols < 3) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!level->tile[r][c]->isDone()) return false;
  return true;
}
