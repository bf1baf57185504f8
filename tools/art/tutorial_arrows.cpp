// The tutorial's pointers: a fat honey arrow drawn pointing down (its tip at the bottom),
// mid-handled and turned by the game; the second is a teal twin.

#include "generator.h"
#include "style.h"

namespace art {

namespace {

constexpr int kWidth = 56, kHeight = 72;

void arrowPath(cairo_t* cr) {
  const double cx = kWidth / 2.0;
  cairo_move_to(cr, cx - 10, 5);
  cairo_line_to(cr, cx + 10, 5);
  cairo_line_to(cr, cx + 10, 36);
  cairo_line_to(cr, cx + 23, 36);
  cairo_line_to(cr, cx, kHeight - 5);
  cairo_line_to(cr, cx - 23, 36);
  cairo_line_to(cr, cx - 10, 36);
  cairo_close_path(cr);
}

void drawArrow(Canvas& c, const Rgb& top, const Rgb& bottom) {
  cairo_t* cr = c.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  dropShadow(cr, [&] { arrowPath(cr); }, 0.45);
  arrowPath(cr);
  setVerticalGradient(cr, 5, kHeight - 5, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // Gloss down the shaft's lit left side.
  cairo_move_to(cr, kWidth / 2.0 - 5, 10);
  cairo_line_to(cr, kWidth / 2.0 - 5, 34);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {1, 1, 1}, 0.55);
  cairo_stroke(cr);
}

}  // namespace

void generateTutorialArrows(Context& ctx) {
  Canvas honey(kWidth, kHeight);
  drawArrow(honey, style::kHoneyLight, style::kHoney);
  ctx.out.png(honey, "gfx/gui/tutorial/arrow.png");
  Canvas teal(kWidth, kHeight);
  drawArrow(teal, lighten(style::kTeal, 0.4), style::kTeal);
  ctx.out.png(teal, "gfx/gui/tutorial/arrow2.png");
}

}  // namespace art
