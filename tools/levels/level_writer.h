#pragma once
// Writes a checked picture as a Picross level file through the game's own level model,
// so the file has exactly the layout the game writes.

#include "puzzle/picross_layout.h"
#include "tools/levels/palette.h"
#include "tools/levels/picture_source.h"

#include <string>
#include <vector>

namespace levelc {

bool writeLevel(const PictureSource& pic, const std::vector<PaletteEntry>& palette, const picross::Layout& layout,
                const std::string& path, std::string& error);

}  // namespace levelc
