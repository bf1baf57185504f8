/*
 * Checks an authored colour picture, derives the number each tile carries from its 3x3 block,
 * turns picture, numbers and shown flags into the player's puzzle, and judges a player's painting
 * against that puzzle. No state is shared: every function reads only its arguments, and all block
 * scans go through forBlock. The expected order is checkPicture first, since the other functions
 * index cells by rows and cols without checking that they match. Then come allNumbers or
 * numberFits, then makePuzzle, then paintingAllowed and paintingWins on each painting.
 */
#include "puzzle/fill_puzzle.h"

#include <algorithm>

namespace fill {

namespace {

// Paint colours are ids 2 to 19. kEmpty and kCrossColour are both excluded, so a picture can never
// hold the cross colour as paint.
bool isRealColour(int id) { return id > kCrossColour && id < kColourIdLimit; }

template <typename Visit>
void forBlock(int rows, int cols, int r, int c, Visit visit) {
  // Rows and columns are clamped to the grid, so a corner tile visits 4 cells, an edge tile 6 and
  // an inner tile 9, always including itself. The index passed on is row-major.
  for (int rr = std::max(0, r - 1); rr <= std::min(rows - 1, r + 1); ++rr)
    for (int cc = std::max(0, c - 1); cc <= std::min(cols - 1, c + 1); ++cc) visit(rr * cols + cc);
}

}  // namespace

// The tests run in order, because each later one relies on the earlier ones: at() is only safe
// once the cell count matches rows times cols.
std::string checkPicture(const Picture& picture) {
  if (picture.rows <= 0 || picture.cols <= 0) return "the picture has no tiles";
  if (picture.cells.size() != static_cast<size_t>(picture.rows) * static_cast<size_t>(picture.cols))
    return "the picture's cells do not match its size";
  for (int r = 0; r < picture.rows; ++r) {
    for (int c = 0; c < picture.cols; ++c) {
      const int id = picture.at(r, c);
      // The first bad cell in row-major order is the one reported.
      if (id != kEmpty && !isRealColour(id))
        return "colour id " + std::to_string(id) + " at row " + std::to_string(r) + ", column " +
               std::to_string(c) + " is not a paint colour (ids 2 to " +
               std::to_string(kColourIdLimit - 1) + ")";
    }
  }
  // By this point every cell is empty or a paint colour, so the palette counts distinct paint
  // colours only.
  const size_t colours = paletteOf(picture).size();
  if (colours == 0) return "the picture has no coloured tile";
  if (colours > static_cast<size_t>(kMaxColours))
    return "the picture uses " + std::to_string(colours) + " colours, at most " +
           std::to_string(kMaxColours) + " fit the palette";
  return "";
}

// The centre tile counts too, so a coloured tile's count of its own colour is at least 1.
int countInBlock(const Picture& picture, int r, int c, int colour) {
  int count = 0;
  forBlock(picture.rows, picture.cols, r, c, [&](int i) {
    if (picture.cells[static_cast<size_t>(i)] == colour) ++count;
  });
  return count;
}

// On an empty tile, each distinct colour in the block is counted and the highest count wins.
// Example: red is met in the block's top row twice and blue in its bottom row twice, so red is
// counted first at 2, and blue's 2 does not replace it.
Number numberAt(const Picture& picture, int r, int c) {
  const int own = picture.at(r, c);
  if (own != kEmpty) return {own, countInBlock(picture, r, c, own)};
  // This stays the cross zero when the block holds no colour at all.
  Number best{kCrossColour, 0};
  forBlock(picture.rows, picture.cols, r, c, [&](int i) {
    const int id = picture.cells[static_cast<size_t>(i)];
    // Recounting the colour already held as best could not change the result, so it is skipped.
    // Other colours may be counted more than once.
    if (id == kEmpty || id == best.colour) return;
    const int count = countInBlock(picture, r, c, id);
    // Strictly greater, so the colour met first in row-major block order keeps a tie.
    if (count > best.count) best = {id, count};
  });
  return best;
}

// One number per cell in row-major order, so numbers[i] belongs to cells[i] just as makePuzzle
// expects.
std::vector<Number> allNumbers(const Picture& picture) {
  std::vector<Number> numbers;
  numbers.reserve(picture.cells.size());
  for (int r = 0; r < picture.rows; ++r)
    for (int c = 0; c < picture.cols; ++c) numbers.push_back(numberAt(picture, r, c));
  return numbers;
}

bool numberFits(const Picture& picture, int r, int c, const Number& number) {
  const int own = picture.at(r, c);
  // The own tile is part of its block, so a coloured tile with two same-coloured neighbours needs
  // count 3.
  if (own != kEmpty) return number.colour == own && number.count == countInBlock(picture, r, c, own);
  // numberAt gives the cross only when the block has no colour, so this holds exactly for empty
  // blocks.
  if (number.colour == kCrossColour) return number.count == 0 && numberAt(picture, r, c).colour == kCrossColour;
  // Example: an empty tile with one red neighbour fits {red, 1} and {blue, 0}, but not {blue, 1}
  // or the cross.
  return isRealColour(number.colour) && number.count == countInBlock(picture, r, c, number.colour);
}

// Order of first appearance in row-major cells. Duplicates are found by a linear search of the
// palette built so far.
std::vector<int> paletteOf(const Picture& picture) {
  std::vector<int> palette;
  for (int id : picture.cells)
    if (id != kEmpty && std::find(palette.begin(), palette.end(), id) == palette.end())
      palette.push_back(id);
  return palette;
}

// The slot at kEmpty counts unpainted cells. Ids outside 0 to 19 are skipped rather than indexed.
ColourTotals totalsOf(const Picture& picture) {
  ColourTotals totals{};
  for (int id : picture.cells)
    if (id >= 0 && id < kColourIdLimit) ++totals[static_cast<size_t>(id)];
  return totals;
}

Puzzle makePuzzle(const Picture& picture, const std::vector<Number>& numbers,
                  const std::vector<bool>& shown) {
  Puzzle puzzle;
  puzzle.rows = picture.rows;
  puzzle.cols = picture.cols;
  puzzle.palette = paletteOf(picture);
  puzzle.totals = totalsOf(picture);
  // Unpainted tiles are not a total to match. paintingWins compares only from kCrossColour upward.
  puzzle.totals[kEmpty] = 0;
  // Every tile starts with Number{}, whose colour kEmpty means no number is shown.
  puzzle.shown.assign(picture.cells.size(), Number{});
  // The loop stops at the shortest of the three vectors, so tiles past a short numbers or shown
  // vector carry no number.
  for (size_t i = 0; i < puzzle.shown.size() && i < numbers.size() && i < shown.size(); ++i)
    if (shown[i]) puzzle.shown[i] = numbers[i];
  return puzzle;
}

// Unpainted tiles pass the first loop even when numbered: a number limits only which paint a tile
// may take.
bool paintingAllowed(const Puzzle& puzzle, const std::vector<int>& painting) {
  if (painting.size() != static_cast<size_t>(puzzle.tileCount())) return false;
  for (size_t i = 0; i < painting.size(); ++i) {
    const int paint = painting[i];
    if (paint == kEmpty) continue;
    if (std::find(puzzle.palette.begin(), puzzle.palette.end(), paint) == puzzle.palette.end())
      return false;
    const Number& number = puzzle.shown[i];
    if (number.present() && number.colour != paint) return false;
  }
  // Around each shown cross zero, the whole block, the tile included, must stay unpainted.
  for (int r = 0; r < puzzle.rows; ++r) {
    for (int c = 0; c < puzzle.cols; ++c) {
      if (puzzle.shown[static_cast<size_t>(r * puzzle.cols + c)].colour != kCrossColour) continue;
      bool blockEmpty = true;
      forBlock(puzzle.rows, puzzle.cols, r, c, [&](int i) {
        if (painting[static_cast<size_t>(i)] != kEmpty) blockEmpty = false;
      });
      if (!blockEmpty) return false;
    }
  }
  return true;
}

bool paintingWins(const Puzzle& puzzle, const std::vector<int>& painting) {
  // Ids outside 0 to 19 fail outright, so the per-colour tally can never index out of range.
  if (painting.size() != static_cast<size_t>(puzzle.tileCount())) return false;
  ColourTotals painted{};
  for (int paint : painting) {
    if (paint < 0 || paint >= kColourIdLimit) return false;
    if (paint != kEmpty) ++painted[static_cast<size_t>(paint)];
  }
  // kEmpty is left out, so unpainted tiles are free. For a puzzle built from a picture that passed
  // checkPicture, the cross total is 0, so any cross paint fails here.
  for (int id = kCrossColour; id < kColourIdLimit; ++id)
    if (painted[static_cast<size_t>(id)] != puzzle.totals[static_cast<size_t>(id)]) return false;
  // A cross number counts cross-coloured paint in its block, which must be 0. Tiles without a
  // number impose nothing.
  for (int r = 0; r < puzzle.rows; ++r) {
    for (int c = 0; c < puzzle.cols; ++c) {
      const Number& number = puzzle.shown[static_cast<size_t>(r * puzzle.cols + c)];
      if (!number.present()) continue;
      int count = 0;
      forBlock(puzzle.rows, puzzle.cols, r, c, [&](int i) {
        if (painting[static_cast<size_t>(i)] == number.colour) ++count;
      });
      if (count != number.count) return false;
    }
  }
  return true;
}

}  // namespace fill
