/*
 * Turns a generated Fill level into a game level. chooseLayout picks the first tile size whose
 * grid fits the play area. setUpLevel writes layout and settings onto a TLevel and builds its
 * tiles from tileString text. levelFromGenerated saves that level to an in-memory level file and
 * loads it back, so the result matches a level read from disk.
 */
#include "puzzle/fill_level_setup.h"

#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/picross_layout.h"
#include "puzzle/picross_level.h"
#include "puzzle/tile.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"

namespace fill {

std::optional<Layout> chooseLayout(int rows, int cols, std::optional<int> forcedSize, std::string& error) {
  // Size indices are tried upward from 0, or from forcedSize, up to 4; the first whose grid fits
  // both width and height wins.
  for (int s = forcedSize.value_or(0); s < 5; ++s) {
    const int pitch = picross::kTilePitch[s];
    if (cols * pitch <= kGridWidth && rows * pitch <= kGridHeight) {
      Layout layout;
      layout.size = s;
      layout.positionX = cols * pitch;
      layout.positionY = rows * pitch;
      layout.modDown = pitch / 2;
      return layout;
    }
    // With a forced size only that one index is tried.
    if (forcedSize) break;
  }
  // The error reports the grid's dimensions at the last index tried: 4, or the forced one.
  const int s = forcedSize.value_or(4);
  error = "the grid does not fit the play area (" + std::to_string(cols * picross::kTilePitch[s]) + " x " +
          std::to_string(rows * picross::kTilePitch[s]) + " at tile size " + std::to_string(s) + ")";
  return std::nullopt;
}

std::string setUpLevel(TLevel& level, const GeneratedLevel& generated, const Layout& layout,
                       const PicrossLevelSettings& settings) {
  level.scale = 1;
  level.size = layout.size;
  level.myX = layout.positionX;
  level.myY = layout.positionY;
  applyLevelSettings(level, settings);
  level.modAX = settings.modDown + static_cast<float>(layout.modDown);
  level.modAY = settings.modRight;

  // The generator's tile strings go through the tile's own reader, so the level holds exactly
  // what the game reads back from a level file.
  std::string badColour;
  buildFillGrid(level, generated.picture.rows, generated.picture.cols, [&](TTile& t) {
    auto parts = splitText(tileString(generated, t.r, t.c), "|", "", "");
    // Padded to five parts so putDataFromString always receives every field, even when the text
    // splits into fewer.
    parts.resize(5);
    t.putDataFromString(parts[0], parts[1], parts[2], parts[3], parts[4]);
    const int solution = generated.picture.at(t.r, t.c);
    // A tile with a solution colour must end up holding a colour object, and an unpainted one must
    // not; only the first mismatch is reported.
    if (badColour.empty() && (solution != kEmpty) != (t.color != nullptr))
      badColour = "colour id " + std::to_string(solution) + " is not in the colour table";
  });
  return badColour;
}

std::shared_ptr<TLevel> levelFromGenerated(const GeneratedLevel& generated, const std::string& name, std::string& why) {
  const auto layout = chooseLayout(generated.picture.rows, generated.picture.cols, std::nullopt, why);
  if (!layout) return nullptr;
  TLevel made;
  why = setUpLevel(made, generated, *layout, PicrossLevelSettings{});
  if (!why.empty()) return nullptr;
  auto file = newRCMFile();
  made._SAVE_Standard(*file);
  made._SAVE_Tiles(*file);
  return LoadLevelFrom(*file, name);
}

}  // namespace fill
