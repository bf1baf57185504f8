// Where things are on the game screen: the tiles of the level played, the side panel, the palette.
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/main_game.h"
#include "puzzle/play_rules.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"

// Wraps tileBox and discards the size; on false, x and y keep the values passed in.
bool TMainGame::tileCentre(int row, int column, float& x, float& y) const {
  float w = 0, h = 0;
  return tileBox(row, column, x, y, w, h);
}

// Cells off the grid give false. In Picross the box comes from the atile, and a parked tile gives
// false. In Fill the base size for the tile's size is multiplied by the level scale, so base 40 at
// scale 1.5 gives 60.
bool TMainGame::tileBox(int row, int column, float& x, float& y, float& w, float& h) const {
  if (!level || row < 0 || column < 0 || row >= level->rows || column >= level->cols) return false;
  if (picross()) {
    const TATile& t = *level->atiles[row][column];
    if (levelview::parked(t)) return false;
    x = static_cast<float>(t.x);
    y = static_cast<float>(t.y);
    w = crossWidth(t.size);
    h = crossHeight(t.size);
  } else {
    const TTile& t = *level->tile[row][column];
    x = t.x;
    y = t.y;
    w = fillBaseWidth(t.size) * level->scale;
    h = fillBaseHeight(t.size) * level->scale;
  }
  return true;
}

// True when x lies within the panel's width at the right edge of the 1024-wide screen; with no
// panel image it is always false.
bool TMainGame::overSidePanel(float x) const { return panel && x >= 1024 - imgWidth(*panel); }

// Three entries per row, with frames overlapping by 4 pixels: 50-pixel frames put entry 4 at colSX
// + 46, colSY + 46. The frame size is truncated to an int first.
void TMainGame::paletteCentre(int k, float& x, float& y) const {
  const float w = frameImg ? static_cast<float>(static_cast<int>(imgWidth(*frameImg))) : 0.0f;
  const float h = frameImg ? static_cast<float>(static_cast<int>(imgHeight(*frameImg))) : 0.0f;
  x = static_cast<float>(colSX) + (w - 4) * static_cast<float>(k % 3);
  y = static_cast<float>(colSY) + (h - 4) * static_cast<float>(k / 3);
}
