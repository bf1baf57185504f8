// Every Picross level the build ships: loads in the level model, uses known picture
// tiles, has exactly one solution reachable by line solving, and fits the play area.
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/nonogram_solver.h"
#include "puzzle/tile_data.h"
#include "resources/rcm_file.h"
#include "resources/split_text.h"
#include "puzzle/picross_layout.h"
#include "puzzle_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// NONARIA_DATA_ROOT is fixed at build time, and every path in this file is built from it, so the
// tests read the data tree the build ships rather than anything relative to the working folder.
const fs::path kDataRoot = NONARIA_DATA_ROOT;

// The error_code overload makes a missing or unreadable directory end the loop with no files
// instead of throwing, so the file-count assertion below is what reports it.
std::vector<fs::path> shippedPicrossLevels() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kDataRoot / "data" / "levelSA", ec))
    if (entry.path().extension() == ".lvl") files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the level order, and with it the order of
  // failures, the same on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// Width and height from a PNG's header; 0, 0 when the file is not a PNG.
std::pair<int, int> pngSize(const fs::path& path) {
  // A PNG keeps its width and height big-endian at bytes 16 and 20, inside the IHDR chunk after
  // the 8-byte signature. Only bytes 1 and 2 of the signature are checked, and a file shorter than
  // 24 bytes fails the read and also gives 0, 0.
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N') return {0, 0};
  // Big-endian assembly: bytes 00 00 00 40 at offset 16 give a width of 64.
  auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {be32(16), be32(20)};
}

}  // namespace

// Each size index s must have a square tile image gfx/tiles/empty<s>.png whose side equals
// kTilePitch[s]. A missing image stops the test before the pitch comparisons run.
TEST(ShippedLevels, CompilerPitchesMatchTheTileImages) {
  for (int s = 0; s < kTileSizes; ++s) {
    const auto size = pngSize(kDataRoot / "gfx" / "tiles" / ("empty" + std::to_string(s) + ".png"));
    ASSERT_NE(size.first, 0) << "gfx/tiles/empty" << s << ".png missing";
    EXPECT_EQ(size.first, picross::kTilePitch[s]) << "size index " << s;
    EXPECT_EQ(size.second, picross::kTilePitch[s]) << "size index " << s;
  }
}

TEST(ShippedLevels, EveryPicrossLevelIsUniqueAndLineSolvable) {
  // The compiler's pitches; the test above holds them to the tile images.
  puzzletest::installTileResources(picross::kTilePitch);
  auto table = loadRCMFile((kDataRoot / "data" / "atiles.dat").string());
  readTileTable(*table, false);
  ASSERT_FALSE(tileDataList.empty()) << "data/atiles.dat has no picture tiles";

  const auto files = shippedPicrossLevels();
  // The three tutorial levels checked next are part of this count.
  ASSERT_GE(files.size(), 103u);
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(fs::exists(kDataRoot / "data" / "levelSA" / ("level-tutorial-" + std::to_string(n) + ".lvl")));

  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    auto level = LoadLevel(path.string());
    ASSERT_EQ(level->tryb, 1);
    ASSERT_GE(level->rows, 4);
    ASSERT_GE(level->cols, 4);
    EXPECT_EQ(level->scale, 1);
    // The level file is read a second time as raw key/value data. A nonzero picture id in row r,
    // column c must give a tile with td set, and id 0 must give none. No tile may start uncovered.
    auto raw = loadRCMFile(path.string());
    std::vector<std::vector<bool>> picture(level->rows, std::vector<bool>(level->cols));
    for (int r = 0; r < level->rows; ++r)
      for (int c = 0; c < level->cols; ++c) {
        const int id = static_cast<int>(rcmNumber(raw->getString("level::tiles::row" + std::to_string(r), c)));
        EXPECT_EQ(level->atiles[r][c]->td != nullptr, id != 0) << "picture id " << id << " at " << r << "," << c;
        EXPECT_EQ(level->atiles[r][c]->odkryte, 0);
        picture[r][c] = level->atiles[r][c]->td != nullptr;
      }
    // The solution picture is taken from the tiles that carry td. judge must find it both
    // reachable by line solving alone and the only solution of its clues.
    const auto verdict = nonogram::judge(nonogram::puzzleFromPicture(picture));
    EXPECT_TRUE(verdict.lineSolvable);
    EXPECT_TRUE(verdict.unique);

    // Grid and clues stay left of the side panel and on the screen.
    const TATile& first = *level->atiles[0][0];
    const TATile& last = *level->atiles[level->rows - 1][level->cols - 1];
    // Tile x and y are centres, so half a tile is added or taken away. Example: first.x 100,
    // numWidth 60 and tileW 40 give 100 - 60 - 20 = 20, which passes. Right of 850 is the side
    // panel, and 768 is the bottom of the screen.
    EXPECT_GE(first.x - level->numWidth - level->tileW / 2, 0);
    EXPECT_LE(last.x + level->tileW / 2, 850);
    EXPECT_GE(first.y - level->numHeight - level->tileH / 2, 0);
    EXPECT_LE(last.y + level->tileH / 2, 768);
    EXPECT_TRUE(levelview::fitsThePlayArea(*level)) << "a quest level is never shown through a view";
  }
}

TEST(ShippedLevels, LevelNamesCoverTheCatalogueLevels) {
  std::ifstream in(kDataRoot / "txt" / "en" / "levelNamesArizona.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines.size(), 200u);
  const size_t catalogueLevels = shippedPicrossLevels().size() - 3;
  for (size_t i = 0; i < catalogueLevels && i < lines.size(); ++i) {
    EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
    EXPECT_NE(lines[i], "-") << "line " << i + 1;
  }
}
