/*
 * Checks the Fill solver's two tools against a brute force. searchSolutions counts winning
 * paintings up to a cap and reports whether it finished; deduce settles tiles by reasoning over
 * single numbers or over pairs of numbers. everyNumberShown builds puzzles with every number
 * visible, Oracle restates the rules, and allPaintings lists every way to fill the grid with empty
 * tiles or palette colours. The random test compares search counts and deductions with that
 * enumeration. The fixed pictures pin cases it cannot single out: pairs beating singles, a unique
 * picture that still needs a guess, contradictions and a spent budget.
 */
#include "puzzle/fill_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/support/fill_pictures.h"

namespace fill {
namespace {

using testing::pictureFromRows;

Puzzle everyNumberShown(const Picture& picture) {
  const std::vector<Number> numbers = allNumbers(picture);
  return makePuzzle(picture, numbers, std::vector<bool>(numbers.size(), true));
}

// The game's rules written out again, plainly, as the oracle for the brute force below.
struct Oracle {
  // Held by reference, so an Oracle must not outlive the puzzle it checks.
  const Puzzle& puzzle;

  // Counts tiles of the colour in the 3x3 block around (r, c), the tile itself included, clipped
  // at the grid edges; a corner block has four tiles.
  int paintedAround(const std::vector<int>& painting, int r, int c, int colour) const {
    int count = 0;
    for (int rr = r - 1; rr <= r + 1; ++rr)
      for (int cc = c - 1; cc <= c + 1; ++cc)
        if (rr >= 0 && cc >= 0 && rr < puzzle.rows && cc < puzzle.cols &&
            painting[static_cast<size_t>(rr * puzzle.cols + cc)] == colour)
          ++count;
    return count;
  }

  // Paintable in the game and every shown number satisfied (what a player can know).
  bool fitsNumbers(const std::vector<int>& painting) const {
    for (int r = 0; r < puzzle.rows; ++r) {
      for (int c = 0; c < puzzle.cols; ++c) {
        const Number& n = puzzle.shown[static_cast<size_t>(r * puzzle.cols + c)];
        const int paint = painting[static_cast<size_t>(r * puzzle.cols + c)];
        // A number of a real colour pins its tile: only that colour, or no paint at all, may go
        // there.
        if (n.colour > kCrossColour && paint != kEmpty && paint != n.colour) return false;
        // A cross number is a zero: its count must be 0, and no palette colour may appear anywhere
        // in its block.
        if (n.colour == kCrossColour) {
          if (n.count != 0) return false;
          for (int id : puzzle.palette)
            if (paintedAround(painting, r, c, id) != 0) return false;
        } else if (n.present() && paintedAround(painting, r, c, n.colour) != n.count) {
          return false;
        }
      }
    }
    return true;
  }

  // A win adds the totals to the number rules: each palette colour must be painted exactly as
  // often as the picture has it.
  bool wins(const std::vector<int>& painting) const {
    if (!fitsNumbers(painting)) return false;
    for (int id : puzzle.palette)
      if (std::count(painting.begin(), painting.end(), id) != puzzle.totals[static_cast<size_t>(id)]) return false;
    return true;
  }
};

// Every painting over the palette, for grids of a few tiles.
std::vector<std::vector<int>> allPaintings(const Puzzle& puzzle) {
  std::vector<int> values{kEmpty};
  values.insert(values.end(), puzzle.palette.begin(), puzzle.palette.end());
  std::vector<std::vector<int>> paintings;
  // digits is a counter in base values.size(), with one digit per tile and digit 0 the lowest. The
  // list therefore holds (palette size + 1) to the power of the tile count paintings; the largest
  // grids here, 3x3 with two colours, give 3^9 = 19683.
  std::vector<size_t> digits(static_cast<size_t>(puzzle.tileCount()), 0);
  while (true) {
    std::vector<int> painting;
    for (size_t d : digits) painting.push_back(values[d]);
    paintings.push_back(painting);
    size_t i = 0;
    while (i < digits.size() && ++digits[i] == values.size()) digits[i++] = 0;
    if (i == digits.size()) return paintings;
  }
}

// Random small puzzles, some with a count nudged so they may have no solution, checked
// against the brute force: the search counts exactly, and nothing the reasoning settles
// is contradicted by a painting that fits the shown numbers.
TEST(FillSolver, AgreesWithBruteForceOnSmallPuzzles) {
  // A fixed seed makes every run play the same 160 rounds, so a failing round number can be
  // replayed.
  std::mt19937 random(20261212);
  int solvedByReasoning = 0;
  int withoutSolution = 0;
  for (int round = 0; round < 160; ++round) {
    // Grids are 2x2 to 2x4, or 3x3, with colour id 2 alone or ids 2 and 3. About a third of the
    // tiles stay empty.
    const int rows = 2 + static_cast<int>(random() % 2);
    const int cols = rows == 3 ? 3 : 2 + static_cast<int>(random() % 3);
    const int colours = 1 + static_cast<int>(random() % 2);
    Picture picture{rows, cols, {}};
    for (int i = 0; i < rows * cols; ++i)
      picture.cells.push_back(random() % 3 == 0 ? kEmpty : 2 + static_cast<int>(random() % colours));
    // Pictures that checkPicture rejects, such as one with no coloured tile, are skipped.
    if (!checkPicture(picture).empty()) continue;
    std::vector<Number> numbers = allNumbers(picture);
    std::vector<bool> shown;
    for (size_t i = 0; i < numbers.size(); ++i) shown.push_back(random() % 3 != 0);
    // One round in five adds one to a random non-cross count, which may leave no painting that
    // wins.
    if (random() % 5 == 0) {
      Number& nudged = numbers[random() % numbers.size()];
      if (nudged.colour != kCrossColour) nudged.count += 1;
    }
    const Puzzle puzzle = makePuzzle(picture, numbers, shown);
    const Oracle oracle{puzzle};

    // fitting keeps the paintings that satisfy the shown numbers, which is all a player can know.
    // winning counts those that also meet the totals.
    std::vector<std::vector<int>> fitting;
    int winning = 0;
    for (const std::vector<int>& painting : allPaintings(puzzle)) {
      if (!oracle.fitsNumbers(painting)) continue;
      fitting.push_back(painting);
      if (oracle.wins(painting)) ++winning;
    }
    if (winning == 0) ++withoutSolution;

    const SearchResult search = searchSolutions(puzzle, 1000);
    ASSERT_TRUE(search.complete) << "round " << round;
    ASSERT_EQ(search.solutions, winning) << "round " << round;
    for (const std::vector<int>& painting : search.paintings) EXPECT_TRUE(oracle.wins(painting));

    // Deductions are checked against fitting, not against the winners. A decided tile must take
    // the same value in every painting that fits the numbers, and solved must mean there is
    // exactly one winner.
    for (Reasoning reasoning : {Reasoning::Single, Reasoning::Pairs}) {
      const Deduction deduction = deduce(puzzle, reasoning);
      if (fitting.empty()) continue;
      ASSERT_FALSE(deduction.contradiction) << "round " << round;
      for (size_t t = 0; t < deduction.decided.size(); ++t) {
        if (!deduction.decided[t]) continue;
        for (const std::vector<int>& painting : fitting)
          ASSERT_EQ(painting[t], deduction.painting[t]) << "round " << round << ", tile " << t;
      }
      if (deduction.solved) {
        ASSERT_EQ(winning, 1) << "round " << round;
        EXPECT_TRUE(oracle.wins(deduction.painting));
        ++solvedByReasoning;
      }
    }
  }
  // The random mix must exercise both outcomes, or the checks above prove little.
  EXPECT_GT(solvedByReasoning, 20);
  EXPECT_GT(withoutSolution, 10);
}

// Two blocks sit in opposite corners. Single numbers settle every tile, and the search agrees that
// there is one solution.
TEST(FillSolver, SingleNumbersSolveASimplePicture) {
  const Picture picture = pictureFromRows({
      "22..",
      "22..",
      "....",
      "...3",
  });
  const Puzzle puzzle = everyNumberShown(picture);
  const Deduction deduction = deduce(puzzle, Reasoning::Single);
  EXPECT_TRUE(deduction.solved);
  EXPECT_EQ(deduction.painting, picture.cells);
  const SearchResult search = searchSolutions(puzzle);
  EXPECT_EQ(search.solutions, 1);
  EXPECT_EQ(search.paintings[0], picture.cells);
}

TEST(FillSolver, FindsTwoPaintingsOfAnAmbiguousPicture) {
  const Picture picture = pictureFromRows({
      ".2.",
      "3.3",
      "233",
      ".23",
  });
  const Puzzle puzzle = everyNumberShown(picture);
  // A cap of 2 still lets the search finish here. With two winners, deduce cannot report solved.
  const SearchResult search = searchSolutions(puzzle, 2);
  EXPECT_TRUE(search.complete);
  ASSERT_EQ(search.solutions, 2);
  EXPECT_NE(search.paintings[0], search.paintings[1]);
  const Oracle oracle{puzzle};
  EXPECT_TRUE(oracle.wins(search.paintings[0]));
  EXPECT_TRUE(oracle.wins(search.paintings[1]));
  EXPECT_FALSE(deduce(puzzle, Reasoning::Pairs).solved);
}

// Single numbers stall on this picture, while combining numbers settles it to the picture itself.
TEST(FillSolver, PairsOfNumbersReachWhatSingleNumbersCannot) {
  const Picture picture = pictureFromRows({
      "32.2",
      "2.32",
  });
  const Puzzle puzzle = everyNumberShown(picture);
  EXPECT_FALSE(deduce(puzzle, Reasoning::Single).solved);
  const Deduction pairs = deduce(puzzle, Reasoning::Pairs);
  EXPECT_TRUE(pairs.solved);
  EXPECT_EQ(pairs.painting, picture.cells);
}

TEST(FillSolver, AUniquePictureCanStillNeedAGuess) {
  const Picture picture = pictureFromRows({
      ".2.",
      "222",
      ".2.",
  });
  // The search proves there is one solution, yet pairs reasoning leaves tiles undecided without
  // reaching a contradiction.
  const Puzzle puzzle = everyNumberShown(picture);
  const SearchResult search = searchSolutions(puzzle, 2);
  EXPECT_EQ(search.solutions, 1);
  EXPECT_EQ(search.paintings[0], picture.cells);
  const Deduction deduction = deduce(puzzle, Reasoning::Pairs);
  EXPECT_FALSE(deduction.contradiction);
  EXPECT_FALSE(deduction.solved);
  EXPECT_GT(deduction.undecidedTiles, 0);
}

TEST(FillSolver, NumbersNoPaintingCanMeetAreContradictions) {
  const Picture picture = pictureFromRows({"22"});
  struct Case {
    const char* name;
    Number shownAtFirstTile;
  };
  // Each case replaces the number on tile 0 of a two-tile row: a count of 3 where the block holds
  // two tiles, colour 5 from outside the palette, and a zero that counts 1.
  const Case cases[] = {
      {"more than the block holds", {2, 3}},
      {"a colour outside the palette", {5, 1}},
      {"a zero that counts something", {kCrossColour, 1}},
  };
  for (const Case& test : cases) {
    Puzzle puzzle = everyNumberShown(picture);
    puzzle.shown[0] = test.shownAtFirstTile;
    EXPECT_TRUE(deduce(puzzle, Reasoning::Pairs).contradiction) << test.name;
    EXPECT_EQ(searchSolutions(puzzle).solutions, 0) << test.name;
  }
}

TEST(FillSolver, SearchSaysWhenItsBudgetRanOut) {
  const Picture picture = pictureFromRows({"2..", "...", "..3"});
  // No numbers are shown, so only the totals bind: one tile of each colour.
  const Puzzle noNumbers = makePuzzle(picture, allNumbers(picture), std::vector<bool>(9, false));
  // With a budget of 1, the search stops before finishing and says so.
  const SearchResult cut = searchSolutions(noNumbers, 1000, 1);
  EXPECT_FALSE(cut.complete);
  const SearchResult full = searchSolutions(noNumbers, 1000);
  EXPECT_TRUE(full.complete);
  EXPECT_EQ(full.solutions, 9 * 8);  // any two tiles take the two colours
}

}  // namespace
}  // namespace fill
