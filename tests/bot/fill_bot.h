#pragma once
// Plays a Fill level with the mouse as a person would: the game's Fill solver works out the
// painting from the shown numbers, then each colour is taken from the palette in turn and
// painted in drags along the rows, with crosses set by the right button here and there.

#include <string>
#include <vector>

#include "bot_levels.h"
#include "script_writer.h"

namespace bot {

struct FillStyle {
  bool slip = false;     // paint one tile that stays empty, then take the paint off again
  bool hint = false;     // aim the first hint slot at the busiest 3 x 3 block (when there is one)
  bool crosses = false;  // cross out a run of empty tiles with the right button
};

// Centre of palette entry k: the cross is entry 0, the level's colours follow.
int paletteX(int k);
int paletteY(int k);

// Frames until the tiles have flown in and painting counts.
int fillEntranceFrames(const FillLevel& level);

// Script lines from the moment the level can be played to its winning move. Throws
// std::runtime_error when the shown numbers do not lead to one painting.
Played winFill(const FillLevel& level, const FillStyle& style);

// Paints the solution's tiles inside `region` (row-major) that are not `done` yet, colour by
// colour, and counts them done.
Played paintFill(const FillLevel& level, const std::vector<bool>& region, std::vector<bool>& done);

}  // namespace bot
