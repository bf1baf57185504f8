#pragma once
// Authored Fill pictures into Fill level files: colour ids from the Fill palette, the place
// of the grid on the screen, and the tile strings of a generated level.

#include "puzzle/fill_generator.h"
#include "tools/levels/palette.h"
#include "tools/levels/picture_source.h"

#include <optional>
#include <string>
#include <vector>

namespace levelc {

// The colour grid of an authored picture; nothing (and `error`) when a colour is not in
// the palette.
std::optional<fill::Picture> fillPictureOf(const PictureSource& pic, const std::vector<PaletteEntry>& palette,
                                           std::string& error);

// The grid, centred on the level's default centre (420, 384), must leave room for the
// decorative frame around it and stay left of the side panel.
constexpr int kFillGridWidth = 740;
constexpr int kFillGridHeight = 660;

struct FillLayout {
  int size = 0;
  int positionX = 0, positionY = 0;  // the unscaled grid size
  int modDown = 0;                   // the game centres the first tile row, not the grid: half a tile back
};

// The largest tile size that fits (or `forcedSize`); nothing when even that does not fit.
std::optional<FillLayout> chooseFillLayout(int rows, int cols, std::optional<int> forcedSize, std::string& error);

// Writes the level through the game's own level writer. Needs the colour table to hold the
// level's colour ids (installFillColours).
bool writeFillLevel(const PictureSource& pic, const fill::GeneratedLevel& level, const FillLayout& layout,
                    const std::string& path, std::string& error);

// The game's colour table with one colour per palette entry (ids only, no pictures).
void installFillColours(const std::vector<PaletteEntry>& palette);

}  // namespace levelc
