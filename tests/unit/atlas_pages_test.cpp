// A full atlas page lets go of its pixels once the driver has them, and gets them back before
// the context goes, so that pictures on it still draw in the next context. Pictures from files
// let go of what they hold between two screens and draw the same when shown again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "offscreen_canvas.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "tests/unit/temp_folder.h"

namespace {

constexpr int kSide = 510;  // with its one-pixel edge, four fill a page

gfx::detail::TexturePtr pageOf(const gfx::ImagePtr& picture) {
  return static_cast<const gfx::detail::ImageImpl&>(*picture).texture();
}

// The colour at the middle of a picture drawn alone at (0, 0).
std::uint32_t drawnColour(const gfx::ImagePtr& picture) {
  gfx::cls();
  gfx::drawImage(*picture, 0, 0);
  int width = 0, height = 0;
  const std::vector<std::uint32_t> screen = gfx::readLogicalPicture(width, height);
  return screen.at(static_cast<std::size_t>(kSide / 2) * static_cast<std::size_t>(width) + kSide / 2) | 0xFF000000u;
}

TEST(AtlasPages, AFullPageKeepsItsPixelsOnlyInTheDriverAndStillDrawsInTheNextContext) {
  drawtest::openCanvas();
  TempFolder tmp;
  // Solid pictures of different colours until one starts a new page.
  std::vector<gfx::ImagePtr> pictures;
  std::vector<std::uint32_t> colours;
  for (int i = 0; i < 8 && (pictures.size() < 2 || pageOf(pictures.back()) == pageOf(pictures.front())); ++i) {
    const std::uint32_t colour = gfx::rgba(40 + 25 * i, 200 - 20 * i, 90, 255);
    const std::string path = tmp.path("solid" + std::to_string(i) + ".png");
    ASSERT_TRUE(gfx::savePng(path, kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, colour)));
    pictures.push_back(gfx::loadImage(path));
    ASSERT_TRUE(pictures.back());
    colours.push_back(colour | 0xFF000000u);
  }
  ASSERT_GE(pictures.size(), 2u);
  const gfx::ImagePtr onFullPage = pictures[pictures.size() - 2];
  const gfx::ImagePtr onNewPage = pictures.back();
  const std::uint32_t fullPageColour = colours[colours.size() - 2];
  ASSERT_NE(pageOf(onFullPage), pageOf(onNewPage));

  EXPECT_EQ(drawnColour(onFullPage), fullPageColour);
  EXPECT_TRUE(pageOf(onFullPage)->pixels.empty());
  EXPECT_EQ(drawnColour(onNewPage), colours.back());
  EXPECT_FALSE(pageOf(onNewPage)->pixels.empty()) << "the page being filled keeps its pixels for what comes next";

  gfx::shutdown();
  drawtest::openCanvas();
  EXPECT_EQ(drawnColour(onFullPage), fullPageColour);
  EXPECT_EQ(drawnColour(onNewPage), colours.back());
  EXPECT_TRUE(pageOf(onFullPage)->pixels.empty());
  gfx::shutdown();
}

// A screen that loads its pictures again and again (a script read anew, a fuzzer) must not
// fill page after page with pictures nobody holds any more.
TEST(AtlasPages, PagesWhosePicturesAreAllGoneAreLetGo) {
  drawtest::openCanvas();
  TempFolder tmp;
  const std::string path = tmp.path("solid.png");
  ASSERT_TRUE(gfx::savePng(path, kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, gfx::rgba(10, 20, 30, 255))));
  const std::size_t pagesBefore = gfx::detail::atlasPages().size();
  gfx::ImagePtr kept = gfx::loadImage(path);
  for (int i = 0; i < 24; ++i) {
    gfx::ImagePtr dropped = gfx::loadImage(path);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(drawnColour(dropped), gfx::rgba(10, 20, 30, 255) | 0xFF000000u);
  }
  EXPECT_LE(gfx::detail::atlasPages().size(), pagesBefore + 3);
  EXPECT_EQ(drawnColour(kept), gfx::rgba(10, 20, 30, 255) | 0xFF000000u) << "a page with a picture still held stays";
  gfx::shutdown();
}

// Between two screens every picture read from a file lets go of its decoded pixels, in the
// program and in the driver, whether it shares an atlas page or has a texture of its own, and
// draws as before when it is shown again.
TEST(AtlasPages, PicturesLetGoBetweenScreensDrawTheSameWhenShownAgain) {
  struct Case {
    const char* name;
    int side;
    int alpha;
  };
  const Case cases[] = {{"small, on a page", 40, 255}, {"small, with transparency", 40, 128},
                        {"too big for a page", 600, 255}, {"too big, with transparency", 600, 128}};
  drawtest::openCanvas();
  TempFolder tmp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp.path(std::string(c.name) + ".png");
    const std::uint32_t colour = gfx::rgba(200, 100, 50, c.alpha);
    ASSERT_TRUE(gfx::savePng(path, c.side, c.side, std::vector<std::uint32_t>(static_cast<std::size_t>(c.side) * c.side, colour)));
    const gfx::ImagePtr picture = gfx::loadImage(path);
    ASSERT_TRUE(picture);
    const auto centreColour = [&] {
      gfx::cls();
      gfx::drawImage(*picture, 0, 0);
      int width = 0, height = 0;
      const std::vector<std::uint32_t> screen = gfx::readLogicalPicture(width, height);
      return screen.at(static_cast<std::size_t>(c.side / 2) * static_cast<std::size_t>(width) + c.side / 2);
    };
    const std::uint32_t first = centreColour();
    EXPECT_NE(gfx::red(first), 0);
    const gfx::detail::TexturePtr before = pageOf(picture);

    gfx::releaseDecodedPictures();
    EXPECT_EQ(before->id, 0u);
    EXPECT_TRUE(before->pixels.empty());
    for (const gfx::detail::TexturePtr& page : gfx::detail::atlasPages())
      EXPECT_NE(page, before) << "a page let go is not filled again";

    EXPECT_EQ(centreColour(), first);
  }
  gfx::shutdown();
}

// Small filtered pictures share a page unless mipmapped or asked for a texture of their own,
// where filtering at their edges must not read a neighbour.
TEST(AtlasPages, OnlyPlainFilteredPicturesShareAPage) {
  struct Case {
    const char* name;
    int flags;
    bool onAPage;
  };
  const Case cases[] = {{"default", gfx::IMAGE_DEFAULT, true},
                        {"filtered", gfx::IMAGE_FILTERED, true},
                        {"mipmapped", gfx::IMAGE_FILTERED | gfx::IMAGE_MIPMAPPED, false},
                        {"own texture", gfx::IMAGE_FILTERED | gfx::IMAGE_OWN_TEXTURE, false}};
  drawtest::openCanvas();
  TempFolder tmp;
  const std::string path = tmp.path("spark.png");
  ASSERT_TRUE(gfx::savePng(path, 32, 32, std::vector<std::uint32_t>(32 * 32, gfx::rgba(250, 200, 90, 128))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const gfx::ImagePtr picture = gfx::loadImage(path, c.flags);
    ASSERT_TRUE(picture);
    gfx::drawImage(*picture, 0, 0);
    const gfx::detail::TexturePtr texture = pageOf(picture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width != 32, c.onAPage);
  }
  gfx::shutdown();
}

}  // namespace
