#pragma once
// Fill levels as plain data: the authored colour picture, the numbers it implies, and the
// puzzle the player faces (the shown numbers plus the colour totals the win test compares).
// No drawing and no game objects here, so the level compiler and the tests can use it alone.

#include <array>
#include <string>
#include <vector>

namespace fill {

inline constexpr int kEmpty = 0;           // a picture cell or painted tile without colour
inline constexpr int kCrossColour = 1;     // a number in this colour means zero
inline constexpr int kColourIdLimit = 20;  // the game counts colours in 20 slots
inline constexpr int kMaxColours = 8;      // real colours per level (the palette has room for 8)

struct Picture {
  int rows = 0;
  int cols = 0;
  std::vector<int> cells;  // row-major colour ids, kEmpty for none

  bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }
  int at(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
};

// The number a tile can carry. colour kEmpty: no number; kCrossColour: a zero number.
struct Number {
  int colour = kEmpty;
  int count = 0;

  bool present() const { return colour != kEmpty; }
  bool operator==(const Number&) const = default;
};

using ColourTotals = std::array<int, kColourIdLimit>;

struct Puzzle {
  int rows = 0;
  int cols = 0;
  std::vector<Number> shown;  // row-major; colour kEmpty where no number is shown
  std::vector<int> palette;   // real colour ids in order of first appearance
  ColourTotals totals{};      // solution tiles per colour id

  int tileCount() const { return rows * cols; }
};

// "" when the picture can become a level, else why not.
std::string checkPicture(const Picture& picture);

// Tiles of `colour` in the 3x3 block around (r, c), the tile included, cells outside skipped.
int countInBlock(const Picture& picture, int r, int c, int colour);

// The number a tile carries: its own colour on a coloured tile; on an empty tile zero when its
// block holds no colour, else the colour with most tiles in the block (first met wins ties).
Number numberAt(const Picture& picture, int r, int c);
std::vector<Number> allNumbers(const Picture& picture);

// Whether a tile may carry this number and stay true to the picture: a coloured tile only its
// own colour; an empty tile the cross zero when its block is empty, or any paint colour with
// its true count, 0 included ("none of this colour around here").
bool numberFits(const Picture& picture, int r, int c, const Number& number);

std::vector<int> paletteOf(const Picture& picture);
ColourTotals totalsOf(const Picture& picture);

// The puzzle with the numbers whose `shown` flag is set.
Puzzle makePuzzle(const Picture& picture, const std::vector<Number>& numbers,
                  const std::vector<bool>& shown);

// Whether the game lets a player paint this (a numbered tile takes only its number's colour,
// tiles around a zero number take none, only palette colours exist) and then counts it as won
// (every shown number satisfied, every colour used as often as in the solution).
bool paintingAllowed(const Puzzle& puzzle, const std::vector<int>& painting);
bool paintingWins(const Puzzle& puzzle, const std::vector<int>& painting);

}  // namespace fill
