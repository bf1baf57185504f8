#pragma once
// A small picture of a level's solution, one block of pixels per tile on parchment, for the
// stage screen's buttons of solved levels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

class TRCMFile;

struct ThumbnailPixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgba;
};

// The solution of a level file as read (Picross: tryb 1, tile ids of data/atiles.dat; Fill:
// colour ids of data/colors.dat), `block` pixels a tile; empty when the file has no grid.
ThumbnailPixels levelThumbnailPixels(const TRCMFile& level, int block);

// The picture of the level file at `path`, its blocks sized so its longer side is at most
// `side` pixels; null when the file cannot be read.
gfx::ImagePtr makeLevelThumbnail(const std::string& path, int side);
