#pragma once
// Palette files of content/art: one colour per line, "id r g b name"; '#' starts a comment.

#include <string>
#include <vector>

#include "colour.h"

namespace art {

struct PaletteEntry {
  int id = 0;
  Rgb colour;
  int r = 0, g = 0, b = 0;
  std::string name;
};

// Throws with the file and line on a malformed line, a channel outside 0..255 or a repeated id.
std::vector<PaletteEntry> readPalette(const std::string& path);

}  // namespace art
