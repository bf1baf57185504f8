#include "tools/levels/level_writer.h"
#include "tools/levels/compiler_io.h"

#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"

#include <map>

namespace levelc {

bool writeLevel(const PictureSource& pic, const std::vector<PaletteEntry>& palette, const Layout& layout,
                const std::string& path, std::string& error) {
  TLevel level;
  level.tryb = 1;
  level.scale = 1;
  level.size = layout.size;
  level.myX = static_cast<int>(layout.positionX);
  level.myY = static_cast<int>(layout.positionY);
  level.maxMistakes = pic.maxMistakes;
  level.backgroundUrl = "gfx/backgrounds/background_" + pic.background + ".jpg";
  level.actMusicN = pic.music;
  level.rows = pic.rowCount();
  level.cols = pic.colCount();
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
  level.atiles.assign(level.rows, {});
  for (int r = 0; r < level.rows; ++r)
    for (int c = 0; c < level.cols; ++c) {
      auto t = std::make_shared<TATile>();
      t->r = r;
      t->c = c;
      t->_level = &level;
      if (pic.filled(r, c)) t->td = pictureTiles[pic.rows[r][c]];
      level.atiles[r].push_back(t);
    }

  return saveLevelFile(level, path, error);
}

}  // namespace levelc
