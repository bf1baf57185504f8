// The Fill counting rules: numbers against the player's paint, the palette, zero blocks.
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"

#include <algorithm>

bool TLevel::COUNT_Single_Tile(const TColor* colour, int r, int c) const {
  // True only when (r, c) is in the grid and its solution colour is the very same object as
  // colour; a null colour never matches.
  return inGrid(r, c) && colour && r < static_cast<int>(tile.size()) && tile[r][c]->color.get() == colour;
}

bool TLevel::COUNT_Single_Tile_ByUser(const TColor* colour, int r, int c) const {
  // Same test against the colour the player painted.
  return inGrid(r, c) && colour && r < static_cast<int>(tile.size()) && tile[r][c]->putColor.get() == colour;
}

// For each tile, counts the cells of the 3x3 block around it, the tile itself included, that the
// player painted in the colour held by its number. Cells off the grid count 0, so a corner tile
// checks at most 4.
void TLevel::COUNT_UserPutColorNumber() {
  for (int r = 0; r < static_cast<int>(tile.size()); ++r)
    for (int c = 0; c < static_cast<int>(tile[r].size()); ++c) {
      TTile& t = *tile[r][c];
      int n = 0;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          if (COUNT_Single_Tile_ByUser(t.number.get(), r + dr, c + dc)) ++n;
      t.userCount = n;
    }
}

void TLevel::COUNT_Colors() {
  availableColors.clear();
  // getColor(1) goes first when it exists. Other colours follow in row-by-row order of first
  // appearance, each once.
  if (auto cross = getColor(1)) availableColors.push_back(cross);
  for (const auto& row : tile)
    for (const auto& t : row)
      if (t->color && std::find(availableColors.begin(), availableColors.end(), t->color) == availableColors.end())
        availableColors.push_back(t->color);
}

void TLevel::putZeroXToTile(int r, int c) {
  if (inGrid(r, c) && r < static_cast<int>(tile.size())) tile[r][c]->isZero = 1;
}

void TLevel::COUNT_0Tiles() {
  for (int r = 0; r < static_cast<int>(tile.size()); ++r)
    for (int c = 0; c < static_cast<int>(tile[r].size()); ++c) {
      // A number with id 1 marks its whole 3x3 block, itself included, as zero tiles;
      // putZeroXToTile drops cells off the grid.
      if (!tile[r][c]->number || tile[r][c]->number->id != 1) continue;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) putZeroXToTile(r + dr, c + dc);
    }
}
