#pragma once
// A Fill picture painted tile by tile with the keys or the pad: the colour taken by its
// number key, or stepped to with the shoulders, which walk the palette as it is shown.

#include <cstddef>
#include <string>

#include "board_key_scripts.h"
#include "bot/bot_levels.h"

// What takes paint k of the palette (0-based, the cross not counted) while paint `inHand` is held.
inline std::string numberKeyFor(std::size_t, std::size_t k) { return "key " + std::to_string((k + 1) % 10) + "\nframes 2\n"; }
inline std::string shouldersFor(std::size_t inHand, std::size_t k) {
  std::string steps;
  for (std::size_t at = inHand; at < k; ++at) steps += "pad rightshoulder\nframes 2\n";
  for (std::size_t at = inHand; at > k; --at) steps += "pad leftshoulder\nframes 2\n";
  return steps;
}

// Paints every tile of the picture; a level starts with its first paint in hand.
template <typename Pick>
void paintFillPicture(CursorWalk& walk, const bot::FillLevel& level, Pick pick) {
  std::size_t inHand = 0;
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c)
      for (std::size_t k = 0; k < level.palette.size() && k < 10; ++k)
        if (level.palette[k] == level.picture.at(r, c)) {
          if (k != inHand) walk.add(pick(inHand, k));
          inHand = k;
          walk.left(r, c);
        }
}
