#include "tools/levels/fill_level.h"
#include "tools/levels/compiler_io.h"

#include "puzzle/color.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/tile.h"
#include "resources/split_text.h"
#include "puzzle/picross_layout.h"

#include <map>

namespace levelc {

std::optional<fill::Picture> fillPictureOf(const PictureSource& pic, const std::vector<PaletteEntry>& palette,
                                           std::string& error) {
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

std::optional<FillLayout> chooseFillLayout(int rows, int cols, std::optional<int> forcedSize, std::string& error) {
  for (int s = forcedSize.value_or(0); s < 5; ++s) {
    const int pitch = picross::kTilePitch[s];
    if (cols * pitch <= kFillGridWidth && rows * pitch <= kFillGridHeight) {
      FillLayout layout;
      layout.size = s;
      layout.positionX = cols * pitch;
      layout.positionY = rows * pitch;
      layout.modDown = pitch / 2;
      return layout;
    }
    if (forcedSize) break;
  }
  const int s = forcedSize.value_or(4);
  error = "the grid does not fit the play area (" + std::to_string(cols * picross::kTilePitch[s]) + " x " +
          std::to_string(rows * picross::kTilePitch[s]) + " at tile size " + std::to_string(s) + ")";
  return std::nullopt;
}

void installFillColours(const std::vector<PaletteEntry>& palette) {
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

bool writeFillLevel(const PictureSource& pic, const fill::GeneratedLevel& generated, const FillLayout& layout,
                    const std::string& path, std::string& error) {
  TLevel level;
  level.scale = 1;
  level.size = layout.size;
  level.myX = layout.positionX;
  level.myY = layout.positionY;
  level.maxMistakes = pic.maxMistakes;
  level.backgroundUrl = "gfx/backgrounds/background_" + pic.background + ".jpg";
  level.actMusicN = pic.music;
  level.maxHintsCount = pic.hints;
  for (int i = 0; i < pic.hints; ++i) level.hints.push_back(std::make_shared<THint>());
  level.modAX = pic.modDown + static_cast<float>(layout.modDown);
  level.modAY = pic.modRight;

  // The generator's tile strings go through the tile's own reader, so the file holds exactly
  // what the game will read back.
  std::string badColour;
  buildFillGrid(level, generated.picture.rows, generated.picture.cols, [&](TTile& t) {
    auto parts = splitText(fill::tileString(generated, t.r, t.c), "|", "", "");
    parts.resize(5);
    t.putDataFromString(parts[0], parts[1], parts[2], parts[3], parts[4]);
    const int solution = generated.picture.at(t.r, t.c);
    if (badColour.empty() && (solution != fill::kEmpty) != (t.color != nullptr))
      badColour = "colour id " + std::to_string(solution) + " is not in the colour table";
  });
  if (!badColour.empty()) {
    error = badColour;
    return false;
  }

  return saveLevelFile(level, path, error);
}

}  // namespace levelc
