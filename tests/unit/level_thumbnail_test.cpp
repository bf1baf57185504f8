// The small picture of a solved level: its pixels from a shipped level file, and the stage
// screen putting it on the buttons of the levels played (drawn into an offscreen window).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/gfx.h"
#include "puzzle/tile_data.h"
#include "quest/level_thumbnail.h"
#include "quest/map_screen.h"
#include "quest/stage_screen.h"
#include "quest_fixture.h"
#include "resources/rcm_file.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

// Reads the tile table before each test and clears the global tileDataList afterwards, so colour
// lookups start fresh each time.
class LevelThumbnail : public questtest::QuestTest {
 protected:
  void SetUp() override { readTileTable(*loadRCMFile("data/atiles.dat"), false); }
  void TearDown() override { tileDataList.clear(); }
};

TEST_F(LevelThumbnail, EachTileIsABlockOfItsColourOnParchment) {
  const auto level = loadRCMFile(questtest::kPicrossLevel);
  ASSERT_EQ(level->_status, RcmStatus::READ);
  // The first value of dims is used as the column count and the second as the row count.
  const int cols = static_cast<int>(level->getFloat("level::data::dims", 0));
  const int rows = static_cast<int>(level->getFloat("level::data::dims", 1));
  // At scale 3 every tile becomes a 3 x 3 block, so the picture is cols * 3 pixels wide.
  const ThumbnailPixels pixels = levelThumbnailPixels(*level, 3);
  ASSERT_EQ(pixels.width, cols * 3);
  ASSERT_EQ(pixels.height, rows * 3);
  int filled = 0, empty = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const std::string tile = level->getString("level::tiles::row" + std::to_string(r), c);
      // A tile's id is the part before any '|'; an id with no tile data is drawn in the parchment
      // colour 246, 236, 212.
      const int id = std::stoi(tile.substr(0, tile.find('|')));
      const auto td = getTileData(id);
      const std::uint32_t want = td ? gfx::rgba(td->r, td->g, td->b) : gfx::rgba(246, 236, 212);
      (td ? filled : empty)++;
      for (int y = r * 3; y < r * 3 + 3; ++y)
        for (int x = c * 3; x < c * 3 + 3; ++x)
          ASSERT_EQ(pixels.rgba[static_cast<std::size_t>(y) * pixels.width + x], want) << "row " << r << ", column " << c;
    }
  EXPECT_GT(filled, 0);
  EXPECT_GT(empty, 0) << "the fixture level has empty tiles too";
  // A fresh file with no grid gives a picture with no pixels.
  EXPECT_TRUE(levelThumbnailPixels(*newRCMFile(), 3).rgba.empty()) << "no grid, no picture";
}

TEST_F(LevelThumbnail, TheStageScreenShowsItOnPlayedLevelsOnly) {
  drawtest::openCanvas();
  TMapScreen map;
  TStageScreen screen;
  auto profile = newProfile("CID", 1);
  profile->actStageId_Picross = 2;
  profile->actLevelId_Picross = 3;
  // Only the first level of stage 2 in mode 1 is marked played, so it alone should get a
  // thumbnail.
  profile->QUEST_GetLevelData(2, 1)->played = 1;
  screen.links.profile = [&] { return profile.get(); };
  screen.links.catalogue = &catalogue;
  screen.links.map = &map;
  screen.prepare(catalogue.getStageById(2, 1));
  const auto& levels = screen.stage->levels;
  ASSERT_TRUE(levels[0]->thumbnail) << "the played level's picture";
  EXPECT_FALSE(levels[1]->thumbnail);
  EXPECT_FALSE(levels[2]->thumbnail);

  // Drawn over its button: the picture's own pixels at the button's centre.
  gfx::setColor(0, 0, 0);
  // Black is drawn over the whole 1024 x 768 area first, so nothing drawn before this counts in
  // the checks below.
  gfx::drawRect(0, 0, 1024, 768);
  screen.alpha = 1;
  screen.storyA = 0;
  screen._drawLevels();
  int w = 0, h = 0;
  const std::vector<std::uint32_t> shot = gfx::readLogicalPicture(w, h);
  // The scale-1 picture supplies the set of colours the thumbnail uses; each check then counts the
  // matching pixels in the 60 x 60 square (3600 pixels) around a button's centre: over 400 on the
  // played level and under 20 on the next one.
  const ThumbnailPixels pixels = levelThumbnailPixels(*loadRCMFile(questtest::kPicrossLevel), 1);
  const std::set<std::uint32_t> colours(pixels.rgba.begin(), pixels.rgba.end());
  auto pictureLike = [&](int button) {
    int n = 0;
    for (int y = screen.levelY(button) - 30; y < screen.levelY(button) + 30; ++y)
      for (int x = screen.levelX(button) - 30; x < screen.levelX(button) + 30; ++x)
        n += static_cast<int>(colours.count(shot[static_cast<std::size_t>(y) * w + x]));
    return n;
  };
  EXPECT_GT(pictureLike(0), 400) << "the picture on the played level's button";
  EXPECT_LT(pictureLike(1), 20) << "none on the next one";
}

}  // namespace
