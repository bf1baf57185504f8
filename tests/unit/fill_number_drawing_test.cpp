// A Fill tile's number drawn with the shipped disc, digit and tick pictures into a real
// (offscreen) window and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/globals.h"
#include "platform/gfx.h"
#include "puzzle/color.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/img.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

class FillNumberDrawing : public testing::Test {
 protected:
  void SetUp() override {
    drawtest::openCanvas();
    keptPrefix_ = dataPrefix;
    dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
    loadColors();
    ASSERT_TRUE(getColor(7) && getColor(2)) << "colour table of the data root";
  }
  void TearDown() override {
    dataPrefix = keptPrefix_;
    colorList.clear();
  }
  // Draws the tile's number as the screen does (scale 1, alpha blend) at (x, y), with
  // `current` the colour in hand.
  void drawNumberOf(const TTile& t, float x, float y, const TColor* current) {
    gfx::setScale(1, 1);
    gfx::setBlend(gfx::BLEND_ALPHA);
    t.number->drawNumber(x, y, t.count, 0, &t, current, 1);
  }
  void drawNumberOf(const TTile& t, float x, float y) { drawNumberOf(t, x, y, t.number.get()); }
  void readBack() { picture_ = gfx::readLogicalPicture(width_, height_); }
  std::uint32_t at(int x, int y) const { return picture_.at(static_cast<std::size_t>(y) * width_ + x); }
  int brightness(int x, int y) const { return gfx::red(at(x, y)) + gfx::green(at(x, y)) + gfx::blue(at(x, y)); }
  // Pixels of the box that are close to (r, g, b).
  int pixelsLike(int x0, int y0, int w, int h, int r, int g, int b) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const std::uint32_t p = at(x, y);
        if (std::abs(gfx::red(p) - r) + std::abs(gfx::green(p) - g) + std::abs(gfx::blue(p) - b) < 60) ++n;
      }
    return n;
  }
  int litPixels(int x0, int y0, int w, int h) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (brightness(x, y) > 0) ++n;
    return n;
  }
  // The width of the number's lit box along row y (disc and all).
  int litWidth(int cx, int y) const {
    int n = 0;
    for (int x = cx - 40; x < cx + 40; ++x)
      if (brightness(x, y) > 0) ++n;
    return n;
  }

  std::string keptPrefix_;
  std::vector<std::uint32_t> picture_;
  int width_ = 0, height_ = 0;
};

TEST_F(FillNumberDrawing, ASatisfiedNumberIsWashedOutAndTicked) {
  TTile satisfied, open;
  for (TTile* t : {&satisfied, &open}) {
    t->number = getColor(2);  // red
    t->count = 3;
  }
  satisfied.userCount = 3;
  open.userCount = 2;
  drawNumberOf(satisfied, 100, 100);
  drawNumberOf(open, 300, 100);
  readBack();
  // The tick badge's teal at the disc's upper right; none beside the open number.
  EXPECT_GT(pixelsLike(100, 75, 25, 25, 33, 126, 120), 5) << "the tick badge";
  EXPECT_EQ(pixelsLike(300, 75, 25, 25, 33, 126, 120), 0);
  // The open number's disc is the colour itself; the satisfied one's is washed pale.
  EXPECT_GT(pixelsLike(290, 92, 6, 16, 222, 62, 62), 10) << "red disc of the open number";
  EXPECT_EQ(pixelsLike(90, 92, 6, 16, 222, 62, 62), 0) << "no full red on the satisfied number";
}

TEST_F(FillNumberDrawing, DigitsAreBlackOnLightDiscsAndWhiteOnDarkOnes) {
  TTile onLight, onDark;
  onLight.number = getColor(6);  // white
  onDark.number = getColor(7);   // black
  for (TTile* t : {&onLight, &onDark}) {
    t->count = 8;
    t->userCount = 1;
  }
  drawNumberOf(onLight, 100, 100);
  drawNumberOf(onDark, 300, 100);
  readBack();
  // The digit's strokes at the disc's centre column: black on white, white on black.
  EXPECT_GT(pixelsLike(97, 88, 7, 24, 0, 0, 0), 8) << "black strokes of the 8 on the white disc";
  EXPECT_GT(pixelsLike(297, 88, 7, 24, 255, 255, 255), 8) << "white strokes of the 8 on the black disc";
  EXPECT_GT(pixelsLike(80, 80, 40, 40, 248, 246, 238), 40) << "the white disc";
  EXPECT_GT(pixelsLike(280, 80, 40, 40, 40, 36, 50), 40) << "the black disc";
}

TEST_F(FillNumberDrawing, NumbersOfTheColoursNotInHandAreSmaller) {
  TTile t;
  t.number = getColor(3);
  t.count = 4;
  t.userCount = 0;
  drawNumberOf(t, 100, 100);
  drawNumberOf(t, 300, 100, getColor(2).get());
  readBack();
  const int inHand = litWidth(100, 100), other = litWidth(300, 100);
  EXPECT_GT(other, 0);
  EXPECT_LT(other, inHand * 0.85) << inHand << " against " << other;
  EXPECT_GT(other, inHand * 0.6) << "still readable";
}

TEST_F(FillNumberDrawing, TheCrossGoesUnderTheNumber) {
  loadTileResources();
  TTile numbered, bare;
  for (TTile* t : {&numbered, &bare}) {
    t->xList.push_back(getColor(2));
    t->y = 100;
  }
  numbered.x = 100;
  bare.x = 300;
  numbered.number = getColor(6);
  numbered.count = 5;
  numbered.showCount = 1;
  numbered.Draw(getColor(2).get());
  bare.Draw(getColor(2).get());
  readBack();
  // The cross's dark red at the centre of the bare tile; the white disc over it on the other.
  EXPECT_GT(pixelsLike(295, 95, 10, 10, 150, 44, 62), 10) << "the cross";
  EXPECT_EQ(pixelsLike(95, 95, 10, 10, 150, 44, 62), 0) << "no cross over the number";
}

}  // namespace
