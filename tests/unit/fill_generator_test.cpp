#include "puzzle/fill_generator.h"

#include <gtest/gtest.h>

#include "puzzle/fill_solver.h"
#include "tests/support/fill_pictures.h"

namespace fill {
namespace {

using testing::landscape;
using testing::pictureFromRows;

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
      EXPECT_EQ(level.numbers[static_cast<size_t>(r * picture.cols + c)], numberAt(picture, r, c));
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
      {"landscape 16, single numbers", landscape(16), Reasoning::Single},
      {"landscape 16, pairs", landscape(16), Reasoning::Pairs},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    GeneratorOptions options;
    options.reasoning = test.reasoning;
    const GeneratedLevel level = generateLevel(test.picture, options);
    expectSoundLevel(level, test.reasoning);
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
    if (!level.shown[tile]) continue;
    std::vector<bool> fewer = level.shown;
    fewer[tile] = false;
    EXPECT_FALSE(deduce(makePuzzle(kBoat, level.numbers, fewer), Reasoning::Single).solved) << "tile " << tile;
  }
}

TEST(FillGenerator, HarderSettingsShowFewerNumbers) {
  const Picture picture = landscape(16);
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
  EXPECT_EQ(all, 16 * 16);

  const GeneratorOptions gentle = optionsForDifficulty(0.0, 3);
  const GeneratorOptions hard = optionsForDifficulty(1.0, 3);
  EXPECT_EQ(gentle.reasoning, Reasoning::Single);
  EXPECT_EQ(hard.reasoning, Reasoning::Pairs);
  EXPECT_GT(gentle.extraNumbers, hard.extraNumbers);
  expectSoundLevel(generateLevel(picture, gentle), gentle.reasoning);
  expectSoundLevel(generateLevel(picture, hard), hard.reasoning);
}

TEST(FillGenerator, SameSeedSameLevel) {
  const Picture picture = landscape(16);
  GeneratorOptions options;
  options.seed = 42;
  options.extraNumbers = 0.3;
  const GeneratedLevel first = generateLevel(picture, options);
  const GeneratedLevel second = generateLevel(picture, options);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.shown, second.shown);
  options.seed = 43;
  EXPECT_NE(generateLevel(picture, options).shown, first.shown);
}

TEST(FillGenerator, RejectsPicturesItCannotUse) {
  struct Case {
    const char* name;
    Picture picture;
    Reasoning reasoning;
    const char* expectedWords;
  };
  const Case cases[] = {
      {"ambiguous", pictureFromRows({".2.", "3.3", "233", ".23"}), Reasoning::Pairs,
       "cannot be made unique"},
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
  const GeneratedLevel level = generateLevel(pictureFromRows({".2.", "3.3", "233", ".23"}), {});
  ASSERT_FALSE(level.ok);
  EXPECT_NE(level.error.find("row "), std::string::npos) << level.error;
  EXPECT_NE(level.error.find(" or "), std::string::npos) << level.error;
}

TEST(FillGenerator, TileStringsHoldOnlyShownNumbers) {
  const Picture picture = pictureFromRows({"2...", "...."});
  GeneratedLevel level;
  level.picture = picture;
  level.numbers = allNumbers(picture);
  level.shown = {true, false, false, true, false, false, false, false};
  EXPECT_EQ(tileString(level, 0, 0), "1 1 0|2|2||");
  EXPECT_EQ(tileString(level, 0, 1), "0 0 0||||");  // a hidden 1 in colour 2
  EXPECT_EQ(tileString(level, 0, 3), "0 1 0|1|||");  // a shown zero
  level.shown[0] = false;
  EXPECT_EQ(tileString(level, 0, 0), "0 0 0||2||");
}

}  // namespace
}  // namespace fill
