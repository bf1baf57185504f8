/*
 * Builds a Picross level in memory the way its level file would set it up. applyLevelSettings
 * copies the shared settings and makes one hint per allowed hint; fillPicrossLevel adds the
 * layout's size, position and centring, then builds the grid and gives each tile the data the
 * callback returns for its row and column. picrossLevelFromSolution derives the clues from a
 * solved grid, picks a layout, fills a level, writes it to an RCM file and loads the level back
 * from that file under the given name.
 */
#include "puzzle/picross_level.h"

#include "puzzle/atile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_grid.h"
#include "puzzle/tile_data.h"
#include "resources/rcm_file.h"

void applyLevelSettings(TLevel& level, const PicrossLevelSettings& settings) {
  level.maxMistakes = settings.maxMistakes;
  level.backgroundUrl = "gfx/backgrounds/background_" + settings.background + ".jpg";
  level.actMusicN = settings.music;
  level.maxHintsCount = settings.hints;
  level.hints.clear();
  for (int i = 0; i < settings.hints; ++i) level.hints.push_back(std::make_shared<THint>());
}

void fillPicrossLevel(TLevel& level, int rows, int cols, const picross::Layout& layout,
                      const PicrossLevelSettings& settings,
                      const std::function<std::shared_ptr<TTileData>(int r, int c)>& pictureTile) {
  level.scale = 1;
  level.size = layout.size;
  level.myX = static_cast<int>(layout.positionX);
  level.myY = static_cast<int>(layout.positionY);
  applyLevelSettings(level, settings);
  // The settings' modDown goes to modAX and modRight to modAY, each added to the layout's own
  // correction.
  level.modAX = settings.modDown + layout.modDown;
  level.modAY = settings.modRight + layout.modRight;
  buildPicrossGrid(level, rows, cols, [&](TATile& t) { t.td = pictureTile(t.r, t.c); });
}

std::shared_ptr<TLevel> picrossLevelFromSolution(const nonogram::Grid& solution, const std::string& name) {
  std::vector<std::vector<bool>> picture(static_cast<std::size_t>(solution.rows));
  for (int r = 0; r < solution.rows; ++r)
    for (int c = 0; c < solution.cols; ++c) picture[static_cast<std::size_t>(r)].push_back(solution.at(r, c) == nonogram::Cell::Filled);
  const nonogram::Puzzle puzzle = nonogram::puzzleFromPicture(picture);
  std::string tooLarge;
  const picross::Layout layout =
      picross::chooseLayout(puzzle, std::nullopt, tooLarge).value_or(picross::layoutAt(puzzle, picross::kSmallestTiles));

  // The picture tile as written in level files: its id is what a level file keeps.
  auto ink = std::make_shared<TTileData>();
  ink->id = kPuzzleFilePictureId;
  TLevel made;
  fillPicrossLevel(made, solution.rows, solution.cols, layout, PicrossLevelSettings{}, [&](int r, int c) {
    return picture[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ? ink : nullptr;
  });
  auto file = newRCMFile();
  made._SAVE_Standard(*file);
  made._SAVE_Tiles(*file);
  return LoadLevelFrom(*file, name);
}
