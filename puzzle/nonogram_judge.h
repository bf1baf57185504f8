#pragma once
// The judge of a one-colour nonogram: whether it has exactly one solution and whether line
// logic alone reaches it. Line logic first; where it stalls, every open cell is probed (tried
// both ways, keeping what a contradiction proves), then a search branches on the cell whose
// two tries told the most, probing again at every step, until two solutions are seen or
// every branch is closed.

#include "puzzle/nonogram_solver.h"

#include <chrono>
#include <vector>

namespace nonogram {

enum class Judgement {
  LineSolvable,   // unique, and line logic alone completes it
  NeedsSearch,    // unique, but only trial and error completes it
  NotUnique,      // two solutions (or more)
  Contradictory,  // no solution
  Undecided,      // the time allowed ran out before the search ended
};

// "line-solvable", "needs-search", "not-unique", "contradictory", "undecided".
const char* judgementWord(Judgement judgement);

struct JudgeReport {
  Judgement judgement = Judgement::Undecided;
  std::vector<Grid> solutions;  // the one solution, or two different ones when not unique
  Grid lineGrid;                // where line logic alone stops
  long long guesses = 0;        // branch points of the search
  long long probes = 0;         // cells tried both ways
  long long lineSolves = 0;
  double milliseconds = 0;
};

// A limit of zero lets the search run until it ends.
JudgeReport judgePuzzle(const Puzzle& puzzle, std::chrono::milliseconds limit = std::chrono::milliseconds(0));

}  // namespace nonogram
