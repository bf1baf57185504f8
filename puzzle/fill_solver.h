#pragma once
// Two ways to solve a Fill puzzle:
// - deduce: what a player can work out from the shown numbers alone, without guessing;
// - searchSolutions: an exhaustive search over paintings, counting those the game would
//   accept as a win (shown numbers and colour totals), stopping once `limit` are found. It
//   branches on tiles and prunes with the same propagation, fed the colour totals as well.

#include <vector>

#include "puzzle/fill_propagation.h"
#include "puzzle/fill_puzzle.h"

namespace fill {

struct Deduction {
  bool contradiction = false;  // the shown numbers cannot all be met
  // Every colour's tiles were worked out, as many as the solution has: the player paints
  // them, leaves the rest unpainted and wins.
  bool solved = false;
  std::vector<int> painting;   // the colours worked out, kEmpty elsewhere
  std::vector<bool> decided;   // per tile: its paint (or being unpainted) was worked out
  int undecidedTiles = 0;
};

// Uses only what the player sees; the colour totals only tell when the work is complete.
Deduction deduce(const Puzzle& puzzle, Reasoning reasoning);

struct SearchResult {
  int solutions = 0;                       // counted up to the limit
  std::vector<std::vector<int>> paintings; // the first solutions found, at most `limit`
  bool complete = true;                    // false when the node budget ran out first
};

SearchResult searchSolutions(const Puzzle& puzzle, int limit = 2, long nodeBudget = 200000);

}  // namespace fill
