// Picross play on the game screen: the two tools, hovering, single clicks, drag lines and
// the two ways a picture is won.
#include "core/globals.h"
#include "platform/trace.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/numbers.h"
#include "puzzle/play_profile.h"
#include "puzzle/play_rules.h"
#include "resources/mouse.h"

namespace {
// The delay added between successive tiles of a drag line: three closed tiles start at 0, 75 and
// 150 ms.
constexpr int kDragStaggerMs = 75;

// Sends a "tile" trace event with the row, the column and the name of the move.
void traceTileMove(const TATile& tile, const char* move) {
  trace::event("tile", {{"row", static_cast<long long>(tile.r)}, {"column", static_cast<long long>(tile.c)}, {"move", move}});
}
}  // namespace

// Eases oldTool toward the profile's tool for the switch animation and hit-tests two square
// buttons of side w, placed side by side. It then copies the tool into actionType for the rest of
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

// Hover is kept while a button is held or while the cursor is inside the board frame. Each atile
// updates, and the last one reporting hover wins. The picture is complete once every tile with td
// set is uncovered, and the win then skips play for this frame.
void TMainGame::_updateTilesOverArizona() {
  if (!mouse.leftHolded && !mouse.rightHolded &&
      !mouse.inRect(lFrameX, lFrameY, lFrameW, lFrameH))
    aOverTile = nullptr;
  // overClick is 1 for any tool but 1; _updateMouseHolded overwrites it from the button held.
  overClick = actionType == 1 ? 0 : 1;
  bool complete = true;
  for (auto& row : level->atiles)
    for (auto& t : row) {
      if (t->update()) aOverTile = t;
      if (t->td && !t->odkryte) complete = false;
    }
  if (complete) {
    WIN();
    return;
  }
  _updateArizonaTilePlay();
}

// On release, the recorded line is played with the button that drew it; while a button is held,
// the line grows. The single-click path runs in both cases.
void TMainGame::_updateArizonaTilePlay() {
  if (!mouse.leftHolded && !mouse.rightHolded) {
    if (!overTiles.empty()) {
      if (buttonUncovers(actionType, holdedType)) ShowTilesArizona(overTiles);
      else BrakeTilesArizona(overTiles);
    }
    holdedTile = nullptr;
    overTiles.clear();
    holdedType = 0;
  } else {
    _updateMouseHolded();
  }
  _updateArizonaStandardAction();
}

// Changing buttons in mid-drag or holding both abandons the drag and flushes clicks. Otherwise the
// line runs from the tile where the press began to the hovered tile and is rebuilt each frame.
// aOverTile is cleared so the single-click path stays idle while a button is held.
void TMainGame::_updateMouseHolded() {
  const bool left = mouse.leftHolded != 0, right = mouse.rightHolded != 0;
  if ((left && holdedType == 2) || (right && holdedType == 1) || (left && right)) {
    flushClicks();
    aOverTile = nullptr;
    overTiles.clear();
    holdedTile = nullptr;
    return;
  }
  holdedType = left ? 1 : 2;
  overClick = left ? 1 : 0;
  if (aOverTile) {
    // The press's own frame already makes a line of one tile, so a click held for a single
    // frame is not lost between the click path (which needs no button held) and the drag path.
    if (!holdedTile) holdedTile = aOverTile;
    overTiles = GetTilesFromTo(*holdedTile, *aOverTile);
  }
  aOverTile = nullptr;
}

// A press on the hovered tile uncovers or breaks it at once, as buttonUncovers decides from the
// tool and the button.
void TMainGame::_updateArizonaStandardAction() {
  if (!aOverTile) return;
  TATile& tile = *aOverTile;
  auto act = [&](int button) {
    if (buttonUncovers(actionType, button)) ShowTileArizona(tile, 0);
    else BrakeTileArizona(tile, 0);
  };
  if (mouse.leftPressed) act(1);
  if (mouse.rightPressed) act(2);
}

// Cells from lineFromTo that fall off the grid are dropped.
std::vector<std::shared_ptr<TATile>> TMainGame::GetTilesFromTo(const TATile& a, const TATile& b) const {
  std::vector<std::shared_ptr<TATile>> line;
  for (const GridCell& cell : lineFromTo({a.r, a.c}, {b.r, b.c}))
    if (cell.r >= 0 && cell.r < level->rows && cell.c >= 0 && cell.c < level->cols)
      line.push_back(level->atiles[cell.r][cell.c]);
  return line;
}

// Returns whether the tile was uncovered before the call; a broken (zepsute) or uncovered tile is
// left alone.
bool TMainGame::ShowTileArizona(TATile& tile, int delayMs) {
  const bool already = tile.odkryte != 0;
  if (!tile.odkryte && !tile.zepsute) {
    traceTileMove(tile, "uncover");
    tile.ShowMe(delayMs);
  }
  return already;
}

bool TMainGame::BrakeTileArizona(TATile& tile, int delayMs) {
  const bool already = tile.odkryte != 0;
  if (!tile.odkryte && !tile.zepsute) {
    traceTileMove(tile, "break");
    tile.BrakeMe(delayMs);
  }
  return already;
}

// Only tiles not uncovered before add to the stagger: closed, open, closed start at 0 and 75. A
// broken tile is left alone but still adds the step.
void TMainGame::ShowTilesArizona(const std::vector<std::shared_ptr<TATile>>& line) {
  int delayMs = 0;
  for (const auto& t : line)
    if (!ShowTileArizona(*t, delayMs)) delayMs += kDragStaggerMs;
}

void TMainGame::BrakeTilesArizona(const std::vector<std::shared_ptr<TATile>>& line) {
  int delayMs = 0;
  for (const auto& t : line)
    if (!BrakeTileArizona(*t, delayMs)) delayMs += kDragStaggerMs;
}

// Updates every clue number even after one returns false, and wins only when each update returns
// true.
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
