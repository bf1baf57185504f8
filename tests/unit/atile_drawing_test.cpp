// Uncovered Picross tiles drawn into a real (offscreen) window and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"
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

}  // namespace
