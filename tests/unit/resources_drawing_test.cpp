// Wrapped text in both embedded faces and an atlas picture, drawn into a real (offscreen)
// window and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gfx.h"
#include "resources/font.h"
#include "resources/img.h"
#include "resources/wrapped_text.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

constexpr std::uint32_t BLACK = 0xFF000000u;

class ResourcesDrawing : public testing::Test {
 protected:
  void SetUp() override { drawtest::openCanvas(); }

  void readBack() { picture_ = gfx::readLogicalPicture(width_, height_); }
  std::uint32_t at(int x, int y) const { return picture_.at(static_cast<std::size_t>(y) * width_ + x) | BLACK; }
  bool lit(int x, int y) const { return (at(x, y) & 0x00FFFFFFu) != 0; }

  // Leftmost and rightmost lit columns between two picture rows; -1 when nothing is lit.
  std::pair<int, int> extent(int top, int bottom) const {
    int left = -1, right = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < width_; ++x)
        if (lit(x, y)) {
          if (left < 0 || x < left) left = x;
          if (x > right) right = x;
        }
    return {left, right};
  }

  void savePicture(const std::string& name) {
    // Kept for a person to look at when NONARIA_KEEP_PICTURES names a folder.
    if (const char* folder = std::getenv("NONARIA_KEEP_PICTURES"))
      gfx::savePng(std::string(folder) + "/" + name, width_, height_, picture_);
  }

  TempFolder tmp;
  std::vector<std::uint32_t> picture_;
  int width_ = 0, height_ = 0;
};

TEST_F(ResourcesDrawing, CentredWrappedTextInBothFacesAndAnAtlasPicture) {
  const std::string text = "Solve the pictures one tile at a time, and the whole quest opens up before you";
  struct Block {
    std::string font;
    int y;
  } blocks[] = {{"gfx/fonts/font.ttf", 40}, {"gfx/fonts/font2.ttf", 330}};
  std::vector<int> heights;
  for (const Block& block : blocks) {
    gfx::FontPtr font = loadFont(block.font, 34);
    ASSERT_TRUE(font) << block.font;
    heights.push_back(drawWrappedText(text, 212, block.y, 600, "CENTER", font, 6));
  }

  // A 64 x 32 atlas: red left half, green right half; the rectangle "green" is the right half.
  std::vector<std::uint32_t> pixels(64 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) pixels[y * 64 + x] = x < 32 ? gfx::rgba(255, 0, 0) : gfx::rgba(0, 255, 0);
  ASSERT_TRUE(gfx::savePng(tmp.path("atlas.png"), 64, 32, pixels));
  tmp.write("atlas.txt", "1\ngreen\n32\n0\n32\n32\n");
  TImgPtr green = loadImg(tmp.path("atlas.png") + "|GREEN", gfx::IMAGE_DEFAULT);
  ASSERT_TRUE(green);
  midHandleImg(*green);
  gfx::setColor(255, 255, 255);
  green->draw(512, 650);
  readBack();
  savePicture("resources-drawing.png");

  for (std::size_t b = 0; b < heights.size(); ++b) {
    gfx::setFont(loadFont(blocks[b].font, 34));
    int lineHeight = static_cast<int>(gfx::textHeight() + 6);
    EXPECT_GE(heights[b], 2 * 34) << blocks[b].font;  // wrapped onto more than one row
    auto [left, right] = extent(blocks[b].y, blocks[b].y + heights[b]);
    ASSERT_GE(left, 0) << blocks[b].font;
    EXPECT_GE(left, 212) << blocks[b].font;
    EXPECT_LE(right, 812) << blocks[b].font;
    // Every row is centred on x = 512, give or take the glyphs' side bearings.
    int rows = 0;
    for (int top = blocks[b].y; top + lineHeight <= blocks[b].y + heights[b] + 1; top += lineHeight, ++rows) {
      auto [rowLeft, rowRight] = extent(top, top + lineHeight - 6);
      ASSERT_GE(rowLeft, 0) << blocks[b].font << " row " << rows;
      EXPECT_NEAR((rowLeft + rowRight) / 2.0, 512, 6) << blocks[b].font << " row " << rows;
    }
    EXPECT_GE(rows, 2) << blocks[b].font;
    // Nothing is drawn below the height the routine reported.
    EXPECT_EQ(extent(blocks[b].y + heights[b] + 2, blocks[b].y + heights[b] + 40).first, -1) << blocks[b].font;
  }
  // The two faces are different pictures of the same text.
  EXPECT_NE(extent(40, 40 + heights[0]), extent(330, 330 + heights[1]));

  EXPECT_EQ(at(512, 650), gfx::rgba(0, 255, 0));  // the green half, mid-handled on the point
  EXPECT_EQ(at(497, 636), gfx::rgba(0, 255, 0));
  EXPECT_EQ(at(526, 664), gfx::rgba(0, 255, 0));
  EXPECT_EQ(at(494, 650), BLACK);  // nothing of the red half
  EXPECT_EQ(at(530, 650), BLACK);
}

}  // namespace
