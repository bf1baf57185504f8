#pragma once
// A Fill level made from a generated level rather than read from a level file: the level
// compiler writes it out, a .fill puzzle file is played from it.

#include "puzzle/fill_generator.h"
#include "puzzle/picross_level.h"

#include <memory>
#include <optional>
#include <string>

class TLevel;

namespace fill {

// The grid, centred on the level's default centre (420, 384), must leave room for the
// decorative frame around it and stay left of the side panel.
constexpr int kGridWidth = 740;
constexpr int kGridHeight = 660;

struct Layout {
  int size = 0;
  int positionX = 0, positionY = 0;  // the unscaled grid size
  int modDown = 0;                   // the game centres the first tile row, not the grid: half a tile back
};

// The largest tile size that fits (or `forcedSize`); nothing when even that does not fit.
std::optional<Layout> chooseLayout(int rows, int cols, std::optional<int> forcedSize, std::string& error);

// Sets `level` up as its level file would: layout, settings (the same as a Picross level's), and
// the generator's tiles read through the tile's own reader. "" when done, else why not (a colour
// id missing from the game's colour table).
std::string setUpLevel(TLevel& level, const GeneratedLevel& generated, const Layout& layout,
                       const PicrossLevelSettings& settings);

// A level ready to play, loaded exactly as from its level file; nothing, with the reason in
// `why`, when the grid does not fit the screen or a colour is not in the colour table.
std::shared_ptr<TLevel> levelFromGenerated(const GeneratedLevel& generated, const std::string& name, std::string& why);

}  // namespace fill
