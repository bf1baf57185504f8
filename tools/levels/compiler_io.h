#pragma once
// File chores shared by the level compilers.

#include "tools/levels/palette.h"

#include <optional>
#include <string>
#include <vector>

class TLevel;

namespace levelc {

bool readFile(const std::string& path, std::string& text);

// The palette named on the command line; prints why and returns none when it cannot be used.
std::optional<std::vector<PaletteEntry>> loadPaletteFile(const std::string& path);

// Writes a level through the game's own writer, creating its folder first.
bool saveLevelFile(TLevel& level, const std::string& path, std::string& error);

// Writes the names file below the data root when both are given; prints why it failed.
bool writeNamesBelow(const std::string& dataRoot, const std::string& namesPath, const std::vector<std::string>& titles);

// The level summary reads exactly 200 names, one per catalogue level in order; the lines
// past the last title hold "-".
bool writeLevelNames(const std::string& path, const std::vector<std::string>& titles, std::string& error);

}  // namespace levelc
