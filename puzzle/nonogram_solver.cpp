#include "puzzle/nonogram_solver.h"

#include <algorithm>

namespace nonogram {

bool Grid::complete() const {
  return std::none_of(cells.begin(), cells.end(), [](Cell c) { return c == Cell::Unknown; });
}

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

namespace {

// Placement of every run of a clue is explored from both ends:
//   fromLeft[i][j]  the first i cells can hold exactly runs 0..j-1,
//   fromRight[i][j] cells i..n-1 can hold exactly runs j..k-1,
// where a run placed before the end of the line takes the cell after it as its gap.
struct LineTables {
  int n, k;
  std::vector<char> fromLeft, fromRight;
  std::vector<int> emptyPrefix;  // cells known Empty among the first i
  LineTables(int cells, int runs)
      : n(cells), k(runs),
        fromLeft(static_cast<std::size_t>(cells + 1) * (runs + 1), 0),
        fromRight(static_cast<std::size_t>(cells + 1) * (runs + 1), 0),
        emptyPrefix(cells + 1, 0) {}
  char& left(int i, int j) { return fromLeft[static_cast<std::size_t>(i) * (k + 1) + j]; }
  char& right(int i, int j) { return fromRight[static_cast<std::size_t>(i) * (k + 1) + j]; }
};

}  // namespace

bool solveLine(const Clue& clue, std::vector<Cell>& line) {
  const int n = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  LineTables t(n, k);
  for (int i = 0; i < n; ++i) t.emptyPrefix[i + 1] = t.emptyPrefix[i] + (line[i] == Cell::Empty ? 1 : 0);

  // A run j can start at s: it fits, covers no known empty cell, and is not followed by a filled one.
  auto fits = [&](int s, int j) {
    int e = s + clue[j];
    if (e > n) return false;
    if (t.emptyPrefix[e] - t.emptyPrefix[s] != 0) return false;
    return e == n || line[e] != Cell::Filled;
  };
  auto after = [&](int s, int j) { return std::min(s + clue[j] + 1, n); };

  t.left(0, 0) = 1;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= k; ++j) {
      if (!t.left(i, j)) continue;
      if (line[i] != Cell::Filled) t.left(i + 1, j) = 1;
      if (j < k && fits(i, j)) t.left(after(i, j), j + 1) = 1;
    }
  }
  if (!t.left(n, k)) return false;

  t.right(n, k) = 1;
  for (int i = n - 1; i >= 0; --i) {
    for (int j = 0; j <= k; ++j) {
      bool ok = line[i] != Cell::Filled && t.right(i + 1, j);
      if (!ok && j < k && fits(i, j)) ok = t.right(after(i, j), j + 1);
      t.right(i, j) = ok;
    }
  }

  std::vector<char> canEmpty(n, 0);
  std::vector<int> fillCover(n + 1, 0);  // difference array of cells some run can cover
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= k; ++j) {
      if (!t.left(i, j)) continue;
      if (line[i] != Cell::Filled && t.right(i + 1, j)) canEmpty[i] = 1;
      if (j < k && fits(i, j) && t.right(after(i, j), j + 1)) {
        ++fillCover[i];
        --fillCover[i + clue[j]];
        if (i + clue[j] < n) canEmpty[i + clue[j]] = 1;
      }
    }
  }
  int cover = 0;
  for (int i = 0; i < n; ++i) {
    cover += fillCover[i];
    bool canFill = cover > 0;
    if (canFill && !canEmpty[i]) line[i] = Cell::Filled;
    else if (!canFill && canEmpty[i]) line[i] = Cell::Empty;
    else if (!canFill && !canEmpty[i]) return false;
  }
  return true;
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
  bool anyDirty = puzzle.rows + puzzle.cols > 0;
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

struct Search {
  const Puzzle& puzzle;
  int limit;
  SearchResult result;

  void run(Grid grid) {
    if (result.solutions >= limit) return;
    LineSolveResult solved = solveByLines(puzzle, std::move(grid));
    if (solved.contradiction) return;
    Grid& g = solved.grid;
    auto unknown = std::find(g.cells.begin(), g.cells.end(), Cell::Unknown);
    if (unknown == g.cells.end()) {
      ++result.solutions;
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
  v.unique = v.lineSolvable || (!lines.contradiction && countSolutions(puzzle, 2).solutions == 1);
  return v;
}

}  // namespace nonogram
