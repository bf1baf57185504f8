// The generated picture tables (data/colors.dat, data/atiles.dat) read through the game's own
// key/value reader: they must parse, keep the game's exact layout, and obey the colour-id rules.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "resources/rcm_file.h"

namespace {

// NONARIA_DATA_ROOT is a macro given by the build; the relative path is joined to it with a slash.
std::string dataPath(const std::string& rel) { return std::string(NONARIA_DATA_ROOT) + "/" + rel; }

// Read in binary mode so that line ends reach the comparison byte for byte, untranslated.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Numbers come back as floats and are truncated toward zero, so a stored 7.9 would read as 7.
int number(const TRCMFile& f, const std::string& path, int index = 0) {
  return static_cast<int>(f.getFloat(path, index));
}

class ContentTableLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(ContentTableLayout, ParseAndKeepTheGameLayout) {
  const std::string path = dataPath(GetParam());
  auto file = loadRCMFile(path);
  // An empty group list is how a failed parse shows.
  ASSERT_FALSE(file->_grupa->_listaGrup.empty()) << path << " did not parse";
  std::string resaved;
  // Each top-level group is saved with an empty prefix and the results are joined; the result must
  // equal the file exactly, so order, spacing and number format all have to survive the round
  // trip.
  for (const auto& group : file->_grupa->_listaGrup) resaved += group->save("");
  EXPECT_EQ(resaved, readAll(path)) << "the game would write " << GetParam() << " differently";
}

INSTANTIATE_TEST_SUITE_P(Generated, ContentTableLayout, ::testing::Values("data/colors.dat", "data/atiles.dat"));

TEST(ContentTables, FillColoursFollowTheIdRules) {
  auto file = loadRCMFile(dataPath("data/colors.dat"));
  // colors::i holds the entry count, and the entries are numbered color1 to colorN.
  const int count = number(*file, "colors::i");
  ASSERT_GT(count, 8) << "need the cross and at least 8 real colours";
  std::set<int> ids;
  for (int n = 1; n <= count; ++n) {
    const std::string base = "colors::color" + std::to_string(n) + "::";
    const int id = number(*file, base + "id");
    // Ids must lie in 1 to 19 and, through the set, appear once each.
    EXPECT_TRUE(id >= 1 && id < 20) << "colour " << n << " has id " << id;
    EXPECT_TRUE(ids.insert(id).second) << "id " << id << " repeated";
    for (const char* key : {"img0", "img1"})
      EXPECT_EQ(file->getString(base + key).rfind("gfx/colors/c", 0), 0u) << base << key;
    const double r = number(*file, base + "rgb", 0), g = number(*file, base + "rgb", 1), b = number(*file, base + "rgb", 2);
    // Weighted brightness scaled to 0..1: white (255, 255, 255) gives 1.0 and black gives 0.
    const double luma = (0.299 * r + 0.587 * g + 0.114 * b) / 255;
    if (id == 6) {
      EXPECT_GT(luma, 0.8) << "colour 6 must be very light";
    }
    if (id == 7) {
      EXPECT_LT(luma, 0.25) << "colour 7 must be very dark";
    }
  }
  EXPECT_TRUE(ids.count(1)) << "the cross colour (id 1) is missing";
  // Beyond existing, id 1 must belong to the first entry.
  EXPECT_EQ(number(*file, "colors::color1::id"), 1) << "the cross colour comes first";
}

TEST(ContentTables, PictureTilesHaveDistinctIdsAndFiveSizes) {
  auto file = loadRCMFile(dataPath("data/atiles.dat"));
  const int count = number(*file, "tiles::i");
  ASSERT_GE(count, 24);
  std::set<int> ids;
  for (int n = 1; n <= count; ++n) {
    const std::string base = "tiles::tile" + std::to_string(n) + "::";
    const int id = number(*file, base + "id");
    EXPECT_GE(id, 1) << "id 0 means an empty tile";
    EXPECT_TRUE(ids.insert(id).second) << "id " << id << " repeated";
    // Each tile names one picture per size from its id: id 12 at size 3 must be
    // gfx/atiles/t12_3.png.
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(file->getString(base + "gfx" + std::to_string(s)),
                "gfx/atiles/t" + std::to_string(id) + "_" + std::to_string(s) + ".png");
  }
}

}  // namespace
