// Pictures decoded ahead on their own thread draw as they would have when decoded in the
// frame that first shows them, whether they share an atlas page or have a texture of their
// own, and also when the screen changed (and let go of what was decoded) before they were drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "offscreen_canvas.h"
#include "platform/gfx.h"
#include "tests/unit/temp_folder.h"

namespace {

// A picture whose left half and right half differ, so that pixels from another picture or
// from the wrong rows show.
std::vector<std::uint32_t> twoHalves(int side, std::uint32_t left, std::uint32_t right) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels[static_cast<std::size_t>(y) * side + x] = x < side / 2 ? left : right;
  return pixels;
}

std::pair<std::uint32_t, std::uint32_t> drawnHalves(const gfx::ImagePtr& picture, int side) {
  gfx::cls();
  gfx::drawImage(*picture, 0, 0);
  int width = 0, height = 0;
  const std::vector<std::uint32_t> screen = gfx::readLogicalPicture(width, height);
  const std::size_t row = static_cast<std::size_t>(side / 2) * static_cast<std::size_t>(width);
  return {screen.at(row + side / 4) | 0xFF000000u, screen.at(row + 3 * side / 4) | 0xFF000000u};
}

TEST(DecodeAhead, PicturesDecodedAheadDrawAsPicturesDecodedWhenDrawn) {
  enum class Before { Nothing, ScreenChanged, AlreadyDrawn };
  const struct {
    const char* name;
    int side;
    Before before;
  } cases[] = {
      {"small, on a page", 40, Before::Nothing},
      {"too big for a page", 600, Before::Nothing},
      {"small, screen changed before it was drawn", 40, Before::ScreenChanged},
      {"too big, screen changed before it was drawn", 600, Before::ScreenChanged},
      {"small, already drawn", 40, Before::AlreadyDrawn},
      {"too big, already drawn", 600, Before::AlreadyDrawn},
  };
  drawtest::openCanvas();
  TempFolder tmp;
  const std::uint32_t left = gfx::rgba(200, 30, 60, 255), right = gfx::rgba(20, 160, 220, 255);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp.path(std::string(c.name) + ".png");
    ASSERT_TRUE(gfx::savePng(path, c.side, c.side, twoHalves(c.side, left, right)));
    const gfx::ImagePtr plain = gfx::loadImage(path);
    const gfx::ImagePtr ahead = gfx::loadImage(path);
    const gfx::ImagePtr other = gfx::loadImage(path);  // asked for in the same batch, never drawn
    ASSERT_TRUE(plain && ahead && other);
    const auto expected = drawnHalves(plain, c.side);
    ASSERT_EQ(expected, std::make_pair(left, right));

    if (c.before == Before::AlreadyDrawn) drawnHalves(ahead, c.side);
    gfx::decodeAhead({ahead, other});
    if (c.before == Before::ScreenChanged) gfx::releaseDecodedPictures();
    EXPECT_EQ(drawnHalves(ahead, c.side), expected);
    EXPECT_EQ(drawnHalves(ahead, c.side), expected) << "drawn a second time";
    gfx::releaseDecodedPictures();
  }
  gfx::shutdown();
}

// Many pictures in one batch while the first ones are already being drawn: each one waits for
// its own pixels or decodes them itself.
TEST(DecodeAhead, ABatchDrawnWhileItIsStillBeingDecoded) {
  drawtest::openCanvas();
  TempFolder tmp;
  constexpr int kSide = 300;
  std::vector<gfx::ImagePtr> pictures;
  std::vector<std::uint32_t> colours;
  for (int i = 0; i < 12; ++i) {
    const std::uint32_t colour = gfx::rgba(20 * i, 250 - 20 * i, 100, 255);
    const std::string path = tmp.path("p" + std::to_string(i) + ".png");
    ASSERT_TRUE(gfx::savePng(path, kSide, kSide, twoHalves(kSide, colour, colour)));
    pictures.push_back(gfx::loadImage(path));
    colours.push_back(colour);
  }
  gfx::decodeAhead(pictures);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    EXPECT_EQ(drawnHalves(pictures[i], kSide), std::make_pair(colours[i], colours[i])) << "picture " << i;
  gfx::releaseDecodedPictures();
  gfx::shutdown();
}

}  // namespace
