#pragma once
// Authored Picross pictures: a small text format of our own.
//
//   # comment
//   title: Red Apple
//   background: 3          (number of gfx/backgrounds/background_<n>.jpg, or A)
//   maxMistakes: 5
//   hints: 3
//   size: 1                (optional tile size index; the largest that fits when absent)
//   modXY: 0 0             (optional centring correction: down, right)
//   music: 0               (optional music number; 0 picks by background)
//   difficulty: 0.5        (Fill only, optional: 0 gentlest .. 1 hardest; by file order when absent)
//   numbers: all           (Fill only, optional: show every number, as the first lessons do)
//   by: ...                (optional: the author, written into the pack's puzzle files)
//   license: ...           (optional: their licence)
//   colours:
//   r red                  (a character and a palette name ...)
//   g 78 170 74            (... or an RGB triple, mapped to the nearest palette entry)
//   picture:
//   ..g..
//   .rrr.
//
// '.' is always an empty cell (a tile the player has to break).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/picross_level.h"

namespace levelc {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct ColourRef {
  std::string paletteName;  // empty when given as RGB
  Rgb rgb;
};

struct PictureSource {
  std::string path;
  std::string title;
  std::string background = "1";
  int maxMistakes = 5;
  int hints = 3;
  std::optional<int> size;
  float modDown = 0, modRight = 0;
  int music = 0;
  std::optional<double> difficulty;
  bool allNumbers = false;
  std::string author, license;
  std::map<char, ColourRef> colours;
  std::vector<std::string> rows;

  int rowCount() const { return static_cast<int>(rows.size()); }
  int colCount() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
  bool filled(int r, int c) const { return rows[r][c] != '.'; }
  PicrossLevelSettings levelSettings() const { return {background, maxMistakes, hints, music, modDown, modRight}; }
};

// Parses the text; on failure returns nothing and puts "line N: what" into `error`.
std::optional<PictureSource> parsePicture(const std::string& text, const std::string& path, std::string& error);

}  // namespace levelc
