// Every Fill level the build ships: loads in the game's level model as a Fill level, uses
// colours of the colour table, sits centred in the play area, stores only shown numbers, and
// its shown numbers are true to the picture, have exactly one winning painting and can be
// solved without guessing (the lessons one number at a time).
#include "puzzle/color.h"
#include "puzzle/fill_generator.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"
#include "resources/rcm_file.h"
#include "puzzle/picross_layout.h"
#include "puzzle_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kDataRoot = NONARIA_DATA_ROOT;
constexpr int kTutorials = 7;
constexpr size_t kCatalogueLevels = 100;

bool isTutorial(const fs::path& path) { return path.stem().string().rfind("l-tutorial", 0) == 0; }

std::vector<fs::path> shippedFillLevels() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kDataRoot / "data" / "levels", ec))
    if (entry.path().extension() == ".lvl") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The game's colour table as the build wrote it (ids only: the pictures play no part here).
void installShippedColours() {
  auto table = loadRCMFile((kDataRoot / "data" / "colors.dat").string());
  colorList.clear();
  const int count = static_cast<int>(table->getFloat("colors::i"));
  for (int n = 1; n <= count; ++n) {
    auto colour = std::make_shared<TColor>();
    colour->id = static_cast<int>(table->getFloat("colors::color" + std::to_string(n) + "::id"));
    colorList.push_back(colour);
  }
}

struct LoadedFill {
  fill::Picture solution;
  std::vector<fill::Number> shown;
  int storedHiddenNumbers = 0;
};

LoadedFill readBack(const TLevel& level) {
  LoadedFill out;
  out.solution = {level.rows, level.cols, {}};
  for (const auto& row : level.tile)
    for (const auto& t : row) {
      out.solution.cells.push_back(t->color ? t->color->id : fill::kEmpty);
      if (t->number && !t->showCount) ++out.storedHiddenNumbers;
      out.shown.push_back(t->number && t->showCount ? fill::Number{t->number->id, t->count} : fill::Number{});
    }
  return out;
}

}  // namespace

TEST(ShippedFillLevels, EveryLevelLoadsAsAUniqueFillLevelSolvableWithoutGuessing) {
  puzzletest::installTileResources(picross::kTilePitch);
  installShippedColours();
  ASSERT_FALSE(colorList.empty()) << "data/colors.dat has no colours";

  const auto files = shippedFillLevels();
  for (int n = 1; n <= kTutorials; ++n)
    EXPECT_TRUE(fs::exists(kDataRoot / "data" / "levels" / ("l-tutorial" + std::to_string(n) + ".lvl"))) << n;
  EXPECT_GE(files.size(), kTutorials + kCatalogueLevels);

  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    auto level = LoadLevel(path.string());
    ASSERT_EQ(level->tryb, 0);
    ASSERT_GE(level->rows, isTutorial(path) ? 4 : 5);
    ASSERT_GE(level->cols, isTutorial(path) ? 4 : 5);
    // 25 x 25 at the smallest tile size is the largest grid the play area takes.
    ASSERT_LE(level->rows, 25);
    ASSERT_LE(level->cols, 25);
    ASSERT_EQ(level->tile.size(), static_cast<size_t>(level->rows));
    EXPECT_EQ(level->scale, 1);

    const LoadedFill fillLevel = readBack(*level);
    EXPECT_EQ(fillLevel.storedHiddenNumbers, 0) << "a hidden number would still be a rule of the game";
    const size_t colours = level->availableColors.size() - 1;  // the cross comes first
    EXPECT_LE(colours, 8u);
    if (!isTutorial(path)) {
      EXPECT_GE(colours, 2u);
    }
    // The lessons ask for no more than one number at a time.
    const fill::Reasoning reasoning = isTutorial(path) ? fill::Reasoning::Single : fill::Reasoning::Pairs;
    EXPECT_EQ(fill::verifyLevel(fillLevel.solution, fillLevel.shown, reasoning), "");

    // The grid is centred on the level's centre point and stays left of the side panel.
    const TTile& first = *level->tile[0][0];
    const TTile& last = *level->tile[level->rows - 1][level->cols - 1];
    const float left = first.x - level->tileW / 2, right = last.x + level->tileW / 2;
    const float top = first.y - level->tileH / 2, bottom = last.y + level->tileH / 2;
    EXPECT_NEAR((left + right) / 2, 420, 1);
    EXPECT_NEAR((top + bottom) / 2, 384, 1);
    EXPECT_GE(left, 40);
    EXPECT_LE(right, 800);
    EXPECT_GE(top, 40);
    EXPECT_LE(bottom, 728);
  }
}

TEST(ShippedFillLevels, LevelNamesCoverTheCatalogueLevels) {
  std::ifstream in(kDataRoot / "txt" / "en" / "levelNamesPicma.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines.size(), 200u);
  const auto files = shippedFillLevels();
  const size_t catalogue = static_cast<size_t>(std::count_if(files.begin(), files.end(), [](auto& p) { return !isTutorial(p); }));
  std::set<std::string> distinct;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i < catalogue) {
      EXPECT_NE(lines[i], "-") << "line " << i + 1;
      EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
      distinct.insert(lines[i]);
    } else {
      EXPECT_EQ(lines[i], "-") << "line " << i + 1;
    }
  }
  EXPECT_EQ(distinct.size(), catalogue) << "two catalogue levels share a title";
}
