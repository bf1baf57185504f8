// The view of a grid too large for the play area: set up as the level starts, zoomed and
// panned as the player asks, and moved along with the keys' cursor.
#include "core/globals.h"
#include "platform/trace.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/main_game.h"
#include "resources/mouse.h"

#include <algorithm>
#include <cstdlib>

void TMainGame::_prepareView() {
  view.reset();
  viewInput.reset();
  if (!picross() || levelview::fitsThePlayArea(*level)) return;
  view.emplace(levelview::gridOf(*level));
  _applyView();
}

void TMainGame::_applyView() {
  levelview::layOut(*level, *view);
  trace::event("view", {{"size", static_cast<long long>(view->size())},
                        {"row", static_cast<long long>(view->firstRow())},
                        {"column", static_cast<long long>(view->firstColumn())},
                        {"rows", static_cast<long long>(view->shownRows())},
                        {"columns", static_cast<long long>(view->shownColumns())}});
}

void TMainGame::_updateView() {
  if (!view || state != NORMAL) return;
  const ViewCommands commands = viewInput.update(mouse, view->pitch());
  const int size = view->size(), row = view->firstRow(), column = view->firstColumn();
  if (commands.zoom != 0) {
    // Around the cursor while the keys are in use, else the tile under the pointer, else the middle.
    boardview::Cell around{view->firstRow() + view->shownRows() / 2, view->firstColumn() + view->shownColumns() / 2};
    if (boardInput.cursorShown()) around = {boardInput.row(), boardInput.column()};
    else if (const auto under = view->cellAt(mouse.x, mouse.y)) around = *under;
    for (int step = 0; step < std::abs(commands.zoom); ++step) view->zoom(commands.zoom > 0 ? 1 : -1, around);
  }
  view->panBy(commands.panRows, commands.panColumns);
  if (view->size() != size || view->firstRow() != row || view->firstColumn() != column) _applyView();
  // A hidden cursor shows next on the shown tile nearest to where it was, so the first key
  // does not throw the view back.
  if (!boardInput.cursorShown())
    boardInput.placeCursor(std::clamp(boardInput.row(), view->firstRow(), view->firstRow() + view->shownRows() - 1),
                           std::clamp(boardInput.column(), view->firstColumn(), view->firstColumn() + view->shownColumns() - 1));
}

void TMainGame::_keepCursorInView() {
  if (!view || !boardInput.cursorShown()) return;
  const int row = view->firstRow(), column = view->firstColumn();
  view->keepInView({boardInput.row(), boardInput.column()});
  if (view->firstRow() != row || view->firstColumn() != column) _applyView();
}

GridWindow TMainGame::shownWindow() const {
  if (view) return {view->firstRow(), view->firstColumn(), view->shownRows(), view->shownColumns()};
  return {0, 0, level ? level->rows : 0, level ? level->cols : 0};
}
