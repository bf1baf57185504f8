// The picture tile table read without its pictures: damaged counts and ids stay bounded.
#include "puzzle/tile_data.h"
#include "resources/rcm_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Each case writes one tile entry with the given count and id; counts are truncated and kept
// within 0..1000, so -1 gives no tiles and 5000 gives 1000, and ids past the int range become
// INT_MAX or INT_MIN.
TEST(TileTable, DamagedNumbersReadAsBoundedIntegers) {
  const struct {
    std::string count, id;
    std::size_t tiles;
    int firstId;
  } cases[] = {
      {"2", "3", 2, 3},          {"2", "3.7", 2, 3},        {"-1", "3", 0, 0},           {"5000", "3", 1000, 3},
      {"1e10", "3", 1000, 3},    {"1", "1e10", 1, INT_MAX}, {"1", "-1e10", 1, INT_MIN},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + c.count + ", id " + c.id);
    folder.write("atiles.dat", "tiles {\n\ti = " + c.count + "\n\ttile1 {\n\t\tid = " + c.id +
                                   "\n\t\tgfx0 = \"gfx/tiles/a0.png\"\n\t}\n}\n");
    // Each read replaces tileDataList, since each case checks its own size.
    readTileTable(*loadRCMFile(folder.path("atiles.dat")), false);
    ASSERT_EQ(tileDataList.size(), c.tiles);
    if (!tileDataList.empty()) {
      EXPECT_EQ(tileDataList[0]->id, c.firstId);
    }
  }
  // tileDataList is global; clearing it keeps this test's tiles out of later tests.
  tileDataList.clear();
}

}  // namespace
