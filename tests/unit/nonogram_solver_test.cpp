/*
 * Checks the nonogram line solver and the whole-puzzle tools against small text pictures. The
 * helpers turn strings into Cell lines, bool pictures and printable grids, so each case can be
 * written as text. The tests cover runsOf, what solveLine deduces or rejects, solveByLines,
 * countSolutions and judge. They also cover contradictory or mis-sized clues.
 */
#include "puzzle/nonogram_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nonogram::Cell;
using nonogram::Clue;

namespace {

// '#' filled, '.' empty, '?' unknown.
std::vector<Cell> lineFrom(const std::string& s) {
  std::vector<Cell> line;
  // Maps '#' to Filled and '.' to Empty; any other character, not only '?', reads as Unknown.
  for (char ch : s) line.push_back(ch == '#' ? Cell::Filled : ch == '.' ? Cell::Empty : Cell::Unknown);
  return line;
}
std::string textOf(const std::vector<Cell>& line) {
  std::string s;
  // Unknown prints back as '?', so textOf(lineFrom(s)) gives s back for any string made of '#',
  // '.' and '?'.
  for (Cell c : line) s += c == Cell::Filled ? '#' : c == Cell::Empty ? '.' : '?';
  return s;
}
std::vector<std::vector<bool>> picture(const std::vector<std::string>& rows) {
  std::vector<std::vector<bool>> p;
  for (const auto& row : rows) {
    std::vector<bool> line;
    // Every character other than '#' reads as an empty cell.
    for (char ch : row) line.push_back(ch == '#');
    p.push_back(line);
  }
  return p;
}
std::string gridText(const nonogram::Grid& g) {
  std::string s;
  for (int r = 0; r < g.rows; ++r) {
    // Unknown cells print as '.' here too, so the tests check complete() before they compare this
    // text.
    for (int c = 0; c < g.cols; ++c) s += g.at(r, c) == Cell::Filled ? '#' : '.';
    s += '\n';
  }
  return s;
}

}  // namespace

TEST(NonogramRuns, ReadsRunsOfALine) {
  // Runs are read left to right as maximal stretches of true; an all-false line gives an empty
  // clue, not {0}.
  EXPECT_EQ(nonogram::runsOf({true, true, false, true}), (Clue{2, 1}));
  EXPECT_EQ(nonogram::runsOf({false, false}), Clue{});
  EXPECT_EQ(nonogram::runsOf({false, true, true, true}), Clue{3});
}

TEST(NonogramLine, DeducesWhatEveryPlacementAgreesOn) {
  struct Case {
    Clue clue;
    std::string before, after;
  };
  const std::vector<Case> cases = {
      {{3}, "?????", "??#??"},           // overlap of the leftmost and rightmost placement
      {{5}, "?????", "#####"},
      {{}, "????", "...."},
      {{2, 2}, "?????", "##.##"},
      {{1}, "??#??", "..#.."},
      {{3}, "?.???", "..###"},           // a run of three cannot sit left of the gap
      {{1, 1}, "#????", "#.???"},
      {{2}, "?#???", "?#?.."},
      {{1, 3}, "???????", "????#??"},
      {{1, 1}, "?????", "?????"},        // nothing certain
      {{4, 1}, "???????", "?###???"},
  };
  for (const auto& c : cases) {
    auto line = lineFrom(c.before);
    // solveLine writes its deductions into the line in place and returns true when at least one
    // placement fits.
    ASSERT_TRUE(nonogram::solveLine(c.clue, line)) << c.before;
    EXPECT_EQ(textOf(line), c.after) << "clue size " << c.clue.size() << " on " << c.before;
  }
}

TEST(NonogramLine, ReportsLinesNoPlacementFits) {
  struct Case {
    Clue clue;
    std::string cells;
  };
  const std::vector<Case> cases = {
      {{6}, "?????"}, {{2, 2}, "????"}, {{}, "??#?"}, {{2}, "#.#??"}, {{1}, "....."},
  };
  for (const auto& c : cases) {
    auto line = lineFrom(c.cells);
    EXPECT_FALSE(nonogram::solveLine(c.clue, line)) << c.cells;
  }
}

TEST(NonogramSolve, LineSolvesAUniquePicture) {
  const auto pic = picture({
      ".#.#.",
      "#####",
      "#####",
      ".###.",
      "..#..",
  });
  // Only the clues derived from the picture reach the solver; the picture is used again only as
  // the expected text.
  auto puzzle = nonogram::puzzleFromPicture(pic);
  auto solved = nonogram::solveByLines(puzzle);
  ASSERT_FALSE(solved.contradiction);
  ASSERT_TRUE(solved.grid.complete());
  EXPECT_EQ(gridText(solved.grid), ".#.#.\n#####\n#####\n.###.\n..#..\n");
  // passes counts the sweeps over the lines, so a solved picture takes at least one.
  EXPECT_GE(solved.passes, 1);

  auto verdict = nonogram::judge(puzzle);
  EXPECT_TRUE(verdict.lineSolvable);
  EXPECT_TRUE(verdict.unique);
}

TEST(NonogramSolve, FindsBothSolutionsOfAnAmbiguousPicture) {
  // The two diagonals of a 2x2 block share every clue.
  auto puzzle = nonogram::puzzleFromPicture(picture({"#.", ".#"}));
  // found holds each complete grid the search reaches; both diagonals must come back as two
  // different grids.
  auto search = nonogram::countSolutions(puzzle);
  EXPECT_EQ(search.solutions, 2);
  ASSERT_EQ(search.found.size(), 2u);
  EXPECT_NE(gridText(search.found[0]), gridText(search.found[1]));

  auto verdict = nonogram::judge(puzzle);
  // Every row and column clue here is {1} on two cells, so both positions fit and line solving
  // cannot force any cell.
  EXPECT_FALSE(verdict.lineSolvable);
  EXPECT_FALSE(verdict.unique);
}

TEST(NonogramSolve, TellsUniqueButNotLineSolvableApart) {
  // Only one picture fits these clues, but line solving alone stalls before the end.
  const auto pic = picture({
      "###..",
      "..###",
      "...##",
      "...##",
      "###..",
  });
  auto puzzle = nonogram::puzzleFromPicture(pic);
  // The grid stops before completion without a contradiction: the lines alone run out of
  // deductions.
  auto lines = nonogram::solveByLines(puzzle);
  EXPECT_FALSE(lines.contradiction);
  EXPECT_FALSE(lines.grid.complete());

  auto search = nonogram::countSolutions(puzzle);
  EXPECT_EQ(search.solutions, 1);
  // A positive guess count shows the single solution was found only by branching.
  EXPECT_GT(search.guesses, 0);
  ASSERT_EQ(search.found.size(), 1u);
  EXPECT_EQ(gridText(search.found[0]), "###..\n..###\n...##\n...##\n###..\n");

  auto verdict = nonogram::judge(puzzle);
  EXPECT_FALSE(verdict.lineSolvable);
  EXPECT_TRUE(verdict.unique);
}

TEST(NonogramSolve, ReportsContradictoryClues) {
  nonogram::Puzzle p;
  p.rows = 2;
  p.cols = 2;
  // A row clue of {2} on two columns fills both rows completely. Each column then holds two filled
  // cells against its clue of {1}.
  p.rowClues = {{2}, {2}};
  p.colClues = {{1}, {1}};
  EXPECT_TRUE(nonogram::solveByLines(p).contradiction);
  EXPECT_EQ(nonogram::countSolutions(p).solutions, 0);
  EXPECT_FALSE(nonogram::judge(p).unique);
}

TEST(NonogramSolve, RefusesCluesThatDoNotMatchTheSize) {
  nonogram::Puzzle p;
  p.rows = 3;
  p.cols = 2;
  // Only one row clue is given for three rows; the mismatch is reported as a contradiction and
  // zero solutions.
  p.rowClues = {{1}};
  p.colClues = {{1}, {1}};
  EXPECT_TRUE(nonogram::solveByLines(p).contradiction);
  EXPECT_EQ(nonogram::countSolutions(p).solutions, 0);
}

TEST(NonogramSolve, EmptyPictureIsTriviallyUnique) {
  // Every clue is empty, so every cell is forced empty and line solving alone finishes the only
  // solution.
  auto puzzle = nonogram::puzzleFromPicture(picture({"...", "..."}));
  auto verdict = nonogram::judge(puzzle);
  EXPECT_TRUE(verdict.lineSolvable);
  EXPECT_TRUE(verdict.unique);
}
