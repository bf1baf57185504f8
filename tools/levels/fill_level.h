#pragma once
// Authored Fill pictures into Fill level files: colour ids from the Fill palette, and the
// level the game would make of the generated level, written out.

#include "puzzle/fill_generator.h"
#include "puzzle/fill_level_setup.h"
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

// Writes the level through the game's own level writer. Needs the colour table to hold the
// level's colour ids (installFillColours).
bool writeFillLevel(const PictureSource& pic, const fill::GeneratedLevel& level, const fill::Layout& layout,
                    const std::string& path, std::string& error);

// The game's colour table with one colour per palette entry (ids only, no pictures).
void installFillColours(const std::vector<PaletteEntry>& palette);

}  // namespace levelc
