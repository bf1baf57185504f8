// While unchanged frames are skipped, a frame that makes the same calls as the last one shown
// is neither drawn nor swapped; a frame that differs, or that cannot be known to look the same,
// is drawn in full.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ambient_clock.h"
#include "platform/flip_timer.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

class UnchangedFrames : public testing::Test {
 protected:
  void SetUp() override {
    drawtest::openCanvas();
    whiteSquare();  // the shapes' page is sent to the driver, which draws its frame at once
    gfx::flip();
    gfx::setSkippingUnchangedFrames(true);
    gfx::flip();  // the frame that was running when skipping began went straight to the driver
  }
  void TearDown() override { gfx::setSkippingUnchangedFrames(false); }

  // Runs one frame of the game's shape (clear, draw, flip) and says whether it was drawn.
  static bool frameDrawn(const std::function<void()>& draw) {
    const long long before = gfx::framesDrawn();
    gfx::cls();
    draw();
    gfx::flip();
    return gfx::framesDrawn() - before == 1;
  }
  static void whiteSquare() {
    gfx::setColor(255, 255, 255);
    gfx::drawRect(600, 500, 40, 40);
  }
  static std::uint32_t pixelAt(int x, int y) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> picture = gfx::readWindowPicture(width, height);
    return picture.at(static_cast<std::size_t>(y) * width + x);
  }
};

TEST_F(UnchangedFrames, TheSameFrameIsDrawnOnceAndEveryFrameIsCounted) {
  const long long shownBefore = gfx::framesShown();
  EXPECT_TRUE(frameDrawn(whiteSquare));
  EXPECT_FALSE(frameDrawn(whiteSquare));
  EXPECT_FALSE(frameDrawn(whiteSquare));
  EXPECT_TRUE(frameDrawn([] {
    gfx::setColor(255, 0, 0);
    gfx::drawRect(600, 500, 40, 40);
  }));
  EXPECT_TRUE(frameDrawn(whiteSquare));
  EXPECT_EQ(gfx::framesShown() - shownBefore, 5);
}

// Each case runs after a frame of the white square was drawn and makes the same calls again,
// but has something happen that the calls alone do not show.
TEST_F(UnchangedFrames, FramesThatMakeTheSameCallsButMayLookOtherwiseAreDrawn) {
  const struct {
    std::string what;
    std::function<void()> before;  // before the frame's calls
    std::function<void()> during;  // after them, before the flip
  } cases[] = {
      {"the window was uncovered",
       [] {
         SDL_Event exposed{};
         exposed.type = SDL_WINDOWEVENT;
         exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
         SDL_PushEvent(&exposed);
         input::poll();
       },
       {}},
      {"its pixels are read back", {}, [] { EXPECT_EQ(pixelAt(610, 510), gfx::rgba(255, 255, 255)); }},
      // As at a change of screen: the shapes' page is made again, maybe under the same name.
      {"the pictures were let go", [] { gfx::releaseDecodedPictures(); }, {}},
      // Both frames end on a quarter of the screen, but only the first started on all of it:
      // the second one's square lies outside its view.
      {"it starts from another view",
       [] {
         EXPECT_TRUE(frameDrawn([] {
           whiteSquare();
           gfx::setViewport(0, 0, 512, 384);
         }));
       },
       [] { gfx::setViewport(0, 0, 512, 384); }},
      {"skipping was turned off", [] { gfx::setSkippingUnchangedFrames(false); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gfx::setSkippingUnchangedFrames(true);
    gfx::setViewport(0, 0, 1024, 768);
    frameDrawn(whiteSquare);  // a view change in it makes it differ from the next
    frameDrawn(whiteSquare);
    ASSERT_FALSE(frameDrawn(whiteSquare));
    if (c.before) c.before();
    EXPECT_TRUE(frameDrawn([&c] {
      whiteSquare();
      if (c.during) c.during();
    }));
  }
}

TEST(AmbientClock, StepsTenTimesASecondGatheringTheTimeBetween) {
  sys::setFixedStep(false);
  TAmbientClock clock;
  const struct {
    float frameDelta, step;
  } frames[] = {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 6}, {1, 0}, {4, 0}, {2, 7}, {9, 9}};
  for (const auto& frame : frames) EXPECT_FLOAT_EQ(clock.advance(frame.frameDelta), frame.step);

  sys::setFixedStep(true);  // scripts see it move every frame
  EXPECT_FLOAT_EQ(clock.advance(1), 1);
  sys::setFixedStep(false);
}

TEST(FlipTimer, AfterARestartTheNextFrameIsPacedFromTheClock) {
  gfx::FlipTimer timer;
  EXPECT_EQ(timer.wait(1000), 17);
  timer.restart();                   // woken by input at 1005...
  EXPECT_EQ(timer.wait(1005), 17);   // ...the next frame comes a frame after it, not at 1034
  EXPECT_EQ(timer.wait(1022), 17);
}

}  // namespace
