// A Fill tile's number drawn with the shipped digit and marker pictures into a real
// (offscreen) window and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "platform/gfx.h"
#include "puzzle/color.h"
#include "puzzle/tile.h"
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
  // Draws the tile's number as the screen does (scale 1, alpha blend) at (x, y).
  void drawNumberOf(const TTile& t, float x, float y) {
    gfx::setScale(1, 1);
    gfx::setBlend(gfx::BLEND_ALPHA);
    t.number->drawNumber(x, y, t.count, 0, &t, t.number.get(), 1, t.putColor ? 0 : 1);
  }
  void readBack() { picture_ = gfx::readLogicalPicture(width_, height_); }
  int brightness(int x, int y) const {
    const std::uint32_t p = picture_.at(static_cast<std::size_t>(y) * width_ + x);
    return gfx::red(p) + gfx::green(p) + gfx::blue(p);
  }
  int litPixels(int x0, int y0, int w, int h) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (brightness(x, y) > 0) ++n;
    return n;
  }
  // The second digits are outlined in gold, the plain ones in a dark line.
  int goldPixels(int x0, int y0, int w, int h) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const std::uint32_t p = picture_.at(static_cast<std::size_t>(y) * width_ + x);
        if (gfx::red(p) > 150 && gfx::green(p) > 100 && gfx::blue(p) < 90) ++n;
      }
    return n;
  }
  int brightest(int x0, int y0, int w, int h) const {
    int best = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) best = std::max(best, brightness(x, y));
    return best;
  }

  std::string keptPrefix_;
  std::vector<std::uint32_t> picture_;
  int width_ = 0, height_ = 0;
};

TEST_F(FillNumberDrawing, SatisfiedNumbersCarryTheirMarker) {
  TTile satisfied, open;
  for (TTile* t : {&satisfied, &open}) {
    t->number = getColor(2);
    t->count = 3;
  }
  satisfied.userCount = 3;
  open.userCount = 2;
  drawNumberOf(satisfied, 100, 100);
  drawNumberOf(open, 300, 100);
  readBack();
  // The marker sits at the digit's upper right, past the digit's own right edge.
  const int digitHalfWidth = static_cast<int>(imgWidth(*colorImages.digits[3][0]) / 2);
  EXPECT_GT(litPixels(100 + digitHalfWidth + 1, 80, 10, 20), 5);
  EXPECT_EQ(litPixels(300 + digitHalfWidth + 1, 80, 10, 20), 0);
  EXPECT_GT(litPixels(290, 90, 20, 20), 20) << "the open number itself is drawn";
}

TEST_F(FillNumberDrawing, DarkNumberOnDarkPaintIsPrintedInWhiteSecondDigits) {
  TTile onDark, unpainted;
  for (TTile* t : {&onDark, &unpainted}) {
    t->number = getColor(7);
    t->count = 3;
    t->userCount = 1;
  }
  onDark.putColor = getColor(7);
  drawNumberOf(onDark, 100, 100);
  drawNumberOf(unpainted, 300, 100);
  readBack();
  EXPECT_GT(brightest(80, 80, 40, 40), 600) << "white on the dark paint";
  EXPECT_GT(goldPixels(80, 80, 40, 40), 10) << "the second digits";
  EXPECT_LT(brightest(280, 80, 40, 40), 400) << "in the colour's own dark tone";
}

}  // namespace
