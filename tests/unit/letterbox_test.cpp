/*
 * Checks the letterbox code. letterboxGeometry scales a 1024x768 picture to fit the window and
 * centres it, chooseAndOpenMode picks the mode to ask for and falls back when an open fails, and
 * letterboxMouseX/Y map mouse positions using the shared offsetX and offsetY. Tests that set the
 * globals reset them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/letterbox.h"
#include "platform/input.h"

namespace {

TEST(Letterbox, GeometryFitsThePictureAndCentresIt) {
  struct Case {
    int gw, gh;
    float scale, virtualWidth, virtualHeight, offsetX, offsetY;
  };
  // For example, at 1280x1024 the scale is min(1280/1024, 1024/768) = 1.25, giving a virtual size
  // of 1024 x 819.2 and offsetY = (819.2 - 768) / 2 = 25.6. At 1920x1080 the scale is 1080/768 =
  // 1.40625, giving a virtual width of 1365.33 and offsetX = 170.67, both in virtual units.
  const Case cases[] = {
      {1280, 1024, 1.25f, 1024, 819.2f, 0, 25.6f},             // window taller than 4:3: borders above and below
      {1920, 1080, 1.40625f, 1365.333f, 768, 170.667f, 0},     // wide full screen: borders left and right
      {1024, 768, 1, 1024, 768, 0, 0},
      {819, 614, 0.7994792f, 1024.417f, 768, 0.2085f, 0},       // the window of a 768-pixel desktop
      {640, 480, 0.625f, 1024, 768, 0, 0},                     // the window of a 600-pixel desktop
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gw) + "x" + std::to_string(c.gh));
    const LetterboxGeometry g = letterboxGeometry(c.gw, c.gh, 1024, 768);
    EXPECT_NEAR(g.scale, c.scale, 1e-4);
    EXPECT_NEAR(g.virtualWidth, c.virtualWidth, 0.01);
    EXPECT_NEAR(g.virtualHeight, c.virtualHeight, 0.01);
    EXPECT_NEAR(g.offsetX, c.offsetX, 0.01);
    EXPECT_NEAR(g.offsetY, c.offsetY, 0.01);
  }
}

// One mode request as the open callback received it. Defaulted == lets whole request lists be
// compared.
struct Request {
  int width, height;
  bool fullScreen;
  bool operator==(const Request&) const = default;
};

TEST(Letterbox, ModeChoiceAndFallbacks) {
  struct Case {
    const char* what;
    int desktopWidth, desktopHeight, fullScreen, wideScreen;
    int overrideWidth, overrideHeight;
    std::vector<Request> failing;
    std::vector<Request> expected;
    bool opened;
  };
  // In a window the request depends on the desktop: 1024x768, or 819x614 on a 768-high desktop, or
  // 640x480 on 800x600, and a failed 1024x768 drops to 819x614. Wide full screen asks for the
  // desktop size, and 4:3 full screen asks for 1024x768 and then 800x600. A failed wide full
  // screen retries the same size once and then reports failure.
  const Case cases[] = {
      {"tall desktop window", 1920, 1080, 0, 0, 0, 0, {}, {{1024, 768, false}}, true},
      {"768 desktop window", 1366, 768, 0, 1, 0, 0, {}, {{819, 614, false}}, true},
      {"600 desktop window", 800, 600, 0, 0, 0, 0, {}, {{640, 480, false}}, true},
      {"tall desktop, 1024x768 fails", 1920, 1080, 0, 0, 0, 0, {{1024, 768, false}},
       {{1024, 768, false}, {819, 614, false}}, true},
      {"wide full screen", 1920, 1080, 1, 1, 0, 0, {}, {{1920, 1080, true}}, true},
      {"4:3 full screen", 1920, 1080, 1, 0, 0, 0, {}, {{1024, 768, true}}, true},
      {"4:3 full screen fails", 1920, 1080, 1, 0, 0, 0, {{1024, 768, true}}, {{1024, 768, true}, {800, 600, true}}, true},
      {"wide full screen fails twice", 1920, 1080, 1, 1, 0, 0, {{1920, 1080, true}},
       {{1920, 1080, true}, {1920, 1080, true}}, false},
      {"window size chosen by the run", 1024, 768, 0, 1, 1280, 720, {}, {{1280, 720, false}}, true},
      {"full screen ignores the window size", 1024, 768, 1, 1, 1280, 720, {}, {{1024, 768, true}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These globals force the window size; full screen ignores them. They are zeroed after the
    // loop so other tests see no override.
    windowSizeOverrideWidth = c.overrideWidth;
    windowSizeOverrideHeight = c.overrideHeight;
    std::vector<Request> asked;
    const bool opened = chooseAndOpenMode(1024, 768, c.fullScreen, c.wideScreen, c.desktopWidth, c.desktopHeight,
                                          [&](int w, int h, bool fs, int hz) {
                                            EXPECT_EQ(hz, 60);
                                            asked.push_back({w, h, fs});
                                            for (const Request& f : c.failing)
                                              if (f == Request{w, h, fs}) return false;
                                            return true;
                                          });
    EXPECT_EQ(asked, c.expected);
    EXPECT_EQ(opened, c.opened);
  }
  windowSizeOverrideWidth = windowSizeOverrideHeight = 0;
}

TEST(Letterbox, MouseOverTheBordersIsOutsideThePicture) {
  // With offsetX 170.5, the picture x is the mouse x minus the offset. 100 gives -70.5, left of
  // the picture, and 1300 gives 1129.5, past its 1024 width. offsetY is 0, so y passes through
  // unchanged.
  offsetX = 170.5f;
  offsetY = 0;
  const struct {
    float virtualX;
    float logicalX;
  } cases[] = {{100, -70.5f}, {170.5f, 0}, {1300, 1129.5f}};
  for (const auto& c : cases) {
    input::injectMouseMove(c.virtualX, 300);
    input::poll();
    EXPECT_FLOAT_EQ(letterboxMouseX(), c.logicalX);
    EXPECT_FLOAT_EQ(letterboxMouseY(), 300);
  }
  offsetX = 0;
}

}  // namespace
