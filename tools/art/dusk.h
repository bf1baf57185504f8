#pragma once
// The warm dusk behind the screens a player sees around the menu (the studio mark, the
// loading screen, the other games): a wine-red gradient, a honey glow and faint tiles.

#include "canvas.h"

namespace art {

// Fills the whole 1024 x 768 canvas; `seed` places the tiles.
void paintWarmDusk(Canvas& c, unsigned seed);

}  // namespace art
