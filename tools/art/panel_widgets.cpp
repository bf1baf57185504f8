// Small pieces that sit on the side panel: the palette swatch frame, the "picked" badge,
// the "colour done" tick and the hint slot flasks (full = available, empty = used).

#include <cmath>
#include <string>
#include <tuple>

#include "generator.h"
#include "style.h"

namespace art {

namespace {

// Frame around a palette swatch: 49 x 49, so the 45-px swatch picture fits inside with the
// palette pitch of 45 (frame width - 4).
void drawSwatchFrame(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double ring = 4.5;
  // With the even-odd rule, the outer and inner rounded rectangles fill only the 4.5-px ring
  // between them, leaving the middle transparent for the swatch beneath.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 9);
  roundedRect(cr, ring, ring, w - 2 * ring, h - 2 * ring, 6);
  setVerticalGradient(cr, 0, h, style::kHoneyLight, style::kHoneyDark);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // The half-pixel offset keeps the 1-px outer outline on whole pixels.
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 9);
  setColour(cr, style::kInk, 0.9);
  cairo_stroke(cr);
  roundedRect(cr, ring - 0.5, ring - 0.5, w - 2 * ring + 1, h - 2 * ring + 1, 6);
  setColour(cr, style::kInk, 0.6);
  cairo_stroke(cr);
  roundedRect(cr, 1.8, 1.8, w - 3.6, h - 3.6, 8);
  setColour(cr, {1, 1, 1}, 0.5);
  cairo_stroke(cr);
}

// Alternates outer and inner radii over 2 * points vertices, starting straight up at -pi/2 and
// stepping pi / points. With 5 points, that gives ten vertices 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The picked colour's badge; drawn with its top-left near the swatch centre (handle 0, 2).
void drawChecked(Canvas& c) {
  cairo_t* cr = c.cr();
  const double d = c.width();
  // For the 22-px badge, the star is centred at (11, 11.5) with an outer radius of 9.5 and an
  // inner radius of 5.
  auto star = [&] { starPath(cr, d / 2, d / 2 + 0.5, d / 2 - 1.5, d / 4 - 0.5, 5); };
  dropShadow(cr, star, 0.5);
  star();
  setVerticalGradient(cr, 0, d, style::kHoneyLight, style::kHoney);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // A white dot just up and left of centre, with radius d / 9, acts as a highlight.
  cairo_arc(cr, d / 2 - 1.5, d / 2 - 1.5, d / 9, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.85);
  cairo_fill(cr);
}

// The points are fractions of the side, so on the 34-px canvas the tick runs from (7.5, 17.7) to
// (14.3, 24.5) to (27.2, 8.8).
void tickPath(cairo_t* cr, double d) {
  cairo_move_to(cr, d * 0.22, d * 0.52);
  cairo_line_to(cr, d * 0.42, d * 0.72);
  cairo_line_to(cr, d * 0.80, d * 0.26);
}

void drawTick(Canvas& c) {
  cairo_t* cr = c.cr();
  const double d = c.width();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Strokes go widest first, each narrower one over the last: an ink outline, then the teal body,
  // then a light streak. Reversing the order would hide the thinner strokes.
  const struct {
    double width;
    Rgb colour;
    double alpha;
  } passes[] = {{d * 0.26, style::kInk, 0.9}, {d * 0.17, style::kTeal, 1}, {d * 0.06, lighten(style::kTeal, 0.6), 0.9}};
  for (const auto& p : passes) {
    tickPath(cr, d);
    cairo_set_line_width(cr, p.width);
    setColour(cr, p.colour, p.alpha);
    cairo_stroke(cr);
  }
}

void flaskPath(cairo_t* cr, double d) {
  const double cx = d / 2, cy = d * 0.6, r = d * 0.36;
  const double neckHalf = d * 0.12, neckTop = d * 0.15;
  // join is the angle from the circle's top to where a side of the neck meets it. For d 48, r is
  // 17.28 and neckHalf is 5.76, so join is about 0.34 rad and the neck ends near y 12.5.
  const double join = std::asin(neckHalf / r);
  cairo_move_to(cr, cx - neckHalf, neckTop);
  cairo_line_to(cr, cx - neckHalf, cy - r * std::cos(join));
  // Going counter-clockwise from -pi/2 - join to -2.5pi + join sweeps 2pi - 2 * join around the
  // bottom and ends at the right side of the neck.
  cairo_arc_negative(cr, cx, cy, r, -M_PI / 2 - join, -M_PI * 2.5 + join);
  cairo_line_to(cr, cx + neckHalf, neckTop);
  cairo_close_path(cr);
}

// One hint slot. Used and available slots share the outline so the charging overlay (the lower
// part of the full flask over the empty one) reads as liquid rising.
void drawFlask(Canvas& c, bool full) {
  cairo_t* cr = c.cr();
  const double d = c.width();
  const Rgb potion = rgb8(214, 70, 200);
  dropShadow(cr, [&] { flaskPath(cr, d); }, 0.45);
  flaskPath(cr, d);
  setColour(cr, rgb8(210, 226, 240), full ? 0.35 : 0.25);
  cairo_fill(cr);
  if (full) {
    // The clip keeps the liquid, glow and bubbles inside the flask, and restore drops it before
    // the outline is drawn.
    cairo_save(cr);
    flaskPath(cr, d);
    cairo_clip(cr);
    // For d 48, the liquid starts at y 17.28, below the bulb's top at 11.52, so the neck and the
    // top of the bulb stay empty.
    const double level = d * 0.36;
    cairo_rectangle(cr, 0, level, d, d);
    setVerticalGradient(cr, level, d * 0.95, lighten(potion, 0.35), darken(potion, 0.25));
    cairo_fill(cr);
    setRadialGlow(cr, d * 0.5, d * 0.66, d * 0.3, rgb8(255, 220, 255), 0.7);
    cairo_paint(cr);
    for (auto [bx, by, br] : {std::tuple{0.40, 0.70, 0.05}, {0.58, 0.58, 0.035}, {0.52, 0.80, 0.03}}) {
      cairo_arc(cr, d * bx, d * by, d * br, 0, 2 * M_PI);
      setColour(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  flaskPath(cr, d);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, style::kInk, full ? 1 : 0.75);
  cairo_stroke(cr);
  // Glass highlight on the lit side.
  cairo_arc(cr, d / 2, d * 0.6, d * 0.27, M_PI * 1.05, M_PI * 1.4);
  cairo_set_line_width(cr, d * 0.05);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {1, 1, 1}, 0.8);
  cairo_stroke(cr);
  // Cork.
  roundedRect(cr, d / 2 - d * 0.16, d * 0.03, d * 0.32, d * 0.15, 2);
  setVerticalGradient(cr, d * 0.03, d * 0.18, style::kWoodLight, style::kWoodDark, full ? 1 : 0.7);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, style::kInk, full ? 1 : 0.7);
  cairo_stroke(cr);
}

}  // namespace

void generatePanelWidgets(Context& ctx) {
  Canvas frame(49, 49);
  drawSwatchFrame(frame);
  ctx.out.png(frame, "gfx/gui/game/tileFrame.png");

  Canvas checked(22, 22);
  drawChecked(checked);
  ctx.out.png(checked, "gfx/gui/game/checked.png");

  Canvas tick(34, 34);
  drawTick(tick);
  ctx.out.png(tick, "gfx/gui/game/tick.png");

  // used 0 draws the full flask into hint_0.png, and used 1 draws the empty one into hint_1.png.
  for (int used = 0; used < 2; ++used) {
    Canvas flask(48, 48);
    drawFlask(flask, used == 0);
    ctx.out.png(flask, "gfx/gui/game/hint_" + std::to_string(used) + ".png");
  }
}

}  // namespace art
