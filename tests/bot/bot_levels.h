#pragma once
// What the player bot reads from a level file: the grid and what the side panel offers.
// Only what a player can see or work out is used to play; the picture stored in the file
// is kept to check the solvers' answer against.

#include <string>
#include <vector>

#include "puzzle/fill_puzzle.h"

namespace bot {

struct PicrossLevel {
  int rows = 0, cols = 0;
  std::vector<std::vector<bool>> picture;  // [row][col]: a picture tile
  int maxMistakes = 5;                     // the one after these loses the level
  int hintSlots = 0;
};

struct FillLevel {
  int rows = 0, cols = 0;
  fill::Picture picture;      // the stored solution, for checking only
  fill::Puzzle puzzle;        // the shown numbers and the colour totals
  std::vector<int> palette;   // colour ids as the palette lists them after the cross
  std::vector<bool> zeroBlock;  // row-major: next to a zero number (no paint allowed)
  int hintSlots = 0;
};

// Both throw std::runtime_error for a file that is missing or of the other kind.
PicrossLevel readPicrossLevel(const std::string& path);
FillLevel readFillLevel(const std::string& path);
// The same from the level's solution and the numbers its tiles carry (a zero among them
// keeps paint off its block even when it is not shown).
FillLevel fillLevelOf(const fill::Picture& picture, const std::vector<fill::Number>& numbers,
                      const std::vector<bool>& shown, int hintSlots);

// Picross (tryb 1) or Fill (tryb 0); throws for a missing file.
bool isPicrossLevel(const std::string& path);

}  // namespace bot
