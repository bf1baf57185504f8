// A hint slot drawn into a real (offscreen) window and read back: the used icon, the charge
// rising over it from below, the flash and the hover glow.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx.h"
#include "puzzle/hint.h"
#include "resources/img.h"
#include "tests/unit/offscreen_canvas.h"

namespace {

// The icons are 40 px square, so the probes 15 px above and below the centre both land inside the
// drawn icon.
constexpr int kSide = 40;
constexpr float kX = 200, kY = 300;  // the slot's centre

// Builds a one-colour kSide square image and puts its handle at the middle, so drawing at the
// slot's centre covers kSide / 2 on each side.
TImgPtr solidIcon(int r, int g, int b) {
  const std::vector<std::uint32_t> pixels(kSide * kSide, gfx::rgba(r, g, b));
  auto img = std::make_shared<TImg>();
  img->image = gfx::createImage(kSide, kSide, pixels);
  img->w = img->h = kSide;
  midHandleImg(*img);
  return img;
}

class HintDrawing : public testing::Test {
 protected:
  void SetUp() override {
    drawtest::openCanvas();
    THint::images = {solidIcon(100, 0, 0), solidIcon(0, 0, 100)};  // available red, used blue
  }
  // THint::images is static, so it is emptied to keep these icons out of later tests.
  void TearDown() override { THint::images = {}; }
  // Reads the whole logical picture back and picks the pixel in column kX, row kY + dy, from the
  // row-major buffer of width w.
  std::uint32_t pixelAt(int dy) {
    int w = 0, h = 0;
    const auto picture = gfx::readLogicalPicture(w, h);
    return picture[static_cast<std::size_t>(kY + dy) * w + static_cast<std::size_t>(kX)];
  }
};

TEST_F(HintDrawing, SlotShowsItsStateChargeFlashAndGlow) {
  struct Case {
    const char* name;
    int t;
    float myLoad, a;
    bool hovered;
    int topRed, topBlue;        // 15 px above the centre
    int bottomRed, bottomBlue;  // 15 px below it
  };
  // A half charge fills the icon from below, so the lower probe shows the available colour and the
  // upper one the used colour. Hovering an available slot lifts red from 100 to about 130.
  const Case cases[] = {
      {"available", 0, 0, 0, false, 100, 0, 100, 0},
      {"used, no charge", 1, 0, 0, false, 0, 100, 0, 100},
      {"used, half charged: the lower half is full", 1, 0.5f, 0, false, 0, 100, 100, 0},
      {"used, fully charged shows full", 1, 1, 0, false, 100, 0, 100, 0},
      {"just used: the flash covers the empty icon", 1, 0, 1, false, 100, 0, 100, 0},
      {"hovered and available: a light glow", 0, 0, 0, true, 130, 0, 130, 0},
      {"hovered but used: no glow", 1, 0, 0, true, 0, 100, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The canvas, blend mode and alpha are reset for each case, so no earlier drawing or state
    // shows through.
    gfx::cls();
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::setAlpha(1);
    THint slot;
    slot.x = kX;
    slot.y = kY;
    slot.t = c.t;
    slot.myLoad = c.myLoad;
    slot.a = c.a;
    slot.Draw(c.hovered);
    const std::uint32_t top = pixelAt(-15), bottom = pixelAt(15);
    EXPECT_NEAR(gfx::red(top), c.topRed, 2);
    EXPECT_NEAR(gfx::blue(top), c.topBlue, 2);
    EXPECT_NEAR(gfx::red(bottom), c.bottomRed, 2);
    EXPECT_NEAR(gfx::blue(bottom), c.bottomBlue, 2);
  }
}

}  // namespace
