/*
 * Builds puzzles from pictures, solves them by lines to a fixed point, and counts solutions by
 * guessing. solveByLines sweeps the dirty rows and then the dirty columns, each through solveLine,
 * and marks the crossing lines dirty when a cell changes. Search::run calls solveByLines on each
 * branch, guesses the first unknown cell as Filled and then as Empty, and stops once limit
 * solutions are counted. judge runs line solving first and calls countSolutions with a limit of 2
 * only when lines leave cells open.
 */
#include "puzzle/nonogram_solver.h"
#include "puzzle/nonogram_line.h"

#include <algorithm>

namespace nonogram {

bool Grid::complete() const {
  return std::none_of(cells.begin(), cells.end(), [](Cell c) { return c == Cell::Unknown; });
}

// Runs are pushed when an empty cell ends them, and the last is pushed at the end. For example,
// filled, filled, empty, filled gives {2, 1}; an all-empty line gives an empty clue.
Clue runsOf(const std::vector<bool>& line) {
  Clue runs;
  int run = 0;
  for (bool filled : line) {
    if (filled) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

// The column count comes from the first row, and an empty picture gives a 0x0 puzzle.
Puzzle puzzleFromPicture(const std::vector<std::vector<bool>>& picture) {
  Puzzle p;
  p.rows = static_cast<int>(picture.size());
  p.cols = p.rows ? static_cast<int>(picture[0].size()) : 0;
  for (const auto& row : picture) p.rowClues.push_back(runsOf(row));
  for (int c = 0; c < p.cols; ++c) {
    std::vector<bool> column;
    for (int r = 0; r < p.rows; ++r) column.push_back(picture[r][c]);
    p.colClues.push_back(runsOf(column));
  }
  return p;
}

bool solveLine(const Clue& clue, std::vector<Cell>& line) {
  // Each thread reuses its own solver's tables, so concurrent calls do not share them.
  thread_local LineSolver solver;
  return solver.solve(clue.data(), static_cast<int>(clue.size()), line.data(), static_cast<int>(line.size()));
}

namespace {

std::vector<Cell> rowOf(const Grid& g, int r) {
  return {g.cells.begin() + static_cast<long>(r) * g.cols, g.cells.begin() + static_cast<long>(r + 1) * g.cols};
}
std::vector<Cell> columnOf(const Grid& g, int c) {
  std::vector<Cell> line(g.rows);
  for (int r = 0; r < g.rows; ++r) line[r] = g.at(r, c);
  return line;
}

// When this fails, solveByLines reports a contradiction and countSolutions reports zero solutions.
bool cluesMatchSize(const Puzzle& p) {
  return p.rows >= 0 && p.cols >= 0 && static_cast<int>(p.rowClues.size()) == p.rows &&
         static_cast<int>(p.colClues.size()) == p.cols;
}

}  // namespace

LineSolveResult solveByLines(const Puzzle& puzzle) { return solveByLines(puzzle, Grid(puzzle.rows, puzzle.cols)); }

LineSolveResult solveByLines(const Puzzle& puzzle, Grid start) {
  LineSolveResult result;
  result.grid = std::move(start);
  Grid& g = result.grid;
  if (!cluesMatchSize(puzzle) || g.rows != puzzle.rows || g.cols != puzzle.cols) {
    result.contradiction = true;
    return result;
  }
  // Every line starts dirty; a line becomes dirty again when a crossing line changes one of its cells.
  std::vector<char> rowDirty(puzzle.rows, 1), colDirty(puzzle.cols, 1);
  // A 0x0 puzzle skips the loop, leaving passes at 0.
  bool anyDirty = puzzle.rows + puzzle.cols > 0;
  // One iteration is one pass: the dirty rows, then the dirty columns. The loop ends after a pass
  // that changes no cell.
  while (anyDirty) {
    anyDirty = false;
    ++result.passes;
    for (int r = 0; r < puzzle.rows; ++r) {
      if (!rowDirty[r]) continue;
      rowDirty[r] = 0;
      std::vector<Cell> line = rowOf(g, r);
      ++result.lineSolves;
      if (!solveLine(puzzle.rowClues[r], line)) {
        result.contradiction = true;
        return result;
      }
      // A changed cell marks its column dirty, so the column half of the same pass rereads it.
      for (int c = 0; c < puzzle.cols; ++c) {
        if (line[c] != g.at(r, c)) {
          g.at(r, c) = line[c];
          colDirty[c] = 1;
          anyDirty = true;
        }
      }
    }
    for (int c = 0; c < puzzle.cols; ++c) {
      if (!colDirty[c]) continue;
      colDirty[c] = 0;
      std::vector<Cell> line = columnOf(g, c);
      ++result.lineSolves;
      if (!solveLine(puzzle.colClues[c], line)) {
        result.contradiction = true;
        return result;
      }
      for (int r = 0; r < puzzle.rows; ++r) {
        if (line[r] != g.at(r, c)) {
          g.at(r, c) = line[r];
          rowDirty[r] = 1;
          anyDirty = true;
        }
      }
    }
  }
  return result;
}

namespace {

// A depth-first search in which each call solves a copy of its grid. The grids of abandoned
// branches are never needed again, so no undo is required.
struct Search {
  const Puzzle& puzzle;
  int limit;
  SearchResult result;

  void run(Grid grid) {
    if (result.solutions >= limit) return;
    LineSolveResult solved = solveByLines(puzzle, std::move(grid));
    if (solved.contradiction) return;
    Grid& g = solved.grid;
    // The search branches on the first unknown cell in row-major order.
    auto unknown = std::find(g.cells.begin(), g.cells.end(), Cell::Unknown);
    if (unknown == g.cells.end()) {
      ++result.solutions;
      // found keeps at most two grids, even when limit is higher.
      if (result.found.size() < 2) result.found.push_back(g);
      return;
    }
    ++result.guesses;
    for (Cell guess : {Cell::Filled, Cell::Empty}) {
      Grid branch = g;
      branch.cells[static_cast<std::size_t>(unknown - g.cells.begin())] = guess;
      run(std::move(branch));
      if (result.solutions >= limit) return;
    }
  }
};

}  // namespace

SearchResult countSolutions(const Puzzle& puzzle, int limit) {
  // A limit below 1 is raised to 1, so countSolutions(p, 0) stops at the first solution.
  Search search{puzzle, std::max(1, limit), {}};
  if (!cluesMatchSize(puzzle)) return search.result;
  search.run(Grid(puzzle.rows, puzzle.cols));
  return search.result;
}

Verdict judge(const Puzzle& puzzle) {
  Verdict v;
  LineSolveResult lines = solveByLines(puzzle);
  v.passes = lines.passes;
  v.lineSolves = lines.lineSolves;
  // A grid completed by sound deductions alone is the only solution.
  v.lineSolvable = !lines.contradiction && lines.grid.complete();
  // On a contradiction, unique is false and no search runs. If lines leave cells open and the
  // search sees 2 solutions, unique is false; if it sees exactly 1, unique is true.
  v.unique = v.lineSolvable || (!lines.contradiction && countSolutions(puzzle, 2).solutions == 1);
  return v;
}

}  // namespace nonogram
