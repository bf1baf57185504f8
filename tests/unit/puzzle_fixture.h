#pragma once
// Shared set-up for the level and tile tests: tile images of known sizes without a
// display, a picture-tile table, and level files in a scratch folder.

#include "platform/gfx.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/img.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace puzzletest {

// The colour table with ids 1..count and nothing else.
inline void installColourTable(int count) {
  colorList.clear();
  for (int id = 1; id <= count; ++id) {
    auto colour = std::make_shared<TColor>();
    colour->id = id;
    colorList.push_back(colour);
  }
}

// Fill tiles for a level from solution rows of colour ids ('0' = empty); tile (r, c) sits
// at (x0 + pitch * c, y0 + pitch * r).
inline void buildFillTiles(TLevel& level, const std::vector<std::string>& solution, float x0 = 0, float y0 = 0,
                           float pitch = 0) {
  buildFillGrid(level, static_cast<int>(solution.size()), static_cast<int>(solution[0].size()), [&](TTile& t) {
    t.x = x0 + pitch * t.c;
    t.y = y0 + pitch * t.r;
    t.color = getColor(solution[t.r][t.c] - '0');
  });
}

// A Picross grid of rows x cols tiles (none carrying a picture tile) on `level`.
inline void buildPicrossTiles(TLevel& level, int rows, int cols) { buildPicrossGrid(level, rows, cols); }

class SizedImage : public gfx::Image {
 public:
  SizedImage(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  int frames() const override { return 1; }

 private:
  int w_, h_;
};

// Square tiles of the given pitches for size indexes 0..4 (50, 45, 40, 35, 30 unless
// told otherwise), and picture tiles with ids 1..3.
inline void installTileResources(const int (&pitch)[kTileSizes] = {50, 45, 40, 35, 30}) {
  for (int s = 0; s < kTileSizes; ++s) {
    auto base = std::make_shared<TImg>();
    base->w = pitch[s];
    base->h = pitch[s];
    tileImages.fillBase[s] = base;
    tileImages.cross[s] = std::make_shared<SizedImage>(pitch[s], pitch[s]);
    tileImages.empty[s] = std::make_shared<SizedImage>(pitch[s], pitch[s]);
  }
  tileDataList.clear();
  for (int id = 1; id <= 3; ++id) {
    auto td = std::make_shared<TTileData>();
    td->id = id;
    tileDataList.push_back(td);
  }
}

// Writes a file in the test's scratch folder and returns its path.
inline std::string put(const TempFolder& folder, const std::string& name, const std::string& text) {
  folder.write(name, text);
  return folder.path(name);
}

}  // namespace puzzletest
