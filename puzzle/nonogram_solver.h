#pragma once
// A one-colour nonogram solver: line solving to a fixed point, and a search that
// stops as soon as it has seen two solutions. Used by the level compiler to refuse
// pictures a player could not solve by reasoning alone, and by the tests.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nonogram {

enum class Cell : std::int8_t { Unknown = -1, Empty = 0, Filled = 1 };

using Clue = std::vector<int>;  // run lengths in line order; empty for a line without runs

struct Puzzle {
  int rows = 0;
  int cols = 0;
  std::vector<Clue> rowClues;  // rows entries
  std::vector<Clue> colClues;  // cols entries
};

// Row-major cells, rows * cols entries.
struct Grid {
  int rows = 0;
  int cols = 0;
  std::vector<Cell> cells;

  Grid() = default;
  Grid(int r, int c, Cell fill = Cell::Unknown) : rows(r), cols(c), cells(static_cast<std::size_t>(r) * c, fill) {}
  Cell& at(int r, int c) { return cells[static_cast<std::size_t>(r) * cols + c]; }
  Cell at(int r, int c) const { return cells[static_cast<std::size_t>(r) * cols + c]; }
  bool complete() const;
};

// The run lengths of one line of a picture.
Clue runsOf(const std::vector<bool>& line);
// The clues of a picture given as rows of filled / empty cells (all rows the same length).
Puzzle puzzleFromPicture(const std::vector<std::vector<bool>>& picture);

// Deduces what one line allows. `line` is updated in place; returns false when no
// placement of the clue fits the cells already known.
bool solveLine(const Clue& clue, std::vector<Cell>& line);

struct LineSolveResult {
  Grid grid;
  bool contradiction = false;  // the clues admit no solution
  int passes = 0;              // sweeps over the changed lines until nothing changed
  int lineSolves = 0;          // single line deductions run
};

// Line solving from `start` (or an empty grid) until no line yields anything more.
LineSolveResult solveByLines(const Puzzle& puzzle);
LineSolveResult solveByLines(const Puzzle& puzzle, Grid start);

struct SearchResult {
  int solutions = 0;                // 0, 1 or 2 (2 means "two or more")
  std::vector<Grid> found;          // the solutions seen, at most two
  long long guesses = 0;            // branch points tried
};

// Line solving plus guessing; stops after `limit` solutions (at most 2 are kept).
SearchResult countSolutions(const Puzzle& puzzle, int limit = 2);

// What the level compiler wants to know about a picture.
struct Verdict {
  bool lineSolvable = false;  // line solving alone completes the grid
  bool unique = false;        // exactly one solution
  int passes = 0;             // difficulty figure: line-solver passes needed
  int lineSolves = 0;
};
Verdict judge(const Puzzle& puzzle);

}  // namespace nonogram
