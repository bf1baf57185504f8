/*
 * Builds either kind of grid with one template. It sets the level's rows and cols and replaces the
 * grid. Each tile gets its row, column and level pointer before `each` runs on it and it is
 * appended. Tiles are visited row by row, so `each` sees earlier rows complete.
 */
#include "puzzle/level_grid.h"

#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"

#include <memory>
#include <vector>

namespace {

template <class Tile>
void buildGrid(TLevel& level, std::vector<std::vector<std::shared_ptr<Tile>>>& grid, int rows, int cols,
               const std::function<void(Tile&)>& each) {
  level.rows = rows;
  level.cols = cols;
  // assign drops every old row, so no tile of a previous grid survives.
  grid.assign(static_cast<std::size_t>(rows), {});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      auto t = std::make_shared<Tile>();
      t->r = r;
      t->c = c;
      t->_level = &level;
      if (each) each(*t);
      grid[static_cast<std::size_t>(r)].push_back(t);
    }
}

}  // namespace

void buildPicrossGrid(TLevel& level, int rows, int cols, const std::function<void(TATile&)>& each) {
  // The mode is set before building, so `each` already sees the right tryb.
  level.tryb = 1;
  buildGrid(level, level.atiles, rows, cols, each);
}

void buildFillGrid(TLevel& level, int rows, int cols, const std::function<void(TTile&)>& each) {
  level.tryb = 0;
  buildGrid(level, level.tile, rows, cols, each);
}
