/*
 * Exercises the gfx drawing layer by drawing into a real 1024 x 768 offscreen window and reading
 * its pixels back: colours, alpha and blend modes, handles and transforms, animation frames and
 * image parts, viewports, grabbing the back buffer, embedded font text, PNG decoding, the batching
 * of small pictures on a shared page, and the timing of driver calls. The fixture opens the canvas
 * before each test; its pixel helper reads the whole window on every call, which also sends any
 * drawing still pending, and tests rely on that to separate frames. A last test feeds FlipTimer a
 * made-up clock and checks its pacing.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/embedded_fonts.h"
#include "platform/flip_timer.h"
#include "platform/gfx.h"
#include "temp_folder.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

// Draws into a real 1024 x 768 window (offscreen under the tests) and reads the pixels back.
class Drawing : public testing::Test {
 protected:
  void SetUp() override { drawtest::openCanvas(); }

  // Reads the whole window each time, so it is slow but always sees everything drawn so far; the
  // width returned is the row stride.
  std::uint32_t pixel(int x, int y) {
    int width = 0, height = 0;
    picture_ = gfx::readWindowPicture(width, height);
    return picture_.at(static_cast<std::size_t>(y) * width + x);
  }
  static std::uint32_t rgb(int r, int g, int b) { return gfx::rgba(r, g, b, 255); }
  // The pixel count is w times h of one colour, so createImage gets a full picture.
  static gfx::ImagePtr solid(int w, int h, std::uint32_t colour) {
    return gfx::createImage(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour), 0);
  }

  std::vector<std::uint32_t> picture_;
};

// Compares only the three low bytes one by one, so the alpha byte is ignored; any channel off by
// more than the tolerance fails and shows both values in hex.
testing::AssertionResult nearColour(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>(actual >> shift & 255), b = static_cast<int>(expected >> shift & 255);
    if (a - b > tolerance || b - a > tolerance)
      return testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
  }
  return testing::AssertionSuccess();
}

TEST_F(Drawing, ColourAlphaAndBlendModes) {
  gfx::setColor(200, 100, 50);
  gfx::drawRect(10, 10, 20, 20);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(0.5f);
  gfx::drawRect(100, 10, 20, 20);  // half white over black
  gfx::setAlpha(1);
  gfx::setColor(100, 100, 100);
  gfx::setBlend(gfx::BLEND_LIGHT);
  gfx::drawRect(200, 10, 20, 20);
  gfx::drawRect(200, 10, 20, 20);  // added twice
  EXPECT_EQ(pixel(15, 15), rgb(200, 100, 50));
  // A 20-wide rectangle at x 10 covers columns 10 to 29, so columns 9 and 30 stay black.
  EXPECT_EQ(pixel(9, 15), rgb(0, 0, 0));
  EXPECT_EQ(pixel(30, 15), rgb(0, 0, 0));
  // Half of 255 over black is about 128, allowed to round either way.
  EXPECT_TRUE(nearColour(pixel(110, 20), rgb(128, 128, 128), 1));
  // The light blend adds: 100 + 100 gives 200 in each channel.
  EXPECT_EQ(pixel(210, 20), rgb(200, 200, 200));
}

TEST_F(Drawing, ImagesWithStraightAlphaAreTintedByTheColour) {
  auto image = solid(8, 8, gfx::rgba(255, 0, 0, 128));
  ASSERT_TRUE(image);
  // A blue background makes straight alpha visible in the result.
  gfx::setClearColor(0, 0, 255);
  gfx::cls();
  gfx::drawImage(*image, 20, 20);
  // The colour multiplies the picture, so a white picture drawn after this comes out pure green.
  gfx::setColor(0, 255, 0);
  auto white = solid(8, 8, gfx::rgba(255, 255, 255));
  gfx::drawImage(*white, 40, 20);
  // Red at alpha 128 over blue: red is 255 x 128/255, about 128, and blue keeps 255 x 127/255,
  // about 127.
  EXPECT_TRUE(nearColour(pixel(24, 24), rgb(128, 0, 127), 2));
  EXPECT_EQ(pixel(44, 24), rgb(0, 255, 0));
}

TEST_F(Drawing, HandlesScaleRotationAndOrigin) {
  auto image = solid(10, 10, gfx::rgba(255, 255, 255));
  // The handle moves to the middle, so the picture centres on the point it is drawn at.
  gfx::midHandle(*image);
  gfx::drawImage(*image, 50, 50);  // covers 45..54
  EXPECT_EQ(pixel(45, 45), rgb(255, 255, 255));
  EXPECT_EQ(pixel(54, 54), rgb(255, 255, 255));
  EXPECT_EQ(pixel(44, 50), rgb(0, 0, 0));
  EXPECT_EQ(pixel(55, 50), rgb(0, 0, 0));

  gfx::setScale(2, 2);
  gfx::drawImage(*image, 150, 50);  // 20 x 20 around (150, 50)
  gfx::setScale(1, 1);
  // Scaled 2, the 10-pixel picture covers 140 to 159 around x 150, so 141 and 158 are lit and 138
  // is not.
  EXPECT_EQ(pixel(141, 41), rgb(255, 255, 255));
  EXPECT_EQ(pixel(158, 58), rgb(255, 255, 255));
  EXPECT_EQ(pixel(138, 50), rgb(0, 0, 0));

  auto bar = solid(40, 4, gfx::rgba(255, 255, 255));
  gfx::setRotation(90);
  gfx::drawImage(*bar, 300, 100);  // turns clockwise on screen: 4 wide, 40 down, left of x = 300
  gfx::setRotation(0);
  // (298, 130) lies inside the turned bar's columns 296 to 299 and rows 100 to 139.
  EXPECT_EQ(pixel(298, 130), rgb(255, 255, 255));
  EXPECT_EQ(pixel(320, 101), rgb(0, 0, 0));

  // The origin shifts later drawing, so a rectangle at (0, 0) lands at (400, 300).
  gfx::setOrigin(400, 300);
  gfx::drawRect(0, 0, 5, 5);
  gfx::setOrigin(0, 0);
  EXPECT_EQ(pixel(402, 302), rgb(255, 255, 255));
  EXPECT_EQ(pixel(2, 2), rgb(0, 0, 0));
}

TEST_F(Drawing, FramesAndPartsOfImages) {
  // Two 4 x 4 frames side by side: red, then green.
  std::vector<std::uint32_t> strip(8 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) strip[static_cast<std::size_t>(y * 8 + x)] = x < 4 ? gfx::rgba(255, 0, 0) : gfx::rgba(0, 255, 0);
  TempFolder folder;
  ASSERT_TRUE(gfx::savePng(folder.path("strip.png"), 8, 4, strip));
  // Two 4 x 4 frames starting at frame 0; starting at 1 would need a third frame, which is why the
  // request at the end fails.
  auto anim = gfx::loadAnimImage(folder.path("strip.png"), 4, 4, 0, 2, 0);
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->frames(), 2);
  EXPECT_EQ(anim->width(), 4);
  gfx::drawImage(*anim, 10, 10, 1);
  gfx::drawImage(*anim, 20, 10, 0);
  auto whole = gfx::loadImage(folder.path("strip.png"), 0);
  ASSERT_TRUE(whole);
  // Copies the source's columns 4 to 7, the green half, so only 30 to 33 are drawn and 35 stays
  // black.
  gfx::drawImageRect(*whole, 30, 10, 4, 0, 4, 4);
  EXPECT_EQ(pixel(12, 12), rgb(0, 255, 0));
  EXPECT_EQ(pixel(22, 12), rgb(255, 0, 0));
  EXPECT_EQ(pixel(32, 12), rgb(0, 255, 0));
  EXPECT_EQ(pixel(35, 12), rgb(0, 0, 0));
  EXPECT_FALSE(gfx::loadAnimImage(folder.path("strip.png"), 4, 4, 1, 2, 0));  // only two frames
}

TEST_F(Drawing, ViewportClipsAndClearsOnlyItself) {
  // The viewport covers 100 to 149 each way; the clear and the full-screen rectangle are both held
  // inside it.
  gfx::setViewport(100, 100, 50, 50);
  gfx::setClearColor(10, 20, 30);
  gfx::cls();
  gfx::drawRect(0, 0, 1024, 768);
  gfx::setViewport(0, 0, 1024, 768);
  // Inside the viewport the white rectangle covers the clear colour; at 99 and 150, just outside,
  // the window stays black.
  EXPECT_EQ(pixel(120, 120), rgb(255, 255, 255));
  EXPECT_EQ(pixel(99, 120), rgb(0, 0, 0));
  EXPECT_EQ(pixel(150, 120), rgb(0, 0, 0));
}

TEST_F(Drawing, GrabbedBackBufferDrawsTheSamePixels) {
  gfx::setColor(30, 60, 90);
  gfx::drawRect(0, 0, 16, 16);
  auto grabbed = gfx::grabBackBuffer(0, 0, 16, 16);
  ASSERT_TRUE(grabbed);
  // White keeps the grabbed pixels untinted when drawn back.
  gfx::setColor(255, 255, 255);
  gfx::drawImage(*grabbed, 500, 500);
  EXPECT_EQ(pixel(508, 508), rgb(30, 60, 90));
}

TEST_F(Drawing, TextFromTheEmbeddedFont) {
  files::registerEmbeddedFonts();
  // The embedded font is reachable under this name only after the registration above.
  auto bytes = files::readBytes("incbin::font.ttf");
  ASSERT_TRUE(bytes);
  auto font = gfx::loadFont(*bytes, 32);
  ASSERT_TRUE(font);
  // Three stray bytes are not a font, so loading must fail instead of giving an empty font.
  EXPECT_FALSE(gfx::loadFont({1, 2, 3}, 32));
  gfx::setFont(font);
  EXPECT_GT(gfx::textHeight(), 30);
  EXPECT_GT(gfx::textWidth("Wa"), gfx::textWidth("W"));
  EXPECT_EQ(gfx::textWidth(""), 0);
  gfx::drawText("HHHH", 100, 100);
  int lit = 0;
  int width = 0, height = 0;
  auto picture = gfx::readWindowPicture(width, height);
  // Counts bright pixels in the 40 rows below the text's top across its measured width.
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 100 + static_cast<int>(gfx::textWidth("HHHH")); ++x)
      lit += gfx::red(picture[static_cast<std::size_t>(y) * width + x]) > 200;
  EXPECT_GT(lit, 100);
  // Row 99 is just above where the text starts, so it must stay dark.
  EXPECT_EQ(gfx::red(picture[static_cast<std::size_t>(99) * width + 110]), 0);  // nothing above the line
  gfx::setFont(nullptr);
}

TEST_F(Drawing, PngRoundTripAndBadPictures) {
  TempFolder folder;
  const std::vector<std::uint32_t> pixels = {gfx::rgba(1, 2, 3, 4), gfx::rgba(250, 251, 252, 255)};
  ASSERT_TRUE(gfx::savePng(folder.path("p.png"), 2, 1, pixels));
  int w = 0, h = 0;
  std::vector<std::uint32_t> back;
  ASSERT_TRUE(gfx::decodeImageFile(folder.path("p.png"), w, h, back));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  // Exact equality shows that a colour stored with alpha 4 comes back unchanged rather than
  // premultiplied.
  EXPECT_EQ(back, pixels);

  const std::vector<std::vector<unsigned char>> bad = {
      {}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, {0xFF, 0xD8, 0xFF, 0xE0, 0, 16}, {'G', 'I', 'F'}};
  for (const auto& bytes : bad) EXPECT_FALSE(gfx::loadImageFromMemory(bytes)) << bytes.size();
  EXPECT_FALSE(gfx::loadImage(folder.path("missing.png")));
  // Three pixels do not fill a 2 x 2 picture.
  EXPECT_FALSE(gfx::createImage(2, 2, {1, 2, 3}));
}

TEST_F(Drawing, SmallPicturesFromFilesShareOneBatchAndKeepTheirOwnEdges) {
  TempFolder folder;
  // 4 x 4: red, its right column green.
  std::vector<std::uint32_t> redGreen(16, gfx::rgba(255, 0, 0, 255));
  for (int y = 0; y < 4; ++y) redGreen[static_cast<std::size_t>(y) * 4 + 3] = gfx::rgba(0, 255, 0, 255);
  ASSERT_TRUE(gfx::savePng(folder.path("rg.png"), 4, 4, redGreen));
  ASSERT_TRUE(gfx::savePng(folder.path("blue.png"), 3, 3, std::vector<std::uint32_t>(9, gfx::rgba(0, 0, 255, 255))));
  gfx::ImagePtr rg = gfx::loadImage(folder.path("rg.png")), blue = gfx::loadImage(folder.path("blue.png"));
  ASSERT_TRUE(rg && blue);
  EXPECT_EQ(rg->width(), 4);

  // The first showing puts the pictures on a page, each sending it anew; from then on they
  // share one batch.
  gfx::drawImage(*rg, 10, 10);
  gfx::drawImage(*blue, 20, 10);
  // Reading the window sends the first showing's batches, so the count taken next starts clean.
  pixel(0, 0);  // sends whatever was pending
  const long long before = gfx::drawCalls();
  gfx::drawImage(*rg, 10, 10);
  gfx::drawImage(*blue, 20, 10);
  gfx::drawRect(30, 10, 4, 4);
  gfx::setScale(8, 8);
  gfx::drawImage(*rg, 100, 100);  // 32 x 32, stretched with filtering
  gfx::setScale(1, 1);
  EXPECT_EQ(pixel(11, 11), rgb(255, 0, 0));
  // Two pictures, a rectangle and a scaled picture all went out as one draw call, since they share
  // one page.
  EXPECT_EQ(gfx::drawCalls() - before, 1);
  EXPECT_EQ(pixel(13, 11), rgb(0, 255, 0));
  EXPECT_EQ(pixel(21, 11), rgb(0, 0, 255));
  EXPECT_EQ(pixel(31, 11), rgb(255, 255, 255));
  // Stretched, the picture's edges show its own pixels, not its neighbours on the shared
  // texture nor the transparency around them.
  for (int y : {100, 115, 131}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(nearColour(pixel(100, y), rgb(255, 0, 0), 2));
    EXPECT_TRUE(nearColour(pixel(131, y), rgb(0, 255, 0), 2));
    EXPECT_EQ(pixel(132, y), rgb(0, 0, 0));
  }
  EXPECT_TRUE(nearColour(pixel(110, 131), rgb(255, 0, 0), 2));
  EXPECT_EQ(pixel(110, 132), rgb(0, 0, 0));
}

// Each batch, clear and flip is one timed driver call while timing is on, and none is timed
// otherwise; the time they take lies within the drawing thread's own.
TEST_F(Drawing, DriverCallsAreTimedOnlyWhileAsked) {
  auto drawFrame = [] {
    gfx::cls();
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::drawRect(0, 0, 1024, 768);
    // The change of blend mode splits the frame into two batches.
    gfx::setBlend(gfx::BLEND_LIGHT);  // a second batch
    gfx::drawRect(0, 0, 1024, 768);
    gfx::flip();
  };
  // CPU time used by this thread alone, in nanoseconds.
  auto threadNanos = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
  };
  // The first frame may send the shapes' texture, so it is left out of the counts.
  drawFrame();  // whatever the shapes' texture still had to send is sent
  const gfx::DrawStats before = gfx::drawStats();
  drawFrame();
  const gfx::DrawStats untimed = gfx::drawStats();
  // Two batches mean two draw calls, and with timing off neither the count of timed calls nor the
  // time changes.
  EXPECT_EQ(untimed.drawCalls - before.drawCalls, 2);
  EXPECT_EQ(untimed.driverCallsTimed, before.driverCallsTimed);
  EXPECT_EQ(untimed.driverNanos, before.driverNanos);

  gfx::setTimingDriverCalls(true);
  const long long threadBefore = threadNanos();
  drawFrame();
  const long long threadSpent = threadNanos() - threadBefore;
  gfx::setTimingDriverCalls(false);
  const gfx::DrawStats timed = gfx::drawStats();
  EXPECT_EQ(timed.drawCalls - untimed.drawCalls, 2);
  // Timing is switched on and off around exactly one frame, so the counters grow by that frame's
  // calls only.
  EXPECT_EQ(timed.driverCallsTimed - untimed.driverCallsTimed, 4);  // two batches, the clear, the flip
  EXPECT_GT(timed.driverNanos - untimed.driverNanos, 0);
  EXPECT_LE(timed.driverNanos - untimed.driverNanos, threadSpent);

  drawFrame();
  // After timing is switched off, another frame adds no timed calls.
  EXPECT_EQ(gfx::drawStats().driverCallsTimed, timed.driverCallsTimed);
}

TEST(FlipTimer, SixtyFramesTakeOneSecondAndALateTimerCatchesUp) {
  gfx::FlipTimer timer;
  int now = 1000, waited = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const int wait = timer.wait(now);
    // 1000 ms / 60 is 16.67, so each wait is 16 or 17 ms.
    EXPECT_TRUE(wait == 16 || wait == 17) << frame;
    waited += wait;
    now += wait;
  }
  // The waits sum to exactly 1000 ms, so rounding is carried from frame to frame instead of always
  // 16 (960) or 17 (1020).
  EXPECT_EQ(waited, 1000);
  // Called 500 ms later than its schedule, the timer does not sleep.
  EXPECT_EQ(timer.wait(now + 500), 0);   // fell behind: no sleep...
  EXPECT_EQ(timer.wait(now + 500), 17);  // ...and the next frame is paced from the clock again
}

}  // namespace
