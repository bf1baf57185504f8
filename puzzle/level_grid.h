#pragma once
// A level's grid: rows x cols tiles of one kind, each knowing its row, column and level. The
// grid sets the level's size and mode (Picross 1, Fill 0); `each` completes every tile (its
// solution, its state, its place), row by row.

#include <functional>

class TLevel;
class TATile;
class TTile;

void buildPicrossGrid(TLevel& level, int rows, int cols, const std::function<void(TATile&)>& each = {});
void buildFillGrid(TLevel& level, int rows, int cols, const std::function<void(TTile&)>& each = {});
