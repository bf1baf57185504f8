/*
 * Tests the nonogram judge. Pictures written as '#' rows are turned into clue puzzles, judgePuzzle
 * classifies them, and the solutions it returns are converted back to rows. Each test checks one
 * judgement: solvable by lines alone, needing search, not unique, contradictory clues, or
 * undecided within a time limit. A helper confirms that a returned grid reproduces the puzzle's
 * row and column clues.
 */
#include "puzzle/nonogram_judge.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>

using nonogram::Cell;
using nonogram::Clue;
using nonogram::Judgement;

namespace {

// '#' is filled and any other character is empty; the clues come from puzzleFromPicture.
nonogram::Puzzle puzzleOf(const std::vector<std::string>& rows) {
  std::vector<std::vector<bool>> cells;
  for (const auto& row : rows) {
    std::vector<bool> line;
    for (char ch : row) line.push_back(ch == '#');
    cells.push_back(line);
  }
  return nonogram::puzzleFromPicture(cells);
}

std::vector<std::string> rowsOf(const nonogram::Grid& g) {
  std::vector<std::string> rows;
  for (int r = 0; r < g.rows; ++r) {
    std::string row;
    // Unknown cells print as '?', so a partly solved grid still compares as strings.
    for (int c = 0; c < g.cols; ++c) row += g.at(r, c) == Cell::Filled ? '#' : g.at(r, c) == Cell::Empty ? '.' : '?';
    rows.push_back(row);
  }
  return rows;
}

int openCells(const nonogram::Grid& g) {
  int open = 0;
  for (Cell c : g.cells) open += c == Cell::Unknown ? 1 : 0;
  return open;
}

// The clues of a solution must be the puzzle's.
void expectSolves(const nonogram::Puzzle& puzzle, const nonogram::Grid& grid) {
  // Rebuilding the clues from the grid is the check: a solution is valid exactly when its clues
  // match.
  const nonogram::Puzzle again = puzzleOf(rowsOf(grid));
  EXPECT_EQ(again.rowClues, puzzle.rowClues);
  EXPECT_EQ(again.colClues, puzzle.colClues);
}

}  // namespace

TEST(NonogramJudge, LineSolvablePictureIsSolvedByLinesAlone) {
  const std::vector<std::string> heart = {".#.#.", "#####", "#####", ".###.", "..#.."};
  const auto report = nonogram::judgePuzzle(puzzleOf(heart));
  EXPECT_EQ(report.judgement, Judgement::LineSolvable);
  ASSERT_EQ(report.solutions.size(), 1u);
  EXPECT_EQ(rowsOf(report.solutions[0]), heart);
  // Lines alone settle it, so no guesses are counted.
  EXPECT_EQ(report.guesses, 0);
  EXPECT_GE(report.milliseconds, 0);
}

TEST(NonogramJudge, NeedsSearchWhenLineLogicStallsOnAUniquePicture) {
  // Unique (checked by enumerating every row placement), yet line logic leaves 32 of 36 cells open.
  const std::vector<std::string> picture = {"....##", "..##.#", ".#..#.", "..#...", "..#...", "##.##."};
  const auto puzzle = puzzleOf(picture);
  const auto byLines = nonogram::solveByLines(puzzle);
  EXPECT_FALSE(byLines.contradiction);
  // Line logic stops with 32 of the 36 cells open but without a contradiction, which leaves the
  // rest to the search.
  EXPECT_EQ(openCells(byLines.grid), 32);

  const auto report = nonogram::judgePuzzle(puzzle);
  EXPECT_EQ(report.judgement, Judgement::NeedsSearch);
  EXPECT_EQ(openCells(report.lineGrid), 32);
  ASSERT_EQ(report.solutions.size(), 1u);
  EXPECT_EQ(rowsOf(report.solutions[0]), picture);
  EXPECT_GT(report.probes, 0);
}

TEST(NonogramJudge, NotUniqueGivesTwoDifferentSolutions) {
  const std::vector<std::vector<std::string>> pictures = {
      {"#.", ".#"},                      // the two diagonals
      {"#...", ".#..", "..#.", "...#"},  // any of the 24 ways to put one cell a row and column
      // Line logic settles all but four cells, a square whose diagonals swap.
      {".##.#.", "##...#", "#.#..#", ".#....", ".####.", "##..#."},
  };
  for (const auto& picture : pictures) {
    const auto puzzle = puzzleOf(picture);
    const auto report = nonogram::judgePuzzle(puzzle);
    EXPECT_EQ(report.judgement, Judgement::NotUnique) << picture[0];
    ASSERT_EQ(report.solutions.size(), 2u) << picture[0];
    // Even the 24-way picture reports exactly two solutions, which must differ, be complete and
    // satisfy the clues.
    EXPECT_NE(report.solutions[0].cells, report.solutions[1].cells);
    for (const auto& solution : report.solutions) {
      EXPECT_EQ(openCells(solution), 0);
      expectSolves(puzzle, solution);
    }
  }
}

TEST(NonogramJudge, ContradictoryClues) {
  struct Case {
    const char* what;
    std::vector<Clue> rows, cols;
  };
  const std::vector<Case> cases = {
      {"rows fill more cells than columns", {{2}, {2}}, {{1}, {1}}},
      {"a run longer than its line", {{3}, {}}, {{1}, {1}}},
      // Line logic alone leaves 31 cells open here; only the search finds nothing fits.
      {"no picture fits, found by search",
       {{2}, {1, 1}, {1, 3}, {1}, {3}, {3}},
       {{2, 1}, {1}, {1, 1}, {1, 2}, {3, 1}, {1, 1}}},
      {"a run of zero", {{0}}, {{}}},
  };
  for (const auto& c : cases) {
    nonogram::Puzzle puzzle;
    // The grid size comes from the clue counts; for example, "a run of zero" is a 1 by 1 grid.
    puzzle.rows = static_cast<int>(c.rows.size());
    puzzle.cols = static_cast<int>(c.cols.size());
    puzzle.rowClues = c.rows;
    puzzle.colClues = c.cols;
    const auto report = nonogram::judgePuzzle(puzzle);
    EXPECT_EQ(report.judgement, Judgement::Contradictory) << c.what;
    EXPECT_TRUE(report.solutions.empty()) << c.what;
  }
}

TEST(NonogramJudge, AWideOpenGridStopsAtTheTimeAllowedUndecided) {
  // Noise at one half: line logic settles next to nothing and solutions abound far down.
  std::uint32_t state = 12345;
  std::vector<std::string> rows(100, std::string(100, '.'));
  for (auto& row : rows)
    for (char& cell : row) {
      // Xorshift with shifts 13, 17 and 5 from a fixed seed gives the same picture every run, and
      // the low bit decides each cell.
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      if (state % 2) cell = '#';
    }
  // With a 1 ms budget the judge must give up as Undecided, holding fewer than two solutions.
  const auto report = nonogram::judgePuzzle(puzzleOf(rows), std::chrono::milliseconds(1));
  EXPECT_EQ(report.judgement, Judgement::Undecided);
  EXPECT_LT(report.solutions.size(), 2u);
}
