// The two grid frames. Each is drawn once as a whole frame around a tiny 8 x 8 rectangle and
// then cut into pieces, so corners and stretched edges always join.
//
// Handles (content/STYLE.md): every piece lies OUTSIDE the rectangle it frames. The piece's
// handle is the point that touches the rectangle: top-left corner piece at its bottom-right,
// top edge at its bottom-left, top-right corner at its bottom-left, left edge at its top-right,
// right edge, bottom edge, bottom-right corner and the centre at their top-left, bottom-left
// corner at its top-right. Ornaments are mid-handled.

#include <cmath>
#include <string>

#include "generator.h"
#include "style.h"

namespace art {

namespace {

constexpr int kInner = 8;  // size of the rectangle the whole frame is drawn around

void slice(Context& ctx, const Canvas& whole, int x, int y, int w, int h, const std::string& path) {
  Canvas piece(w, h);
  cairo_set_source_surface(piece.cr(), whole.surface(), -x, -y);
  cairo_paint(piece.cr());
  ctx.out.png(piece, path);
}

// Path of the rectangle (o, o, kInner, kInner) grown by t on every side, corners rounded by t.
void grown(cairo_t* cr, double o, double t, double extraRadius = 0) {
  roundedRect(cr, o - t, o - t, kInner + 2 * t, kInner + 2 * t, t + extraRadius);
}

// Band between two grown outlines, filled with the current source.
void band(cairo_t* cr, double o, double t0, double t1) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  grown(cr, o, t1);
  if (t0 > 0)
    grown(cr, o, t0);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Picross frame: drawn under the grid around a rectangle 11 px inside the grid's edge, at half
// alpha. The inner 11 px and the centre are a dark translucent backdrop (where broken tiles
// leave holes); the honey rim shows just outside the grid.
void picrossFrame(Context& ctx) {
  constexpr int B = 24;  // piece thickness
  Canvas whole(2 * B + kInner, 2 * B + kInner);
  cairo_t* cr = whole.cr();
  const Rgb backdrop = rgb8(58, 34, 46);
  setColour(cr, backdrop, 0.9);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  band(cr, B, 0, 11);
  cairo_rectangle(cr, B, B, kInner, kInner);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  setColour(cr, style::kInk, 0.35);
  band(cr, B, 21.5, 23.5);  // soft outer shadow
  setColour(cr, style::kInk);
  band(cr, B, 11, 21.5);
  setColour(cr, style::kHoney);
  band(cr, B, 12.2, 20.3);
  setColour(cr, style::kHoneyLight, 0.9);
  band(cr, B, 14.5, 16.5);
  setColour(cr, style::kHoneyDark, 0.7);
  band(cr, B, 18.5, 20.3);

  const std::string dir = "gfx/gui/game/frame/okno_";
  const int e = B + kInner;
  slice(ctx, whole, 0, 0, B, B, dir + "lg.png");
  slice(ctx, whole, B, 0, kInner, B, dir + "g.png");
  slice(ctx, whole, e, 0, B, B, dir + "pg.png");
  slice(ctx, whole, 0, B, B, kInner, dir + "l.png");
  slice(ctx, whole, B, B, kInner, kInner, dir + "s.png");
  slice(ctx, whole, e, B, B, kInner, dir + "p.png");
  slice(ctx, whole, 0, e, B, B, dir + "ld.png");
  slice(ctx, whole, B, e, kInner, B, dir + "d.png");
  slice(ctx, whole, e, e, B, B, dir + "pd.png");
}

void gem(cairo_t* cr, double cx, double cy, double r, const Rgb& colour) {
  cairo_arc(cr, cx, cy, r + 1.5, 0, 2 * M_PI);
  setColour(cr, style::kInk);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setVerticalGradient(cr, cy - r, cy + r, style::kHoneyLight, style::kHoneyDark);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
  setVerticalGradient(cr, cy - r, cy + r, lighten(colour, 0.45), darken(colour, 0.3));
  cairo_fill_preserve(cr);
  setColour(cr, style::kInk, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx - r * 0.22, cy - r * 0.25, r * 0.2, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

// Fill frame: drawn over the play area right around the grid's outer edge.
void fillFrame(Context& ctx) {
  constexpr int B = 16;  // rim thickness (edge pieces)
  constexpr int C = 28;  // corner pieces carry a gem and are larger
  Canvas whole(2 * C + kInner, 2 * C + kInner);
  cairo_t* cr = whole.cr();
  setColour(cr, style::kInk, 0.3);
  band(cr, C, B - 2.5, B);
  setColour(cr, style::kInk);
  band(cr, C, 0, B - 2.5);
  setColour(cr, style::kHoney);
  band(cr, C, 1.5, B - 4);
  setColour(cr, style::kHoneyLight, 0.9);
  band(cr, C, 3, 5.5);
  setColour(cr, style::kHoneyDark, 0.75);
  band(cr, C, B - 7, B - 4);
  for (double gx : {C - 9.0, C + kInner + 9.0})
    for (double gy : {C - 9.0, C + kInner + 9.0}) gem(cr, gx, gy, 9, style::kRose);

  const std::string dir = "gfx/gui/game/frame_";
  const int e = C + kInner;
  slice(ctx, whole, 0, 0, C, C, dir + "LU.png");
  slice(ctx, whole, e, 0, C, C, dir + "RU.png");
  slice(ctx, whole, 0, e, C, C, dir + "LD.png");
  slice(ctx, whole, e, e, C, C, dir + "RD.png");
  slice(ctx, whole, C, C - B, kInner, B, dir + "U.png");
  slice(ctx, whole, C, e, kInner, B, dir + "D.png");
  slice(ctx, whole, C - B, C, B, kInner, dir + "L.png");
  slice(ctx, whole, e, C, B, kInner, dir + "R.png");
}

// A clasp: a gem in a honey setting with two scrolls, horizontal or turned for the sides.
void drawOrnament(Canvas& c, bool vertical) {
  cairo_t* cr = c.cr();
  if (vertical) {
    cairo_translate(cr, c.width(), 0);
    cairo_rotate(cr, M_PI / 2);
  }
  const double w = vertical ? c.height() : c.width(), h = vertical ? c.width() : c.height();
  const double cx = w / 2, cy = h / 2;
  auto scroll = [&](double dir) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + dir * 6, cy - 5);
    cairo_curve_to(cr, cx + dir * 16, cy - 12, cx + dir * 26, cy - 6, cx + dir * (w / 2 - 3), cy);
    cairo_curve_to(cr, cx + dir * 26, cy + 6, cx + dir * 16, cy + 12, cx + dir * 6, cy + 5);
    cairo_close_path(cr);
  };
  for (double dir : {-1.0, 1.0}) {
    dropShadow(cr, [&] { scroll(dir); }, 0.4);
    scroll(dir);
    setVerticalGradient(cr, cy - 10, cy + 10, style::kHoneyLight, style::kHoneyDark);
    cairo_fill_preserve(cr);
    setColour(cr, style::kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  gem(cr, cx, cy, h / 2 - 2.5, style::kTeal);
}

}  // namespace

void generateFrames(Context& ctx) {
  picrossFrame(ctx);
  fillFrame(ctx);
  for (const char* side : {"u", "d", "l", "r"}) {
    const bool vertical = side[0] == 'l' || side[0] == 'r';
    Canvas c(vertical ? 24 : 60, vertical ? 60 : 24);
    drawOrnament(c, vertical);
    ctx.out.png(c, std::string("gfx/gui/game/frame_ornament_") + side + ".png");
  }
}

}  // namespace art
