#pragma once
// A Picross level shown through a view: its grid measured for the view, and its tiles, clue
// sizes and grid lines laid out as the view shows them. Tiles the view does not show are
// parked off the screen, where no pointer reaches them and nothing of them is drawn.

#include "puzzle/board_view.h"

class TLevel;
class TATile;

namespace levelview {

// Whether the level's grid and clues fit the play area as its file lays them out; a level
// that does not is played through a view.
bool fitsThePlayArea(const TLevel& level);

boardview::Grid gridOf(const TLevel& level);

void layOut(TLevel& level, const boardview::BoardView& view);

// Puts a tile where tiles the view does not show wait.
void park(TATile& tile);
bool parked(const TATile& tile);

}  // namespace levelview
