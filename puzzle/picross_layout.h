#pragma once
// Where a Picross picture goes on the screen: the tile size index and the centring
// correction that keep the grid and its clues inside the play area left of the side panel.

#include "puzzle/nonogram_solver.h"

#include <optional>
#include <string>

namespace picross {

// Tile pitch of each size index: the size of gfx/tiles/empty<s>.png made by the art pipeline.
constexpr int kTilePitch[5] = {50, 45, 38, 30, 24};
constexpr int kSmallestTiles = 4;
// The play area the grid and its clues must fit, centred on the level's default centre (420, 384).
constexpr float kPlayWidth = 820;
constexpr float kPlayHeight = 740;

struct Layout {
  int size = 0;
  float positionX = 0, positionY = 0;  // the unscaled grid size, cols * pitch, rows * pitch
  float modDown = 0, modRight = 0;
  float boxWidth = 0, boxHeight = 0;   // grid plus clue area
};

// Grid plus clue area at size index s, as the game lays it out at scale 1.
float boxWidth(const nonogram::Puzzle& p, int s);
float boxHeight(const nonogram::Puzzle& p, int s);

// The layout at size index s, whether it fits or not.
Layout layoutAt(const nonogram::Puzzle& p, int s);

// The largest tile size that fits (or `forcedSize`); nothing when even that does not fit.
std::optional<Layout> chooseLayout(const nonogram::Puzzle& p, std::optional<int> forcedSize, std::string& error);

}  // namespace picross
