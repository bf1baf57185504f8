#pragma once
// The picture-tile palette kept by the art pipeline: lines "id r g b name".

#include "tools/levels/picture_source.h"

#include <optional>
#include <string>
#include <vector>

namespace levelc {

struct PaletteEntry {
  int id = 0;
  Rgb rgb;
  std::string name;
};

std::optional<std::vector<PaletteEntry>> parsePalette(const std::string& text, std::string& error);

// The id for an authored colour: its palette name, or the nearest entry by RGB distance
// (the first wins a tie). 0 when the name is unknown.
int paletteIdFor(const std::vector<PaletteEntry>& palette, const ColourRef& colour);

}  // namespace levelc
