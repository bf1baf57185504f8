/*
 * Bridges authored pictures to the Fill game: fillPictureOf turns colour characters into palette
 * ids, installFillColours loads the game's colour table from the palette, and writeFillLevel sets
 * up and saves the level, which needs that table loaded first.
 */
#include "tools/levels/fill_level.h"
#include "tools/levels/compiler_io.h"

#include "puzzle/color.h"
#include "puzzle/level.h"

#include <map>

namespace levelc {

std::optional<fill::Picture> fillPictureOf(const PictureSource& pic, const std::vector<PaletteEntry>& palette,
                                           std::string& error) {
  // Each colour character is resolved to its id once; an unknown palette name gives 0 and stops
  // the whole picture.
  std::map<char, int> ids;
  for (const auto& [ch, colour] : pic.colours) {
    const int id = paletteIdFor(palette, colour);
    if (id == 0) {
      error = std::string("colour of '") + ch + "' is not in the palette: " + colour.paletteName;
      return std::nullopt;
    }
    ids[ch] = id;
  }
  fill::Picture picture;
  picture.rows = pic.rowCount();
  picture.cols = pic.colCount();
  for (const auto& row : pic.rows)
    for (char ch : row) picture.cells.push_back(ch == '.' ? fill::kEmpty : ids[ch]);
  return picture;
}

void installFillColours(const std::vector<PaletteEntry>& palette) {
  // Cleared first, so a second call replaces the table rather than adding to it.
  colorList.clear();
  for (const auto& entry : palette) {
    auto colour = std::make_shared<TColor>();
    colour->id = entry.id;
    colour->rr = entry.rgb.r;
    colour->gg = entry.rgb.g;
    colour->bb = entry.rgb.b;
    colorList.push_back(colour);
  }
}

bool writeFillLevel(const PictureSource& pic, const fill::GeneratedLevel& generated, const fill::Layout& layout,
                    const std::string& path, std::string& error) {
  const PicrossLevelSettings settings = pic.levelSettings();
  TLevel level;
  error = fill::setUpLevel(level, generated, layout, settings);
  // The file is saved only when level setup returned an empty error text.
  return error.empty() && saveLevelFile(level, path, error);
}

}  // namespace levelc
