#pragma once
// Plays a Picross level with the mouse as a person would: it works out the picture line by
// line with the game's nonogram solver, and each line's new findings become drags along the
// line: picture tiles uncovered, runs of empty tiles broken. The moves are made with the hand
// (left uncovers), but for the third quarter, made with the pick (left breaks, right uncovers).

#include <string>

#include "bot_levels.h"
#include "script_writer.h"

namespace bot {

// Tool buttons and the first hint slot on the game screen's side panel.
inline constexpr int kHandX = 900, kPickX = 980, kToolY = 290;
inline constexpr int kHintSlotX = 884, kHintSlotY = 470;

struct PicrossStyle {
  bool slip = false;  // uncover one empty tile early on: one mistake
  bool hint = false;  // use the first hint slot before the first move (when the level has one)
};

// Script lines from the moment the level can be played to its winning move. Throws
// std::runtime_error when line reasoning cannot finish the picture.
Played winPicross(const PicrossLevel& level, const PicrossStyle& style);

// Script lines that uncover one empty tile more than the level forgives, one after another.
// Throws when the level has too few empty tiles.
Played losePicross(const PicrossLevel& level);

}  // namespace bot
