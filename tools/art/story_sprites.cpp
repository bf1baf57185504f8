// The story's sprites and overlays: the seven druids (feet on (128, 364)), the four banners,
// the scroll (its seal about (50, 50) into the picture), the floating scroll of the first
// night, the caption panels and the outro's light ray.

#include <cmath>
#include <string>

#include "generator.h"
#include "story_figures.h"
#include "story_scenery.h"
#include "style.h"

namespace art {

namespace {

using namespace story;

constexpr double kDruidFeetX = 128, kDruidFeetY = 364, kDruidHeight = 300;

const DruidLook kDruids[7] = {
    // The eldest, who unrolls the scroll at the end.
    {rgb8(236, 230, 214), style::kHoney, Headwear::Wreath, Carried::Staff, 0.28, rgb8(246, 246, 246), 1.0},
    {rgb8(70, 120, 70), style::kCream, Headwear::Hood, Carried::Lantern, 0.12, rgb8(200, 200, 200), 1.05},
    // The youngest, who takes the empty scroll to wait for the friend.
    {rgb8(90, 140, 200), style::kHoney, Headwear::Bare, Carried::Branch, 0, rgb8(120, 74, 44), 0.9},
    {rgb8(150, 60, 70), style::kHoneyLight, Headwear::PointedHat, Carried::Book, 0.2, rgb8(190, 190, 196), 1.1},
    {rgb8(130, 90, 60), rgb8(140, 200, 110), Headwear::Hood, Carried::Sickle, 0.16, rgb8(200, 110, 60), 1.0},
    {rgb8(110, 80, 150), style::kCream, Headwear::Wreath, Carried::Staff, 0.22, rgb8(214, 214, 224), 1.2},
    {rgb8(50, 130, 130), style::kHoney, Headwear::PointedHat, Carried::Lantern, 0.08, rgb8(90, 60, 40), 0.95},
};

void paintDruids(Context& ctx) {
  for (int i = 0; i < 7; ++i) {
    Canvas c(256, 384);
    druid(c.cr(), kDruidFeetX, kDruidFeetY, kDruidHeight, kDruids[i]);
    ctx.out.png(c, "gfx/story/druids/v" + std::to_string(i + 1) + ".png");
  }
}

void paintFlags(Context& ctx) {
  for (int i = 0; i < 4; ++i) {
    Canvas c(150, 200);
    banner(c.cr(), 75, 6, 120, 186, i);
    ctx.out.png(c, "gfx/story/flag" + std::to_string(i) + ".png");
  }
}

void paintScroll(Context& ctx) {
  Canvas c(200, 156);
  scroll(c.cr(), 6, 6, 180, true);
  ctx.out.png(c, "gfx/story/scroll.png");
}

// The great scroll floating in its own light above the first night's circle.
void paintFloatingScroll(Context& ctx) {
  Canvas c(300, 240);
  cairo_t* cr = c.cr();
  setRadialGlow(cr, 150, 120, 118, rgb8(150, 200, 255), 0.7, 0.1);
  cairo_paint(cr);
  scroll(cr, 70, 60, 160, true);
  ctx.out.png(c, "gfx/story/gobs.png");
}

// Dark bands at the top and the bottom (where the captions stand), clear between them; the
// same along every column, so it looks alike drawn once or as two halves side by side.
void paintPanels(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  const Rgb band = darken(style::kInk, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0, band.r, band.g, band.b, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0.06, band.r, band.g, band.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.72, band.r, band.g, band.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.78, band.r, band.g, band.b, 0.82);
  cairo_pattern_add_color_stop_rgba(p, 1, band.r, band.g, band.b, 0.95);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 598, W, 2);
  setColour(cr, style::kHoney, 0.5);
  cairo_fill(cr);
  ctx.out.png(c, "gfx/story/panele.png");
}

// One soft ray of light hanging from its top middle (49, 1), brightest at the top.
void paintStripe(Context& ctx) {
  Canvas c(98, 720);
  cairo_t* cr = c.cr();
  for (int x = 0; x < 98; ++x) {
    const double d = (x - 49) / 49.0, across = std::exp(-d * d * 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 720);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.86, across);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.92, 0.7, across * 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, 0, 1, 720);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  ctx.out.png(c, "gfx/outro/stripe.png");
}

}  // namespace

void generateStorySprites(Context& ctx) {
  paintDruids(ctx);
  paintFlags(ctx);
  paintScroll(ctx);
  paintFloatingScroll(ctx);
  paintPanels(ctx);
  paintStripe(ctx);
}

}  // namespace art
