#include "tools/levels/level_writer.h"
#include "tools/levels/compiler_io.h"

#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/tile_data.h"

#include <map>

namespace levelc {

bool writeLevel(const PictureSource& pic, const std::vector<PaletteEntry>& palette, const Layout& layout,
                const std::string& path, std::string& error) {
  TLevel level;
  level.scale = 1;
  level.size = layout.size;
  level.myX = static_cast<int>(layout.positionX);
  level.myY = static_cast<int>(layout.positionY);
  level.maxMistakes = pic.maxMistakes;
  level.backgroundUrl = "gfx/backgrounds/background_" + pic.background + ".jpg";
  level.actMusicN = pic.music;
  level.maxHintsCount = pic.hints;
  for (int i = 0; i < pic.hints; ++i) level.hints.push_back(std::make_shared<THint>());
  level.modAX = pic.modDown + layout.modDown;
  level.modAY = pic.modRight + layout.modRight;

  std::map<char, std::shared_ptr<TTileData>> pictureTiles;
  for (const auto& [ch, colour] : pic.colours) {
    auto td = std::make_shared<TTileData>();
    td->id = paletteIdFor(palette, colour);
    pictureTiles[ch] = td;
  }
  buildPicrossGrid(level, pic.rowCount(), pic.colCount(), [&](TATile& t) {
    if (pic.filled(t.r, t.c)) t.td = pictureTiles[pic.rows[t.r][t.c]];
  });

  return saveLevelFile(level, path, error);
}

}  // namespace levelc
