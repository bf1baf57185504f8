// The quest map's smaller pictures: the frame strips, the compass, the ship, the two flags, the
// stage markers with their themed emblems and the map's buttons.

#include <cmath>
#include <string>

#include "generator.h"
#include "widgets.h"
#include "map_features.h"
#include "map_pictures.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

using map::Pt;
using map::ink;

// A strip of carved honey wood; `across` runs from the outer edge (0) to the inner edge (1).
void paintFrameStrip(Canvas& c, bool vertical, bool innerAtEnd) {
  cairo_t* cr = c.cr();
  // len is the strip's long side and thick its short side; for the top strip these are 979 and 20.
  const double len = vertical ? c.height() : c.width(), thick = vertical ? c.width() : c.height();
  // Stop 0 (dark, outer) sits at the outer edge: a vertical strip with innerAtEnd runs dark at x =
  // 0 to light at x = thick, and without it the gradient is reversed. Horizontal strips ignore
  // innerAtEnd and run dark at the top to light at the bottom.
  cairo_pattern_t* g = vertical ? cairo_pattern_create_linear(innerAtEnd ? 0 : thick, 0, innerAtEnd ? thick : 0, 0)
                                : cairo_pattern_create_linear(0, 0, 0, thick);
  const Rgb outer = style::kWoodDark, mid = style::kWood, inner = style::kWoodLight;
  cairo_pattern_add_color_stop_rgb(g, 0, outer.r, outer.g, outer.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, inner.r, inner.g, inner.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // A fixed seed per strip (11 left, 12 right, 13 top) makes the grain the same on every run.
  Rng rng(vertical ? (innerAtEnd ? 11 : 12) : 13);
  for (int i = 0; i < 40; ++i) {
    // Each grain line starts anywhere along the strip, runs 40 to 200 px and may run past the end.
    // It sits between 2 px and thick - 5 across, so 2 to 15 for a 20 px strip.
    const double a = rng.uniform(0, len), b = a + rng.uniform(40, 200), t = rng.uniform(2, thick - 5);
    if (vertical) {
      cairo_move_to(cr, t, a);
      // The two control points sit 1.5 px either side of the line, bending it into a slight S.
      cairo_curve_to(cr, t + 1.5, a + (b - a) / 3, t - 1.5, a + 2 * (b - a) / 3, t, b);
    } else {
      cairo_move_to(cr, a, t);
      cairo_curve_to(cr, a + (b - a) / 3, t + 1.5, a + 2 * (b - a) / 3, t - 1.5, b, t);
    }
    cairo_set_line_width(cr, rng.uniform(0.6, 1.4));
    // About half the streaks are dark and half light, each at 35% opacity.
    setColour(cr, rng.uniform(0, 1) < 0.5 ? style::kWoodDark : style::kWoodLight, 0.35);
    cairo_stroke(cr);
  }
  // Honey bead along the inner edge, with an ink line where the map begins.
  const double bead = 5;
  if (vertical) {
    // The 5 px bead sits one pixel in from the inner edge; for the 20 px left strip it covers x =
    // 14 to 19 and the ink line takes x = 19.
    const double x = innerAtEnd ? thick - bead - 1 : 1;
    cairo_rectangle(cr, x, 0, bead, len);
    cairo_pattern_t* h = cairo_pattern_create_linear(x, 0, x + bead, 0);
    cairo_pattern_add_color_stop_rgb(h, 0, style::kHoneyLight.r, style::kHoneyLight.g, style::kHoneyLight.b);
    cairo_pattern_add_color_stop_rgb(h, 1, style::kHoneyDark.r, style::kHoneyDark.g, style::kHoneyDark.b);
    cairo_set_source(cr, h);
    cairo_fill(cr);
    cairo_pattern_destroy(h);
    // This ink rectangle is only added to the path here; the shared fill below paints it, and the
    // same holds for the horizontal branch.
    cairo_rectangle(cr, innerAtEnd ? thick - 1 : 0, 0, 1, len);
  } else {
    cairo_rectangle(cr, 0, thick - bead - 1, len, bead);
    setVerticalGradient(cr, thick - bead - 1, thick - 1, style::kHoneyLight, style::kHoneyDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, thick - 1, len, 1);
  }
  setColour(cr, style::kInk);
  cairo_fill(cr);
  // Brass studs.
  for (double p = 48; p < len - 10; p += 96) {
    // Every stud sits 38% of the thickness in from the outer edge. The right strip's outer edge is
    // at x = thick, hence 0.62, and this keeps the studs clear of the bead.
    const double cx = vertical ? (innerAtEnd ? thick * 0.38 : thick * 0.62) : p, cy = vertical ? p : thick * 0.38;
    cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
    setRadialGlow(cr, cx - 1, cy - 1, 4, style::kHoneyLight, 1, 0.3);
    cairo_fill_preserve(cr);
    ink(cr, 0.8, 0.8);
    cairo_stroke(cr);
  }
}

void paintCompass(Canvas& c, const TypeFace& face) {
  cairo_t* cr = c.cr();
  // The 6 px margin leaves room for the drop shadow; on the 96 px canvas r is 42.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 6;
  // The shadow is drawn first from the same circle so the face covers it.
  dropShadow(cr, [&] { cairo_arc(cr, cx, cy, r, 0, 2 * M_PI); }, 0.4, 2);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The glow's centre is up and to the left, matching the top-left light.
  setRadialGlow(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, style::kCream, 1, 0.3);
  cairo_fill_preserve(cr);
  ink(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
  cairo_set_line_width(cr, 3);
  setColour(cr, style::kHoney);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 8, 0, 2 * M_PI);
  ink(cr, 0.8, 0.6);
  cairo_stroke(cr);
  // 32 ticks, one every 11.25 degrees. Every fourth tick (i = 0, 4, 8 …, the cardinal and diagonal
  // directions) runs from r - 12 to r - 19, and the rest stop at r - 15.
  for (int i = 0; i < 32; ++i) {
    const double a = i * M_PI / 16;
    const double r0 = r - 12, r1 = i % 4 == 0 ? r - 19 : r - 15;
    cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
    cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
  }
  ink(cr, 0.8, 0.7);
  cairo_stroke(cr);
  // The rose: long points north, east, south and west, short ones between.
  for (int pass = 0; pass < 2; ++pass) {
    const double len = pass == 0 ? r * 0.5 : r * 0.8, waist = pass == 0 ? r * 0.1 : r * 0.14;
    for (int i = 0; i < 4; ++i) {
      // Subtracting pi/2 turns i = 0 to point up, since cairo's y grows downward; pass 0 adds pi/4
      // to land on the diagonals.
      const double a = i * M_PI / 2 + (pass == 0 ? M_PI / 4 : 0) - M_PI / 2;
      // (bx, by) is the spine's direction turned a quarter turn, used to push each half's base out
      // sideways.
      const double ax = std::cos(a), ay = std::sin(a), bx = -ay, by = ax;
      for (int side = 0; side < 2; ++side) {
        const double sgn = side ? 1 : -1;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + ax * len, cy + ay * len);
        // Each half is a triangle from the centre to the tip and back to a base point 0.3 along
        // the spine and one unit across, scaled by 1.6 waist. With r = 42 on pass 1, waist is 5.88
        // and the offset about 9.4 px.
        cairo_line_to(cr, cx + (ax * 0.3 + bx * sgn) * waist * 1.6, cy + (ay * 0.3 + by * sgn) * waist * 1.6);
        cairo_close_path(cr);
        // Side 0 (sgn -1) gets the light colour and side 1 the dark, so every point has a lit and
        // a shaded half.
        const bool lit = side == 0;
        // Only the long north point (pass 1, i = 0) is rose; all other points are honey.
        const Rgb colour = pass == 1 && i == 0 ? (lit ? style::kRose : darken(style::kRose, 0.3))
                                               : (lit ? style::kHoneyLight : style::kHoneyDark);
        setColour(cr, colour);
        cairo_fill_preserve(cr);
        ink(cr, 0.9);
        cairo_stroke(cr);
      }
    }
  }
  cairo_arc(cr, cx, cy, 3.5, 0, 2 * M_PI);
  setColour(cr, style::kCream);
  cairo_fill_preserve(cr);
  ink(cr, 1);
  cairo_stroke(cr);
  face.use(cr, 15);
  // The N is centred at 0.8 r above the centre, where the north point ends (about 33 px up for r =
  // 42), and nudged down 1 px.
  centredTextPath(cr, "N", cx, cy - r * 0.8 + 1);
  setColour(cr, style::kInk);
  cairo_fill(cr);
}

// A little sailing ship heading west (left), with the light from the top left.
void paintShip(Canvas& c) {
  cairo_t* cr = c.cr();
  // The waterline is at 72% of the height: 43.2 on the 60 px canvas, with cx = 32.
  const double cx = c.width() / 2.0, wl = c.height() * 0.72;
  // Wake and foam.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx + 6 + i * 8, wl + 3 + i * 1.5);
    cairo_line_to(cr, cx + 22 + i * 8, wl + 4 + i * 1.5);
  }
  cairo_set_line_width(cr, 1.5);
  setColour(cr, {1, 1, 1}, 0.75);
  cairo_stroke(cr);
  // The hull is a lambda so the same outline serves for both the shadow and the fill.
  auto hull = [&] {
    cairo_move_to(cr, cx - 26, wl - 8);
    cairo_line_to(cr, cx + 22, wl - 10);
    cairo_curve_to(cr, cx + 20, wl - 2, cx + 14, wl + 3, cx + 6, wl + 3);
    cairo_line_to(cr, cx - 14, wl + 3);
    cairo_curve_to(cr, cx - 20, wl + 1, cx - 24, wl - 4, cx - 26, wl - 8);
    cairo_close_path(cr);
  };
  dropShadow(cr, hull, 0.3);
  hull();
  setVerticalGradient(cr, wl - 10, wl + 3, style::kWoodLight, style::kWoodDark);
  cairo_fill_preserve(cr);
  ink(cr, 1.3);
  cairo_stroke(cr);
  // A honey line along the side of the hull, just under the gunwale.
  cairo_move_to(cr, cx - 22, wl - 5);
  cairo_line_to(cr, cx + 20, wl - 6.5);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kHoney);
  cairo_stroke(cr);
  // Mast, sails and pennant.
  cairo_move_to(cr, cx, wl - 9);
  cairo_line_to(cr, cx, wl - 42);
  ink(cr, 2);
  cairo_stroke(cr);
  // The sail's leading edge bows left by `bulge` and its trailing edge runs 14 to 16 px to the
  // right of x0; the gradient goes from white at the top to parchment at the foot.
  auto sail = [&](double x0, double top, double bottom, double bulge) {
    cairo_move_to(cr, x0, top);
    cairo_curve_to(cr, x0 - bulge, top + (bottom - top) * 0.4, x0 - bulge, top + (bottom - top) * 0.7, x0, bottom);
    cairo_line_to(cr, x0 + 16, bottom - 1);
    cairo_curve_to(cr, x0 + 16 - bulge * 0.6, top + (bottom - top) * 0.6, x0 + 15 - bulge * 0.6, top + 4, x0 + 14, top);
    cairo_close_path(cr);
    setVerticalGradient(cr, top, bottom, {1, 1, 1}, style::kParchment);
    cairo_fill_preserve(cr);
    ink(cr, 1.1);
    cairo_stroke(cr);
  };
  // The main sail spans cx - 13 to cx + 9, over the mast.
  sail(cx - 7, wl - 38, wl - 13, 6);
  // A triangular sail ahead of the mast, on the bow (west) side.
  cairo_move_to(cr, cx - 3, wl - 40);
  cairo_line_to(cr, cx - 20, wl - 12);
  cairo_line_to(cr, cx - 4, wl - 12);
  cairo_close_path(cr);
  setVerticalGradient(cr, wl - 40, wl - 12, style::kCream, style::kSand);
  cairo_fill_preserve(cr);
  ink(cr, 1.1);
  cairo_stroke(cr);
  // The pennant at the masthead streams east, away from the heading.
  cairo_move_to(cr, cx, wl - 42);
  cairo_line_to(cr, cx + 10, wl - 39);
  cairo_line_to(cr, cx, wl - 36);
  cairo_close_path(cr);
  setColour(cr, style::kRose);
  cairo_fill_preserve(cr);
  ink(cr, 0.8);
  cairo_stroke(cr);
}

// A pennant on a pole whose foot is the picture's point (6, 103).
void paintFlag(Canvas& c, bool over) {
  cairo_t* cr = c.cr();
  // The canvas is 108 px high, so the foot at y = 103 leaves 5 px below it.
  const double foot = 103, px = 6, top = 8;
  // The hover glow covers the canvas before anything else is drawn, so it shows only behind the
  // pole and cloth.
  if (over) {
    setRadialGlow(cr, px + 18, top + 16, 26, style::kHoneyLight, 0.8, 0.2);
    cairo_paint(cr);
  }
  cairo_move_to(cr, px, foot);
  cairo_line_to(cr, px, top);
  ink(cr, 3.4);
  cairo_stroke(cr);
  // The pole is stroked twice, 3.4 px ink and then 1.8 px wood on top, leaving an ink edge of 0.8
  // px on each side.
  cairo_move_to(cr, px, foot);
  cairo_line_to(cr, px, top);
  cairo_set_line_width(cr, 1.8);
  setColour(cr, style::kWoodLight);
  cairo_stroke(cr);
  auto cloth = [&] {
    cairo_move_to(cr, px + 1, top + 2);
    cairo_curve_to(cr, px + 14, top - 2, px + 24, top + 6, px + 40, top + 4);
    // The free edge steps in to px + 32 between the two outer corners at px + 40, cutting a notch
    // into the fly.
    cairo_line_to(cr, px + 32, top + 15);
    cairo_line_to(cr, px + 40, top + 27);
    cairo_curve_to(cr, px + 24, top + 29, px + 14, top + 21, px + 1, top + 25);
    cairo_close_path(cr);
  };
  dropShadow(cr, cloth, 0.3);
  cloth();
  // The plain flag is rose; under the pointer it turns honey.
  const Rgb hi = over ? lighten(style::kHoney, 0.3) : style::kRose;
  const Rgb lo = over ? style::kHoneyDark : darken(style::kRose, 0.35);
  // The gradient runs diagonally across the cloth's box, lightest at the top left.
  cairo_pattern_t* g = cairo_pattern_create_linear(px, top, px + 40, top + 27);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 1.2);
  cairo_stroke(cr);
  fourPointStarPath(cr, px + 17, top + 13, 2, 6, 0.4);
  setColour(cr, style::kCream);
  cairo_fill(cr);
  // A honey ball caps the pole.
  cairo_arc(cr, px, top - 1, 3, 0, 2 * M_PI);
  setColour(cr, style::kHoney);
  cairo_fill_preserve(cr);
  ink(cr, 0.9);
  cairo_stroke(cr);
}

// The emblem of a stage's theme, drawn inside a marker of radius r around (cx, cy).
void paintEmblem(cairo_t* cr, const std::string& theme, double cx, double cy, double r) {
  // A fixed seed, made anew on each call, makes the mountain and volcano emblems the same on every
  // marker.
  Rng rng(7);
  // Sizes are written for r = 14: a 44 px marker gives ir = 14, so s = 1.
  const double s = r / 14;
  // Themes are matched exactly; an unlisted theme, including an empty one, falls through to the
  // standing stones at the end.
  if (theme == "meadow") {
    map::haystack(cr, cx - 4 * s, cy + 6 * s, 1.4 * s);
    map::house(cr, cx + 5 * s, cy + 6 * s, 0.9 * s, style::kRose);
  } else if (theme == "forest") {
    map::pineTree(cr, cx - 4 * s, cy + 9 * s, 1.1 * s, rgb8(40, 110, 70));
    map::roundTree(cr, cx + 5 * s, cy + 9 * s, 0.95 * s, rgb8(86, 150, 66));
  } else if (theme == "shore") {
    for (int i = 0; i < 2; ++i) {
      // Two wave lines, 6 s apart, each made of four 5 s bumps rising 3 s, so each spans cx - 10 s
      // to cx + 10 s.
      cairo_move_to(cr, cx - 10 * s, cy + (2 + 6 * i) * s);
      for (int k = 0; k < 4; ++k)
        cairo_rel_curve_to(cr, 1.5 * s, -3 * s, 3.5 * s, -3 * s, 5 * s, 0);
      cairo_set_line_width(cr, 2.2 * s);
      setColour(cr, rgb8(40, 140, 190));
      cairo_stroke(cr);
    }
    map::boat(cr, cx, cy - 1 * s, 0.9 * s);
  } else if (theme == "mountains") {
    map::mountain(cr, cx, cy + 9 * s, 22 * s, 18 * s, rgb8(170, 138, 108), 0.3, rng);
  } else if (theme == "volcano") {
    map::volcano(cr, {cx, cy - 5 * s}, 6 * s, 24 * s, cy + 9 * s, rng);
  } else if (theme == "snow") {
    for (int i = 0; i < 3; ++i) {
      // Three strokes through the centre at 0, 60 and 120 degrees make six arms.
      const double a = i * M_PI / 3;
      cairo_move_to(cr, cx - std::cos(a) * 10 * s, cy - std::sin(a) * 10 * s);
      cairo_line_to(cr, cx + std::cos(a) * 10 * s, cy + std::sin(a) * 10 * s);
    }
    cairo_set_line_width(cr, 2.4 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, rgb8(70, 150, 220));
    cairo_stroke(cr);
  } else if (theme == "town") {
    map::house(cr, cx - 5 * s, cy + 8 * s, 0.8 * s, style::kRose);
    map::tower(cr, cx + 5 * s, cy + 9 * s, 0.62 * s, rgb8(110, 130, 200));
  } else if (theme == "sky") {
    map::bird(cr, cx - 3 * s, cy - 2 * s, 1.2 * s);
    map::bird(cr, cx + 6 * s, cy + 5 * s, 0.9 * s);
    map::bird(cr, cx - 6 * s, cy + 7 * s, 0.7 * s);
  } else if (theme == "night") {
    cairo_arc(cr, cx - 2 * s, cy, 8 * s, 0, 2 * M_PI);
    cairo_arc_negative(cr, cx + 2 * s, cy - 3 * s, 7 * s, 2 * M_PI, 0);
    setColour(cr, rgb8(255, 220, 110));
    cairo_fill(cr);
    // The star is filled with the moon colour, since the source set above is still current.
    fourPointStarPath(cr, cx + 6 * s, cy + 5 * s, 1 * s, 4 * s, 0.4);
    cairo_fill(cr);
  } else {
    map::standingStone(cr, cx - 5 * s, cy + 8 * s, 0.9 * s);
    map::standingStone(cr, cx + 5 * s, cy + 8 * s, 0.9 * s);
    // A slab 18 s wide laid across the tops of the two stones.
    cairo_rectangle(cr, cx - 9 * s, cy - 8 * s, 18 * s, 3.5 * s);
    setColour(cr, rgb8(150, 150, 146));
    cairo_fill_preserve(cr);
    ink(cr, 0.9);
    cairo_stroke(cr);
  }
}

// The tint behind each theme's emblem; unlisted themes get the pale green.
Rgb themeGround(const std::string& theme) {
  if (theme == "night") return rgb8(70, 76, 140);
  if (theme == "snow" || theme == "sky") return rgb8(214, 232, 248);
  if (theme == "volcano") return rgb8(250, 196, 150);
  if (theme == "shore") return rgb8(200, 236, 240);
  return rgb8(226, 240, 190);
}

}  // namespace

void paintStageMarker(Canvas& c, const std::string& theme) {
  cairo_t* cr = c.cr();
  // For a 44 px marker r = 18, which leaves 4 px for the shadow.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 4;
  dropShadow(cr, [&] { cairo_arc(cr, cx, cy, r, 0, 2 * M_PI); }, 0.45, 1.5);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setVerticalGradient(cr, cy - r, cy + r, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  ink(cr, 1.5);
  cairo_stroke(cr);
  const double ir = r - 4;
  cairo_arc(cr, cx, cy, ir, 0, 2 * M_PI);
  const Rgb ground = themeGround(theme);
  // A glow of the lightened tint is filled first, then the tint at 60% over it on the same
  // preserved path, so the lit patch shows through at the upper left.
  setRadialGlow(cr, cx - ir * 0.3, cy - ir * 0.4, ir * 1.6, lighten(ground, 0.4), 1, 0.1);
  cairo_fill_preserve(cr);
  setColour(cr, ground, 0.6);
  cairo_fill_preserve(cr);
  ink(cr, 1, 0.8);
  cairo_stroke(cr);
  // The clip, one pixel inside the inner disc, cuts off any emblem part that reaches past the
  // disc; restore removes it before the gloss.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, ir - 1, 0, 2 * M_PI);
  cairo_clip(cr);
  paintEmblem(cr, theme, cx, cy, ir);
  cairo_restore(cr);
  // With a corner radius of ir over a 2 ir square, the gloss covers a circle the size of the inner
  // disc.
  glossOverRect(cr, cx - ir, cy - ir, ir * 2, ir * 2, ir, 0.35);
}

void paintStageMarkerOver(Canvas& c) {
  cairo_t* cr = c.cr();
  // Same geometry as paintStageMarker, so this overlay lines up on any marker drawn at 44 px.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 4;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, 3);
  setColour(cr, style::kCream);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  setColour(cr, {1, 1, 0.9}, 0.18);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Four sparkles sit on the rim at the diagonals: -45, 45, 135 and 225 degrees.
    const double a = i * M_PI / 2 - M_PI / 4;
    fourPointStarPath(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 1.2, 5, 0.4);
  }
  setColour(cr, {1, 1, 0.85});
  cairo_fill(cr);
}

void paintLabelButton(Canvas& c, const TypeFace& face, const std::string& label, bool over) {
  drawPill(c, over);
  // The title gets 0.46 of the height, 23.92 for a 52 px button.
  drawTitle(c, face, label, c.height() * 0.46);
}

void generateMap(Context& ctx) {
  // The stage list is read first, so a bad file throws before any picture is written.
  const auto places = map::readStagePlaces(ctx.contentDir + "/map-stages.txt");
  {
    Canvas back(map::W, map::H);
    paintMapBack(back, places);
    // The previews are cut between paintMapBack and finishMapBack, so they show the painted land
    // without the trail and the parchment finish; moving this call changes what the cards show.
    paintStagePreviews(ctx, back, places);
    finishMapBack(back, places);
    ctx.out.jpeg(back, "gfx/gui/map/back.jpg", 92);
  }
  // The top strip fits between the side strips: 1024 - 1 - 20 - 24 = 979 px wide.
  Canvas left(map::kFrameLeftW, map::H), right(map::kFrameRightW, map::H),
      up(map::W - 1 - map::kFrameLeftW - map::kFrameRightW, map::kFrameUpH);
  paintFrameStrip(left, true, true);
  paintFrameStrip(right, true, false);
  paintFrameStrip(up, false, true);
  ctx.out.png(left, "gfx/gui/map/frameLeft.png");
  ctx.out.png(right, "gfx/gui/map/frameRight.png");
  ctx.out.png(up, "gfx/gui/map/frameUp.png");

  Canvas compass(map::kCompassSize, map::kCompassSize);
  paintCompass(compass, ctx.face);
  ctx.out.png(compass, "gfx/gui/map/compass.png");
  Canvas ship(64, 60);
  paintShip(ship);
  ctx.out.png(ship, "gfx/gui/map/ship.png");
  // over = 0 writes flaga0.png (plain) and over = 1 writes flaga1.png (hover).
  for (int over = 0; over < 2; ++over) {
    Canvas flag(52, 108);
    paintFlag(flag, over);
    ctx.out.png(flag, "gfx/gui/map/flaga" + std::to_string(over) + ".png");
  }

  // One marker per place, named by its id; two places with the same id write the same file, and
  // the last one wins.
  for (const auto& p : places) {
    Canvas marker(44, 44);
    paintStageMarker(marker, p.theme);
    ctx.out.png(marker, "gfx/stages/marker" + std::to_string(p.id) + ".png");
  }
  Canvas over(44, 44);
  paintStageMarkerOver(over);
  ctx.out.png(over, "gfx/stages/markerOver.png");
  // The seal of a finished stage, at its marker's upper right.
  Canvas finished(24, 24);
  drawTickBadge(finished, style::kHoney);
  ctx.out.png(finished, "gfx/stages/finished.png");

  // Two labels in two states give four files, such as gfx/gui/map/en/playOver.png.
  for (const auto& [file, label] : {std::pair{"play", "Play"}, std::pair{"menu", "Menu"}})
    for (int hover = 0; hover < 2; ++hover) {
      Canvas b(150, 52);
      paintLabelButton(b, ctx.face, label, hover);
      ctx.out.png(b, std::string("gfx/gui/map/en/") + file + (hover ? "Over" : "") + ".png");
    }
}

}  // namespace art
