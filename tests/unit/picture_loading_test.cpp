// Pictures too big to share an atlas page are decoded only when first drawn; what reaches the
// screen must be the same as an eager decode gives, and transparency must survive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "offscreen_canvas.h"
#include "platform/gfx.h"

namespace {

std::string tempPath(const std::string& name) { return (std::filesystem::temp_directory_path() / name).string(); }

// A picture drawn at (0, 0) over a black screen: the screen shows each pixel blended over black.
TEST(PictureLoading, BigPicturesDrawTheirDecodedPixelsWithTheirTransparency) {
  drawtest::openCanvas();
  // 600 x 300: too wide for an atlas page. Left half opaque colours, right half half-transparent.
  std::vector<std::uint32_t> withAlpha(600 * 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 600; ++x)
      withAlpha[static_cast<std::size_t>(y * 600 + x)] = gfx::rgba(x % 256, y % 256, 200, x < 300 ? 255 : 128);
  const std::string pngPath = tempPath("nonaria-big-alpha.png");
  ASSERT_TRUE(gfx::savePng(pngPath, 600, 300, withAlpha));

  const struct {
    std::string path;
    bool hasTransparency;
  } cases[] = {{std::string(NONARIA_DATA_ROOT) + "/gfx/gui/loading/back.jpg", false},
               {std::string(NONARIA_DATA_ROOT) + "/gfx/branding/partnerscreen-1.jpg", false},
               {pngPath, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int w = 0, h = 0;
    std::vector<std::uint32_t> expected;
    ASSERT_TRUE(gfx::decodeImageFile(c.path, w, h, expected));
    gfx::ImagePtr picture = gfx::loadImage(c.path, gfx::IMAGE_FILTERED);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), w);
    EXPECT_EQ(picture->height(), h);
    gfx::cls();
    gfx::drawImage(*picture, 0, 0);
    int sw = 0, sh = 0;
    const std::vector<std::uint32_t> screen = gfx::readLogicalPicture(sw, sh);
    ASSERT_EQ(sw, 1024);
    for (auto [x, y] : {std::pair{10, 10}, {w / 2 - 10, h / 2}, {w - 12, h - 12}, {w / 3, h - 40}}) {
      const std::uint32_t want = expected[static_cast<std::size_t>(y * w + x)];
      const std::uint32_t got = screen[static_cast<std::size_t>(y * sw + x)];
      const float cover = static_cast<float>(gfx::alphaOf(want)) / 255.0f;
      EXPECT_NEAR(gfx::red(got), gfx::red(want) * cover, 3) << x << "," << y;
      EXPECT_NEAR(gfx::green(got), gfx::green(want) * cover, 3) << x << "," << y;
      EXPECT_NEAR(gfx::blue(got), gfx::blue(want) * cover, 3) << x << "," << y;
    }
    EXPECT_EQ(c.hasTransparency, gfx::alphaOf(expected[static_cast<std::size_t>((h - 12) * w + w - 12)]) < 255);
  }
  std::filesystem::remove(pngPath);
  gfx::shutdown();
}

}  // namespace
