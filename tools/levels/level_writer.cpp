/*
 * Builds a Picross level from a parsed picture: one tile object per colour character, holding that
 * colour's palette id and shared by every cell of that character, then saved through the shared
 * level writer.
 */
#include "tools/levels/level_writer.h"
#include "tools/levels/compiler_io.h"

#include "puzzle/level.h"
#include "puzzle/picross_level.h"
#include "puzzle/tile_data.h"

#include <map>

namespace levelc {

bool writeLevel(const PictureSource& pic, const std::vector<PaletteEntry>& palette, const picross::Layout& layout,
                const std::string& path, std::string& error) {
  std::map<char, std::shared_ptr<TTileData>> pictureTiles;
  for (const auto& [ch, colour] : pic.colours) {
    auto td = std::make_shared<TTileData>();
    td->id = paletteIdFor(palette, colour);
    pictureTiles[ch] = td;
  }
  const PicrossLevelSettings settings = pic.levelSettings();
  TLevel level;
  fillPicrossLevel(level, pic.rowCount(), pic.colCount(), layout, settings, [&](int r, int c) {
    // '.' cells get no tile, leaving them empty.
    return pic.filled(r, c) ? pictureTiles[pic.rows[r][c]] : nullptr;
  });

  return saveLevelFile(level, path, error);
}

}  // namespace levelc
