/*
 * Checks image loading: atlas descriptions read into named rectangles, atlas textures loaded once
 * and shared between requests that differ only in case, whole files loaded anew each time, and
 * handle placement. It also checks the messages and results for missing files, non-picture paths,
 * oversized pictures, missing atlases and unknown rectangle names. A request of the form
 * "path|name" asks for one rectangle of the atlas image at path, which a .txt file beside it
 * describes. ImgTest writes its files into a temporary folder, and messages are captured from
 * standard error.
 */
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "resources/img.h"
#include "tests/unit/temp_folder.h"

namespace {

// Message boxes go to standard error while no display is open.
class ImgTest : public ::testing::Test {
 protected:
  TempFolder tmp;

  void writePng(const std::string& relative, int w, int h) {
    std::filesystem::create_directories(std::filesystem::path(tmp.path(relative)).parent_path());
    ASSERT_TRUE(gfx::savePng(tmp.path(relative), w, h, std::vector<std::uint32_t>(w * h, 0xFF3366CCu)));
  }
  // Writes a 64 x 32 atlas with two rectangles, read as BUTTON at 0, 0, 31 x 20 and STAR at 40,
  // −2, 8 x 9. The CRLF endings, padding and signs exercise the reader.
  void writeAtlas(const std::string& relative) {
    writePng(relative + ".png", 64, 32);
    tmp.write(relative + ".txt", "2\r\nButton\r\n0\r\n0\r\n31\r\n20\r\n  star \n 40\n-2\n 8\n+9\n");
  }
  // Texture urls are stored upper-cased, so the expected urls are built with this.
  static std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  // The search resumes one past each hit, so overlapping matches are counted too.
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// The first line is the count, and each rectangle takes five lines: name, x, y, w, h. A group cut
// short is dropped, and a blank line still counts as a value.
TEST(AtlasDescription, ReadsGroupsOfFiveLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"two rectangles", "2\na\n1\n2\n3\n4\nb\n5\n6\n7\n8\n", {"A", "B"}},
      {"incomplete group dropped", "2\na\n1\n2\n3\n4\nb\n5\n6\n", {"A"}},
      {"blank line counts as a value", "1\n\nname\n1\n2\n3\n", {""}},
      {"only the count", "0\n", {}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const AtlasRect& r : parseAtlasDescription(c.text)) names.push_back(r.name);
    EXPECT_EQ(names, c.names) << c.name;
  }
  // Names are trimmed and upper-cased, CR endings are stripped, a non-number reads 0 and a leading
  // plus is accepted.
  std::vector<AtlasRect> rects = parseAtlasDescription("1\r\n  Star \r\n 40\r\n-2\r\n x\r\n+9");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].name, "STAR");
  EXPECT_EQ(rects[0].x, 40);
  EXPECT_EQ(rects[0].y, -2);
  EXPECT_EQ(rects[0].w, 0);
  EXPECT_EQ(rects[0].h, 9);
}

// Three requests with different case and padding resolve to one texture. textureList therefore
// grows by one, and the first two requests return the same TImg.
TEST_F(ImgTest, AtlasIsLoadedOnceAndSharedIgnoringCase) {
  writeAtlas("gfx/Atlas");
  std::size_t before = textureList.size();
  TImgPtr a = loadImg(tmp.path("gfx/Atlas.png") + "|button", gfx::IMAGE_DEFAULT);
  TImgPtr b = loadImg(tmp.path("GFX/ATLAS.PNG") + "|BUTTON", gfx::IMAGE_DEFAULT);
  TImgPtr star = loadImg(tmp.path("gfx/atlas.png") + "| Star ", gfx::IMAGE_DEFAULT);
  EXPECT_EQ(textureList.size(), before + 1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  ASSERT_TRUE(star);
  const TImgTexturePtr atlas = a->tex.lock();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas, star->tex.lock());
  ASSERT_TRUE(atlas->img);
  EXPECT_EQ(atlas->img->width(), 64);
  EXPECT_EQ(atlas->url, upper(tmp.path("gfx/Atlas.png")));
  EXPECT_EQ(findTexture(tmp.path("gfx/atlas.png")), atlas);
  EXPECT_EQ(a->name, "BUTTON");
  EXPECT_EQ((std::vector<int>{a->x, a->y, a->w, a->h, a->hx, a->hy}), (std::vector<int>{0, 0, 31, 20, 0, 0}));
  EXPECT_EQ((std::vector<int>{star->x, star->y, star->w, star->h}), (std::vector<int>{40, -2, 8, 9}));
  EXPECT_FLOAT_EQ(imgWidth(*a), 31);
  EXPECT_FLOAT_EQ(imgHeight(*a), 20);
}

// A whole file has no texture entry and no name, and each load gives its own image.
TEST_F(ImgTest, WholeFilesAreLoadedAnewEachTime) {
  writePng("gfx/Title.png", 12, 7);
  TImgPtr first = loadImg(tmp.path("gfx/title.png"), gfx::IMAGE_DEFAULT);
  TImgPtr second = loadImg(tmp.path("gfx/title.png"), gfx::IMAGE_DEFAULT);
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->image && second->image);
  EXPECT_NE(first->image, second->image);
  EXPECT_EQ(first->w, 12);
  EXPECT_EQ(first->h, 7);
  EXPECT_EQ(first->name, "");
  EXPECT_EQ(first->tex.lock(), nullptr);
}

// For a 31 x 20 rectangle the handle is the truncated half, 15 and 10. A whole-file image also has
// the handle of its gfx image moved.
TEST_F(ImgTest, MidHandleAndHandlesMoveTheImagesOwnHandleToo) {
  writeAtlas("atlas");
  TImgPtr rect = loadImg(tmp.path("atlas.png|button"), gfx::IMAGE_DEFAULT);
  ASSERT_TRUE(rect);
  midHandleImg(*rect);
  EXPECT_EQ(rect->hx, 15);
  EXPECT_EQ(rect->hy, 10);
  writePng("whole.png", 31, 20);
  TImgPtr whole = loadImg(tmp.path("whole.png"), gfx::IMAGE_DEFAULT);
  midHandleImg(*whole);
  EXPECT_EQ(whole->hx, 15);
  EXPECT_EQ(whole->hy, 10);
  EXPECT_FLOAT_EQ(whole->image->handleX, 15);
  EXPECT_FLOAT_EQ(whole->image->handleY, 10);
  setImgHandle(*whole, 2, 3);
  EXPECT_FLOAT_EQ(whole->image->handleX, 2);
  EXPECT_FLOAT_EQ(whole->image->handleY, 3);
}

// A missing file still gives a TImg, with no image and zero size. Drawing it or mid-handling it
// leaves it as it is.
TEST_F(ImgTest, MissingFileShowsItsMessageAndDrawsNothing) {
  std::string path = tmp.path("gfx/missing.png");
  testing::internal::CaptureStderr();
  TImgPtr img = loadImg(path, gfx::IMAGE_DEFAULT);
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Missing picture: the file \"" + path + "\" could not be found or read (looked for at " +
                          path + ")."),
            std::string::npos)
      << messages;
  ASSERT_TRUE(img);
  EXPECT_EQ(img->image, nullptr);
  EXPECT_EQ(img->w, 0);
  EXPECT_EQ(img->h, 0);
  img->draw(10, 10);
  midHandleImg(*img);
  EXPECT_EQ(img->hx, 0);
}

// What is not a picture file, or a picture too large to keep, is a missing file with its message.
TEST_F(ImgTest, FoldersDevicesAndHugePicturesAreMissingFiles) {
  // 8193 px wide is refused and 8192 px is accepted, so the width limit lies between them.
  // gfx::loadImage refuses the same paths.
  writePng("gfx/inner.png", 2, 2);
  writePng("gfx/wide.png", 8193, 1);
  writePng("gfx/widest.png", 8192, 1);
  const std::string notPictures[] = {tmp.path("gfx"), "/dev/zero", tmp.path("gfx/wide.png")};
  for (const std::string& path : notPictures) {
    testing::internal::CaptureStderr();
    TImgPtr img = loadImg(path, gfx::IMAGE_DEFAULT);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Missing picture: the file \"" + path + "\""), std::string::npos) << messages;
    ASSERT_TRUE(img);
    EXPECT_EQ(img->image, nullptr) << path;
    EXPECT_FALSE(gfx::loadImage(path)) << path;
  }
  TImgPtr widest = loadImg(tmp.path("gfx/widest.png"), gfx::IMAGE_DEFAULT);
  ASSERT_TRUE(widest);
  EXPECT_EQ(widest->w, 8192);
}

// The missing atlas is reported once, on the first request, before that request's rectangle
// message. The second request gets only its own rectangle message, and both requests return null.
TEST_F(ImgTest, MissingAtlasIsReportedOnceThenEveryRectangleAskedFromIt) {
  std::string path = tmp.path("gfx/nowhere.png");
  testing::internal::CaptureStderr();
  TImgPtr first = loadImg(path + "|button", gfx::IMAGE_DEFAULT);
  std::string firstMessages = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  TImgPtr second = loadImg(path + "|Star", gfx::IMAGE_DEFAULT);
  std::string secondMessages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
  std::string url = upper(path);
  EXPECT_EQ(count(firstMessages, "Missing picture: the file \"" + path + "\""), 1) << firstMessages;
  EXPECT_EQ(count(firstMessages, "No img on texture('" + url + "'): button"), 1) << firstMessages;
  EXPECT_LT(firstMessages.find("Missing picture"), firstMessages.find("No img on texture"));
  EXPECT_EQ(count(secondMessages, "Missing picture"), 0) << secondMessages;
  EXPECT_EQ(count(secondMessages, "No img on texture('" + url + "'): Star"), 1) << secondMessages;
}

TEST_F(ImgTest, UnknownRectangleNameGivesNoneWithItsMessage) {
  writeAtlas("atlas");
  testing::internal::CaptureStderr();
  TImgPtr img = loadImg(tmp.path("atlas.png") + "| Nope", gfx::IMAGE_DEFAULT);
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(img, nullptr);
  EXPECT_EQ(count(messages, "No img on texture('"), 1) << messages;
  // The message carries the name as it was asked for, leading space kept.
  EXPECT_EQ(count(messages, "No img on texture('" + upper(tmp.path("atlas.png")) + "'):  Nope"), 1) << messages;
}

}  // namespace
