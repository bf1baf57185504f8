/*
 * Draws a level's solution as a small picture. levelThumbnailPixels reads the grid size and the
 * mode from the level file. For each tile it asks tileColour, which splits the tile string on '|'
 * and looks up the tile or colour id, and it fills that tile's block of pixels. makeLevelThumbnail
 * loads the file, picks a block size from the grid's longer side, and wraps the pixels in an image
 * whose handle is at its centre.
 */
#include "quest/level_thumbnail.h"

#include <algorithm>

#include "puzzle/color.h"
#include "puzzle/tile_data.h"
#include "resources/rcm_file.h"
#include "resources/truncate.h"

namespace {

constexpr std::uint32_t kParchment = gfx::rgba(246, 236, 212);

// The colour of one tile string ("id|..." for Picross, "count show resolved|number|colour|..."
// for Fill); parchment for a tile left empty.
std::uint32_t tileColour(const std::string& tile, bool picross) {
  // Splits on every '|'; the last piece runs to the end of the string, so "3|x" gives {"3", "x"}
  // and a string with no bar gives one piece.
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t bar = tile.find('|', from);
    parts.push_back(tile.substr(from, bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  // A Fill tile with fewer than three fields has no colour id and so falls back to parchment.
  const std::string& id = picross ? parts[0] : parts.size() > 2 ? parts[2] : std::string();
  if (id.empty()) return kParchment;
  const int n = truncToInt(rcmNumber(id));
  if (picross) {
    const auto td = getTileData(n);
    return td ? gfx::rgba(td->r, td->g, td->b) : kParchment;
  }
  const auto colour = getColor(n);
  // A cross colour is not painted; the tile stays parchment.
  return colour && !colour->isCross() ? gfx::rgba(colour->rr, colour->gg, colour->bb) : kParchment;
}

}  // namespace

ThumbnailPixels levelThumbnailPixels(const TRCMFile& level, int block) {
  ThumbnailPixels out;
  const int cols = truncToInt(level.getFloat("level::data::dims", 0));
  const int rows = truncToInt(level.getFloat("level::data::dims", 1));
  // A missing size, a grid over 200 tiles a side or a non-positive block gives an empty result
  // with width 0.
  if (cols <= 0 || rows <= 0 || cols > 200 || rows > 200 || block <= 0) return out;
  const bool picross = truncToInt(level.getFloat("level::data::tryb")) == 1;
  out.width = cols * block;
  out.height = rows * block;
  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height, kParchment);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Column c of row r's list of tile strings.
      const std::uint32_t colour = tileColour(level.getString("level::tiles::row" + std::to_string(r), c), picross);
      for (int y = r * block; y < (r + 1) * block; ++y)
        std::fill_n(out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * out.width + c * block, block, colour);
    }
  return out;
}

gfx::ImagePtr makeLevelThumbnail(const std::string& path, int side) {
  const auto file = loadRCMFile(path);
  if (!file || file->_status != RcmStatus::READ) return nullptr;
  const int cols = truncToInt(file->getFloat("level::data::dims", 0));
  const int rows = truncToInt(file->getFloat("level::data::dims", 1));
  const int longer = std::max(cols, rows);
  if (longer <= 0) return nullptr;
  // The block is at least 1. With side 100 and 15 columns the block is 6 and the picture 90 wide;
  // with 200 columns the block is 1 and the picture is 200 wide, which is more than side.
  const ThumbnailPixels pixels = levelThumbnailPixels(*file, std::max(1, side / longer));
  if (pixels.rgba.empty()) return nullptr;
  gfx::ImagePtr image = gfx::createImage(pixels.width, pixels.height, pixels.rgba);
  if (image) gfx::midHandle(*image);
  return image;
}
