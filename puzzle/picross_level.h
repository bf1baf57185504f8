#pragma once
// A Picross level made from a picture rather than read from a level file: the level
// compiler writes it out, a puzzle file is played from it.

#include "puzzle/nonogram_solver.h"
#include "puzzle/picross_layout.h"

#include <functional>
#include <memory>
#include <string>

class TLevel;
class TTileData;

struct PicrossLevelSettings {
  std::string background = "1";  // gfx/backgrounds/background_<background>.jpg
  int maxMistakes = 5;
  int hints = 3;
  int music = 0;                  // 0 picks by background
  float modDown = 0, modRight = 0;  // added to the layout's centring
};

// The settings a made level shares with its level file: mistakes, background, music, hints.
void applyLevelSettings(TLevel& level, const PicrossLevelSettings& settings);

// Sets `level` up as its level file would: layout, settings, and a grid whose filled cells
// carry the picture tile `pictureTile(r, c)` (none for an empty cell).
void fillPicrossLevel(TLevel& level, int rows, int cols, const picross::Layout& layout,
                      const PicrossLevelSettings& settings,
                      const std::function<std::shared_ptr<TTileData>(int r, int c)>& pictureTile);

// Picture tile of the levels made from one-colour puzzle files.
constexpr int kPuzzleFilePictureId = 1;

// A level ready to play whose picture is `solution` in one colour, loaded exactly as from
// its level file. A grid that does not fit the play area at any tile size is laid out at the
// smallest, and the game screen shows it through a view.
std::shared_ptr<TLevel> picrossLevelFromSolution(const nonogram::Grid& solution, const std::string& name);
