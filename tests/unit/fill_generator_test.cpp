/*
 * Tests generateLevel, which decides which tile numbers of a colour picture to show, and the
 * solver calls used to judge the result. expectSoundLevel is the shared check: each number must
 * fit the picture, searchSolutions must find exactly one painting, and deduce, with the reasoning
 * asked for, must reach that same painting. Other tests check the options (extra numbers, seed,
 * difficulty), the pictures that are refused and the wording of the refusals, verifyLevel on
 * numbers built by hand, and the tile string made from a level.
 */
#include "puzzle/fill_generator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/fill_solver.h"
#include "tests/support/fill_pictures.h"

namespace fill {
namespace {

using testing::landscape;
using testing::pictureFromRows;

// Nine by nine, in colours 2, 7 and 3.
const Picture kHeart = pictureFromRows({
    ".........",
    "..22.22..",
    ".2772222.",
    ".2722222.",
    ".2222222.",
    "..22222..",
    "...222...",
    "....2....",
    "..3.3.3..",
});

// Eleven by eleven, in colours 4, 2 and 3.
const Picture kBoat = pictureFromRows({
    "...........",
    "....4......",
    "....44.....",
    "....444....",
    "....4444...",
    "....4......",
    "2222222222.",
    ".22222222..",
    "..222222...",
    "33333333333",
    "33333333333",
});

// What a shipped level must be: numbers true to the picture, the picture the only winning
// painting, and reachable by the reasoning asked for.
void expectSoundLevel(const GeneratedLevel& level, Reasoning reasoning) {
  ASSERT_TRUE(level.ok) << level.error;
  const Picture& picture = level.picture;
  for (int r = 0; r < picture.rows; ++r)
    for (int c = 0; c < picture.cols; ++c)
      EXPECT_TRUE(numberFits(picture, r, c, level.numbers[static_cast<size_t>(r * picture.cols + c)]));
  // Searching for up to two paintings is enough: finding a second one shows the level is
  // ambiguous, and complete says the search was not cut short.
  const SearchResult proof = searchSolutions(level.puzzle, 2);
  EXPECT_TRUE(proof.complete);
  ASSERT_EQ(proof.solutions, 1);
  EXPECT_EQ(proof.paintings[0], picture.cells);
  const Deduction deduction = deduce(level.puzzle, reasoning);
  EXPECT_TRUE(deduction.solved);
  EXPECT_EQ(deduction.painting, picture.cells);
}

TEST(FillGenerator, LevelsAreUniqueAndReachableByReasoning) {
  struct Case {
    const char* name;
    Picture picture;
    Reasoning reasoning;
  };
  const Case cases[] = {
      {"boat, single numbers", kBoat, Reasoning::Single},
      {"boat, pairs", kBoat, Reasoning::Pairs},
      {"heart, pairs", kHeart, Reasoning::Pairs},
      {"landscape 12, single numbers", landscape(12), Reasoning::Single},
      {"landscape 12, pairs", landscape(12), Reasoning::Pairs},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    GeneratorOptions options;
    options.reasoning = test.reasoning;
    const GeneratedLevel level = generateLevel(test.picture, options);
    expectSoundLevel(level, test.reasoning);
    // Fewer than half are shown: the boat has 121 tiles, so at most 59 may show, and landscape(12)
    // at most 71.
    EXPECT_LT(level.shownCount, test.picture.rows * test.picture.cols / 2);
  }
}

TEST(FillGenerator, EveryHiddenNumberWasNeededOrGivenBackOnPurpose) {
  GeneratorOptions options;
  options.reasoning = Reasoning::Single;
  const GeneratedLevel level = generateLevel(kBoat, options);
  ASSERT_TRUE(level.ok) << level.error;
  // With no numbers given back, hiding any one more shown number loses the solution.
  for (size_t tile = 0; tile < level.shown.size(); ++tile) {
    // Only shown numbers are tried; hiding a number that is already hidden changes nothing.
    if (!level.shown[tile]) continue;
    std::vector<bool> fewer = level.shown;
    fewer[tile] = false;
    // A fresh puzzle with that one number also hidden must stop single-number reasoning from
    // finishing.
    EXPECT_FALSE(deduce(makePuzzle(kBoat, level.numbers, fewer), Reasoning::Single).solved) << "tile " << tile;
  }
}

TEST(FillGenerator, HarderSettingsShowFewerNumbers) {
  const Picture picture = landscape(12);
  const auto shownWith = [&](double extraNumbers) {
    GeneratorOptions options;
    options.reasoning = Reasoning::Single;
    options.extraNumbers = extraNumbers;
    const GeneratedLevel level = generateLevel(picture, options);
    EXPECT_TRUE(level.ok) << level.error;
    return level.shownCount;
  };
  const int sparse = shownWith(0.0);
  const int half = shownWith(0.5);
  const int all = shownWith(1.0);
  EXPECT_LT(sparse, half);
  EXPECT_LT(half, all);
  // With extraNumbers at 1.0 every one of the 144 tiles shows its number.
  EXPECT_EQ(all, 12 * 12);

  const GeneratorOptions gentle = optionsForDifficulty(0.0, 3);
  const GeneratorOptions hard = optionsForDifficulty(1.0, 3);
  EXPECT_EQ(gentle.reasoning, Reasoning::Single);
  EXPECT_EQ(hard.reasoning, Reasoning::Pairs);
  // The gentler setting gives back more numbers.
  EXPECT_GT(gentle.extraNumbers, hard.extraNumbers);
  expectSoundLevel(generateLevel(picture, gentle), gentle.reasoning);
  expectSoundLevel(generateLevel(picture, hard), hard.reasoning);
}

TEST(FillGenerator, SameSeedSameLevel) {
  const Picture picture = landscape(12);
  GeneratorOptions options;
  options.seed = 42;
  options.extraNumbers = 0.3;
  const GeneratedLevel first = generateLevel(picture, options);
  const GeneratedLevel second = generateLevel(picture, options);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.shown, second.shown);
  options.seed = 43;
  // A different seed gives a different choice of shown tiles for the same picture.
  EXPECT_NE(generateLevel(picture, options).shown, first.shown);
}

TEST(FillGenerator, AnotherColourOnAnEmptyTileCanSettleThePicture) {
  const Picture picture = pictureFromRows({
      "3.....",
      "33....",
      "34....",
      "444..2",
      ".4..22",
      ".....2",
  });
  const std::vector<Number> first = allNumbers(picture);
  // Even with every number from allNumbers shown, pair reasoning cannot finish this picture.
  ASSERT_FALSE(deduce(makePuzzle(picture, first, std::vector<bool>(first.size(), true)), Reasoning::Pairs).solved);
  const GeneratedLevel level = generateLevel(picture, {});
  expectSoundLevel(level, Reasoning::Pairs);
  // So the generator must pick at least one other number than allNumbers gives.
  EXPECT_NE(level.numbers, first);
}

TEST(FillGenerator, RejectsPicturesItCannotUse) {
  struct Case {
    const char* name;
    Picture picture;
    Reasoning reasoning;
    const char* expectedWords;
  };
  const Case cases[] = {
      // Row 2 may swap with row 3 tile by tile: row 1's numbers can only count 3s.
      // In two rows the tiles of a column lie in the same blocks: no number tells them apart.
      {"ambiguous", pictureFromRows({"2..", "..."}), Reasoning::Pairs, "cannot be made unique"},
      {"unique but needs a guess", pictureFromRows({".2.", "222", ".2."}), Reasoning::Pairs,
       "would have to guess"},
      {"needs pairs, single asked", pictureFromRows({"32.2", "2.32"}), Reasoning::Single,
       "would have to guess (reasoning with single numbers)"},
      {"cross colour in the picture", pictureFromRows({"21"}), Reasoning::Pairs, "colour id 1"},
      {"nine colours", Picture{1, 9, {2, 3, 4, 5, 6, 7, 8, 9, 10}}, Reasoning::Pairs, "9 colours"},
  };
  for (const Case& test : cases) {
    GeneratorOptions options;
    options.reasoning = test.reasoning;
    const GeneratedLevel level = generateLevel(test.picture, options);
    EXPECT_FALSE(level.ok) << test.name;
    EXPECT_NE(level.error.find(test.expectedWords), std::string::npos) << test.name << ": " << level.error;
  }
}

TEST(FillGenerator, AmbiguityReportNamesATileThatDiffers) {
  const GeneratedLevel level = generateLevel(pictureFromRows({"2..", "..."}), {});
  ASSERT_FALSE(level.ok);
  // The report names the first tile the two paintings differ on, with both of its possible states.
  EXPECT_EQ(level.error,
            "the picture cannot be made unique, even with every number shown: row 0, column 0 may be "
            "unpainted or colour 2");
}

TEST(FillGenerator, AZeroCountInAColourSettlesWhatTheMostFoundColourCannot) {
  // Row 1's blocks hold only 3s, so numbers counting what is there cannot say whether the 2s
  // lie in row 2 or row 3; "no 2 around here" on row 1 can.
  const Picture picture = pictureFromRows({"333", "...", "...", "222"});
  const GeneratedLevel level = generateLevel(picture, {});
  expectSoundLevel(level, Reasoning::Pairs);
  // The first six numbers cover rows 0 and 1 of the three-column picture; one of them must be a
  // zero count in colour 2.
  const bool saysNoTwo = std::any_of(level.puzzle.shown.begin(), level.puzzle.shown.begin() + 6,
                                     [](const Number& n) { return n == Number{2, 0}; });
  EXPECT_TRUE(saysNoTwo);
}

TEST(FillLevelCheck, NamesWhatIsWrongWithALevel) {
  GeneratorOptions options;
  options.reasoning = Reasoning::Single;
  const GeneratedLevel boat = generateLevel(kBoat, options);
  ASSERT_TRUE(boat.ok) << boat.error;
  const std::vector<Number> good = boat.puzzle.shown;
  // The first number that is present and not in the cross colour, so that changing its count or
  // removing it is a real change.
  const size_t firstShown = static_cast<size_t>(std::find_if(good.begin(), good.end(), [](const Number& n) {
                                                  return n.present() && n.colour != kCrossColour;
                                                }) - good.begin());
  ASSERT_LT(firstShown, good.size());

  std::vector<Number> wrongCount = good;
  wrongCount[firstShown].count += 1;
  std::vector<Number> oneLess = good;
  // A default Number is one that is not present.
  oneLess[firstShown] = Number{};
  // Numbers for a 2 x 4 picture: used with the 11 x 11 boat in the last case, they bring a size
  // complaint.
  const std::vector<Number> pairsNeeded = allNumbers(pictureFromRows({"32.2", "2.32"}));

  struct Case {
    const char* name;
    Picture solution;
    std::vector<Number> shown;
    Reasoning reasoning;
    const char* expectedWords;  // "" = passes
  };
  const Case cases[] = {
      {"generated", kBoat, good, Reasoning::Single, ""},
      {"count off by one", kBoat, wrongCount, Reasoning::Single, "does not match the picture"},
      {"a needed number missing", kBoat, oneLess, Reasoning::Single, "would have to guess"},
      {"no numbers", kBoat, std::vector<Number>(good.size()), Reasoning::Pairs, " may be "},
      {"needs pairs", pictureFromRows({"32.2", "2.32"}), pairsNeeded, Reasoning::Single, "would have to guess"},
      {"pairs allowed", pictureFromRows({"32.2", "2.32"}), pairsNeeded, Reasoning::Pairs, ""},
      {"numbers for another size", kBoat, pairsNeeded, Reasoning::Pairs, "size"},
  };
  for (const Case& test : cases) {
    // An empty string means the level passes.
    const std::string problem = verifyLevel(test.solution, test.shown, test.reasoning);
    if (std::string(test.expectedWords).empty()) EXPECT_EQ(problem, "") << test.name;
    else EXPECT_NE(problem.find(test.expectedWords), std::string::npos) << test.name << ": " << problem;
  }
}

TEST(FillGenerator, TileStringsHoldOnlyShownNumbers) {
  const Picture picture = pictureFromRows({"2...", "...."});
  GeneratedLevel level;
  level.picture = picture;
  level.numbers = allNumbers(picture);
  // Eight tiles in row order: only tiles (0, 0) and (0, 3) are shown.
  level.shown = {true, false, false, true, false, false, false, false};
  EXPECT_EQ(tileString(level, 0, 0), "1 1 0|2|2||");
  EXPECT_EQ(tileString(level, 0, 1), "0 0 0||||");  // a hidden 1 in colour 2
  EXPECT_EQ(tileString(level, 0, 3), "0 1 0|1|||");  // a shown zero
  level.shown[0] = false;
  // Hiding tile (0, 0) clears its leading fields and its second part but keeps the 2 of its third
  // part.
  EXPECT_EQ(tileString(level, 0, 0), "0 0 0||2||");
}

}  // namespace
}  // namespace fill
