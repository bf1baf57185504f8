// Uncovered Picross tiles drawn into a real (offscreen) window and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"
#include "resources/data_location.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

TEST(ATileDrawing, AWonPictureAtAFractionalScaleHasNoSeams) {
  drawtest::openCanvas();
  constexpr int kSize = 2, kSide = 38;
  auto picture = std::make_shared<TTileData>();
  picture->img[kSize] = gfx::createImage(kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, gfx::rgba(250, 250, 250)));
  gfx::midHandle(*picture->img[kSize]);
  TLevel level;
  level.scale = 340.0f / 570;  // a 15 x 15 picture of 38-pixel tiles at the end of the win
  // Tiles stand on whole pixels: 22.67 apart on average, so 22 or 23 between neighbours.
  const int columns[] = {467, 490, 513, 535};
  std::vector<std::shared_ptr<TATile>> tiles;
  for (int x : columns) {
    auto t = std::make_shared<TATile>();
    t->_level = &level;
    t->td = picture;
    t->size = kSize;
    t->odkryte = 1;
    t->x = x;
    t->y = 200;
    t->draw();
    tiles.push_back(t);
  }
  int w = 0, h = 0;
  const std::vector<std::uint32_t> shot = gfx::readLogicalPicture(w, h);
  for (int x = columns[0] - 10; x <= columns[3] + 10; ++x)
    EXPECT_GT(gfx::red(shot[static_cast<std::size_t>(200) * w + x]), 240) << "column " << x;
}

// A broken tile hides the background under it: drawn over pure green, no green is left.
TEST(ATileDrawing, ABrokenTileIsOpaque) {
  drawtest::openCanvas();
  const std::string keptPrefix = dataPrefix;
  dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  loadTileResources();
  dataPrefix = keptPrefix;
  gfx::setColor(0, 255, 0);
  gfx::setAlpha(1);
  gfx::drawRect(0, 0, 400, 300);
  gfx::setColor(255, 255, 255);
  TLevel level;
  level.scale = 1;
  TATile broken;
  broken._level = &level;
  broken.size = 3;
  broken.odkryte = 1;
  broken.x = 100;
  broken.y = 100;
  broken.draw();
  int w = 0, h = 0;
  const std::vector<std::uint32_t> shot = gfx::readLogicalPicture(w, h);
  const int half = static_cast<int>(emptyWidth(3) / 2) - 1;
  ASSERT_GT(half, 5);
  for (int y = 100 - half; y < 100 + half; ++y)
    for (int x = 100 - half; x < 100 + half; ++x) {
      const std::uint32_t p = shot[static_cast<std::size_t>(y) * w + x];
      ASSERT_LT(gfx::green(p), gfx::red(p) + 60) << "green shows through at " << x << ", " << y;
    }
}

// A tile resolved by a mistake shows its truth with a red cross over it; a tile resolved
// rightly shows none. Each is drawn over mid grey and its centre, where the cross's arms
// meet, is read back.
TEST(ATileDrawing, OnlyATileResolvedByAMistakeIsMarkedRed) {
  drawtest::openCanvas();
  const std::string keptPrefix = dataPrefix;
  dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  loadTileResources();
  dataPrefix = keptPrefix;
  constexpr int kSize = 3;
  const int side = static_cast<int>(emptyWidth(kSize));
  auto picture = std::make_shared<TTileData>();
  picture->img[kSize] = gfx::createImage(side, side, std::vector<std::uint32_t>(side * side, gfx::rgba(250, 250, 250)));
  gfx::midHandle(*picture->img[kSize]);
  struct Case {
    const char* what;
    bool picture;
    int zepsute;
  };
  const Case cases[] = {
      {"an empty tile broken", false, 0},
      {"an empty tile uncovered by mistake", false, 1},
      {"a picture tile uncovered", true, 0},
      {"a picture tile broken by mistake", true, 1},
  };
  TLevel level;
  level.scale = 1;
  for (const Case& c : cases) {
    gfx::setColor(128, 128, 128);
    gfx::setAlpha(1);
    gfx::drawRect(0, 0, 400, 300);
    gfx::setColor(255, 255, 255);
    TATile tile;
    tile._level = &level;
    if (c.picture) tile.td = picture;
    tile.size = kSize;
    tile.odkryte = 1;
    tile.zepsute = c.zepsute;
    tile.x = 100;
    tile.y = 100;
    tile.draw();
    int w = 0, h = 0;
    const std::vector<std::uint32_t> shot = gfx::readLogicalPicture(w, h);
    const std::uint32_t centre = shot[static_cast<std::size_t>(100) * w + 100];
    const bool red = gfx::red(centre) > gfx::green(centre) + 100 && gfx::red(centre) > gfx::blue(centre) + 100;
    EXPECT_EQ(red, c.zepsute == 1) << c.what << ": centre " << gfx::red(centre) << ", " << gfx::green(centre) << ", "
                                   << gfx::blue(centre);
  }
}

}  // namespace
