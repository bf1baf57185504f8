#pragma once
// Fill puzzles as text files a player can make, share and open (.fill): the picture, its
// colours as ids of the game's colour table, and the credits. The game turns the picture into
// a level with the same generator the quest's levels come from, when the file is opened.
// The files are untrusted: whatever they hold, the reader returns the puzzle or the line and
// the reason it was refused.
//
//   title: Parrot
//   by: Ann
//   license: CC-BY-SA-4.0
//   difficulty: 0.6        (optional: 0 gentlest .. 1 hardest)
//   colours:
//   r 2                    (a character and a colour id, 2 to 19)
//   g 4
//   picture:
//   ..g..
//   .rrr.

#include "puzzle/fill_generator.h"
#include "puzzle/fill_puzzle.h"
#include "puzzle/puzzle_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fill {

constexpr double kDefaultFileDifficulty = 0.5;

struct FillFile {
  Picture picture;
  std::string title, author, license;
  std::optional<double> difficulty;

  bool operator==(const FillFile&) const;
};

struct FillFileRead {
  std::optional<FillFile> file;
  nonogram::ReadError error;  // when there is no file
};

FillFileRead readFillText(std::string_view text);
FillFileRead readFillFile(const std::string& path);

// The text readFillText reads back as `file`. Colours get the letters a, b, c ... in order of
// first appearance; a title, author or licence is cut at its first line break.
std::string writeFillText(const FillFile& file);

// How a file's picture becomes its level: its difficulty (or the default) and a seed taken
// from the picture, so that the same picture always gives the same level wherever it is.
GeneratorOptions generatorOptionsFor(const FillFile& file);

}  // namespace fill
