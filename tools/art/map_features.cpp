/*
 * Draws the small inked pieces of the map: smooth paths and ellipses, streams, and landmarks such
 * as trees, mountains, volcanoes and buildings, each placed by a ground point and a scale. Most
 * landmarks first lay a soft ground shadow, then fill their shapes and outline them in the shared
 * ink style set by ink(). The helpers leave the colour, line width, cap and join they set on the
 * cairo context, so each caller sets its own style before stroking. mountain() and volcano() draw
 * from the Rng they are given, so changing their call order changes every later random draw.
 */
#include "map_features.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "style.h"

namespace art::map {

// Sets the whole stroke style at once: width, round joins and caps, and the ink colour at the
// given alpha. The path itself is left for the caller to stroke.
void ink(cairo_t* cr, double width, double alpha) {
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, style::kInk, alpha);
}

// The unit circle is scaled into the ellipse, and the path keeps that shape after the transform is
// restored. Later strokes therefore use the normal, unscaled line width.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Starts a separate subpath so the ellipse is not joined to any current point by a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The caller builds the path. Its fill is a vertical gradient from y0 (top) to y1 (bottom), and
// the path is kept so it can also be outlined.
void fillAndInk(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double inkWidth) {
  setVerticalGradient(cr, y0, y1, top, bottom);
  cairo_fill_preserve(cr);
  ink(cr, inkWidth);
  cairo_stroke(cr);
}

// Strokes the same curve three times, each narrower than the last, so the body covers the middle
// of the ink bank and the line runs down the centre of the body.
void stream(cairo_t* cr, const std::vector<Pt>& pts, const StreamLook& look) {
  smoothPath(cr, pts, false);
  ink(cr, look.bankWidth, look.bankAlpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, look.bodyWidth);
  setColour(cr, look.body);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, look.lineWidth);
  setColour(cr, look.line, look.lineAlpha);
  cairo_stroke(cr);
}

namespace {

// The shadow is shifted right by a quarter of its radius; for example, rx 8 moves it 2 px.
void groundShadow(cairo_t* cr, double x, double y, double rx, double ry) {
  ellipsePath(cr, x + rx * 0.25, y, rx, ry);
  setColour(cr, style::kInk, 0.25);
  cairo_fill(cr);
}

}  // namespace

// Turns the points into a curve through every point, using Bezier control points of p1 + (p2 - p0)
// / 6 and p2 - (p3 - p1) / 6. For example, (0,0), (10,0), (20,10) opens with controls (1.67,0) and
// (6.67,-1.67).
void smoothPath(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
  const int n = static_cast<int>(p.size());
  // With fewer than two points nothing is added, and any path under way is left as it was.
  if (n < 2) return;
  // Closed paths wrap the index, so -1 becomes n-1. Open paths clamp it, so the first and last
  // segments reuse their end point as the missing neighbour.
  auto at = [&](int i) -> const Pt& {
    if (closed) return p[static_cast<std::size_t>((i % n + n) % n)];
    return p[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  // Continues a path that is under way, so a curve can close a larger outline.
  if (cairo_has_current_point(cr)) cairo_line_to(cr, p[0].x, p[0].y);
  else cairo_move_to(cr, p[0].x, p[0].y);
  // An open path has one segment fewer than its points. A closed path adds the segment from the
  // last point back to the first.
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

// Draws a trunk 7s tall with a crown of three overlapping circles, centred 12s above the ground
// point.
void roundTree(cairo_t* cr, double x, double y, double s, const Rgb& leaves) {
  groundShadow(cr, x, y, 8 * s, 3 * s);
  cairo_rectangle(cr, x - 1.5 * s, y - 7 * s, 3 * s, 7 * s);
  setColour(cr, style::kWoodDark);
  cairo_fill(cr);
  const double cy = y - 12 * s, r = 7.5 * s;
  // Clears the current point so the first circle of the crown is not joined to anything earlier.
  cairo_new_path(cr);
  cairo_arc(cr, x - 3 * s, cy + 1.5 * s, r * 0.72, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 3.2 * s, cy + 1.8 * s, r * 0.7, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, cy - 2.5 * s, r * 0.78, 0, 2 * M_PI);
  // With the winding rule the overlapping circles fill as one crown. The stroke still outlines
  // each circle in full.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The radial gradient is lit from the upper left: lightened leaves at the centre, the given
  // colour at 0.55, darkened at the edge.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - 3 * s, cy - 5 * s, 1, x, cy, r * 1.6);
  const Rgb hi = lighten(leaves, 0.35), lo = darken(leaves, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, leaves.r, leaves.g, leaves.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 0.9, 0.75);
  cairo_stroke(cr);
}

// Draws three needle tiers, from the bottom up, so each tier covers the top of the one below it.
void pineTree(cairo_t* cr, double x, double y, double s, const Rgb& needles, bool snowy) {
  groundShadow(cr, x, y, 6 * s, 2.2 * s);
  cairo_rectangle(cr, x - 1.2 * s, y - 4 * s, 2.4 * s, 4 * s);
  setColour(cr, style::kWoodDark);
  cairo_fill(cr);
  // With s 1, the tier bases sit at y-3, y-8.5 and y-14, with half-widths 7, 5.2 and 3.4, and each
  // tip stands 9 above its base.
  for (int k = 0; k < 3; ++k) {
    const double base = y - 3 * s - k * 5.5 * s, w = (7 - k * 1.8) * s, top = base - 9 * s;
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w, 0, x + w, 0);
    const Rgb hi = lighten(needles, 0.25), lo = darken(needles, 0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 0.8, 0.7);
    cairo_stroke(cr);
    // The snow cap is a triangle 4.5s tall over each tier's tip, 0.45 of the tier's half-width to
    // each side.
    if (snowy) {
      cairo_move_to(cr, x - w * 0.45, top + 4.5 * s);
      cairo_line_to(cr, x, top);
      cairo_line_to(cr, x + w * 0.45, top + 4.5 * s);
      cairo_close_path(cr);
      setColour(cr, {1, 1, 1}, 0.92);
      cairo_fill(cr);
    }
  }
}

// Draws a trunk that bends 5s to the right over a height of 20s, with five fronds fanning from its
// top.
void palmTree(cairo_t* cr, double x, double y, double s) {
  groundShadow(cr, x, y, 7 * s, 2.5 * s);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 1 * s, y - 8 * s, x + 4 * s, y - 14 * s, x + 5 * s, y - 20 * s);
  ink(cr, 3 * s);
  cairo_stroke_preserve(cr);
  // The brown stroke is 1s narrower than the ink stroke, so 0.5s of ink shows on each side of the
  // trunk. The fronds use the same method.
  cairo_set_line_width(cr, 2 * s);
  setColour(cr, rgb8(170, 120, 70));
  cairo_stroke(cr);
  const double tx = x + 5 * s, ty = y - 20 * s;
  for (int i = 0; i < 5; ++i) {
    // The angles go from 1.05π to 1.93π, a fan across the top from left to right.
    const double a = M_PI * (1.05 + i * 0.22);
    // Adding 5s to the end point makes each frond tip droop below the crown.
    const double ex = tx + std::cos(a) * 11 * s, ey = ty + std::sin(a) * 6 * s + 5 * s;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + std::cos(a) * 6 * s, ty - 5 * s, ex, ey - 4 * s, ex, ey);
    ink(cr, 3.2 * s, 0.8);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2 * s);
    setColour(cr, rgb8(70, 150, 60));
    cairo_stroke(cr);
  }
}

// Uses exactly one random draw: a lean of up to 12% of the width, which moves both the peak and
// the shoulder.
void mountain(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& rock, double snowCap, Rng& rng) {
  const double lean = rng.uniform(-0.12, 0.12) * w;
  const Pt top{x + lean, baseY - h};
  const Pt left{x - w / 2, baseY}, right{x + w / 2, baseY};
  const Pt shoulder{x + lean + w * 0.18, baseY - h * 0.55};
  auto outline = [&] {
    cairo_move_to(cr, left.x, left.y);
    cairo_line_to(cr, top.x, top.y);
    cairo_line_to(cr, shoulder.x, shoulder.y);
    cairo_line_to(cr, right.x, right.y);
    cairo_close_path(cr);
  };
  // The outline is passed as a callable so the shadow and the final ink stroke trace the same
  // shape.
  dropShadow(cr, outline, 0.3);
  outline();
  setColour(cr, lighten(rock, 0.12));
  cairo_fill(cr);
  // The shaded face, away from the light.
  cairo_move_to(cr, top.x, top.y);
  cairo_line_to(cr, shoulder.x, shoulder.y);
  cairo_line_to(cr, right.x, right.y);
  // The shaded face closes back to a point near the base's middle, so the dark side covers the
  // right part of the mountain.
  cairo_line_to(cr, x + lean * 0.5 + w * 0.06, baseY);
  cairo_close_path(cr);
  setColour(cr, darken(rock, 0.28));
  cairo_fill(cr);
  // Gullies on the lit face.
  for (int i = 0; i < 3; ++i) {
    // With t at 0.3, 0.5 and 0.7, each gully runs from 0.6t down the left edge to t, pushed right
    // by 8% of the width.
    const double t = 0.3 + 0.2 * i;
    cairo_move_to(cr, top.x + (left.x - top.x) * t * 0.6, top.y + (left.y - top.y) * t * 0.6);
    cairo_line_to(cr, top.x + (left.x - top.x) * t + w * 0.08, top.y + (left.y - top.y) * t);
    ink(cr, 0.8, 0.3);
    cairo_stroke(cr);
  }
  if (snowCap > 0) {
    const double k = snowCap;
    const double ly = top.y + h * k;
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, top.x + (left.x - top.x) * k, ly);
    for (int i = 1; i <= 4; ++i) {
      const double px = top.x + (left.x - top.x) * k + (w * k * 0.9) * i / 5.0;
      cairo_line_to(cr, px, ly + (i % 2 ? -h * 0.06 : h * 0.04));
    }
    // The snow reaches toward the shoulder by k*1.8, capped at 1, so k 0.5 goes 0.9 of the way.
    cairo_line_to(cr, top.x + (shoulder.x - top.x) * std::min(1.0, k * 1.8), top.y + (shoulder.y - top.y) * std::min(1.0, k * 1.8));
    cairo_close_path(cr);
    setVerticalGradient(cr, top.y, ly, {1, 1, 1}, rgb8(214, 228, 246));
    cairo_fill(cr);
  }
  // The outline is stroked last, over every fill.
  outline();
  ink(cr, 1.3);
  cairo_stroke(cr);
}

// c is the middle of the crater rim, and the cone curves down from the rim at c.y+2 to the full
// base width at baseY.
void volcano(cairo_t* cr, const Pt& c, double rimW, double baseW, double baseY, Rng& rng) {
  const Rgb ash = rgb8(104, 78, 74), ashLight = rgb8(150, 112, 96);
  auto cone = [&] {
    cairo_move_to(cr, c.x - baseW / 2, baseY);
    cairo_curve_to(cr, c.x - baseW * 0.25, baseY - 6, c.x - rimW * 0.7, c.y + 10, c.x - rimW / 2, c.y + 2);
    cairo_line_to(cr, c.x + rimW / 2, c.y + 2);
    cairo_curve_to(cr, c.x + rimW * 0.7, c.y + 10, c.x + baseW * 0.25, baseY - 6, c.x + baseW / 2, baseY);
    cairo_close_path(cr);
  };
  dropShadow(cr, cone, 0.35, 2);
  cone();
  cairo_pattern_t* g = cairo_pattern_create_linear(c.x - baseW / 2, 0, c.x + baseW / 2, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, ashLight.r, ashLight.g, ashLight.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, ash.r, ash.g, ash.b);
  // The fill goes from light ash on the left to 60% ash on the right.
  cairo_pattern_add_color_stop_rgb(g, 1, ash.r * 0.6, ash.g * 0.6, ash.b * 0.6);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Lava runs down the flanks from the rim.
  for (int i = 0; i < 4; ++i) {
    // Each of the four flows starts within 40% of the rim width from the middle. It takes one draw
    // for its start, one for its length and one for each step.
    const double sx = c.x + rng.uniform(-rimW * 0.4, rimW * 0.4);
    double x = sx, y = c.y + 4;
    cairo_move_to(cr, x, y);
    const double len = (baseY - c.y) * rng.uniform(0.45, 0.85);
    // The drift grows with the distance from the middle, so flows fan outward. A start at 0.4 rimW
    // drifts 2.64 px for every 6 px down, plus up to ±2 px of jitter.
    const double dir = (sx - c.x) / rimW * 2.2;
    for (double t = 0; t < len; t += 6) {
      x += dir * 3 + rng.uniform(-2, 2);
      y += 6;
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, rgb8(200, 60, 20), 0.7);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.8);
    setColour(cr, rgb8(255, 190, 70));
    cairo_stroke(cr);
  }
  // The flows are drawn before the outline, so the ink edge of the cone lies over their ends.
  cone();
  ink(cr, 1.4);
  cairo_stroke(cr);
  // The crater mouth: a glowing ellipse at the rim.
  ellipsePath(cr, c.x, c.y + 3, rimW / 2, 4.5);
  cairo_pattern_t* lava = cairo_pattern_create_radial(c.x, c.y + 3, 1, c.x, c.y + 3, rimW / 2);
  cairo_pattern_add_color_stop_rgb(lava, 0, 1, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(lava, 0.5, 1, 0.55, 0.1);
  cairo_pattern_add_color_stop_rgb(lava, 1, 0.75, 0.15, 0.05);
  cairo_set_source(cr, lava);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(lava);
  ink(cr, 1.2);
  cairo_stroke(cr);
}

// Draws walls 12s by 8s, a door and a roof that stands 7s tall and reaches 2s past each wall.
void house(cairo_t* cr, double x, double y, double s, const Rgb& roof) {
  groundShadow(cr, x, y, 8 * s, 2.5 * s);
  const double w = 12 * s, h = 8 * s;
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  fillAndInk(cr, y - h, y, style::kCream, style::kSand, 0.9);
  cairo_rectangle(cr, x - 1.5 * s, y - 4.5 * s, 3 * s, 4.5 * s);
  setColour(cr, style::kWood);
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2 - 2 * s, y - h);
  cairo_line_to(cr, x, y - h - 7 * s);
  cairo_line_to(cr, x + w / 2 + 2 * s, y - h);
  cairo_close_path(cr);
  fillAndInk(cr, y - h - 7 * s, y - h, lighten(roof, 0.2), darken(roof, 0.2), 0.9);
}

// Draws a body 8s wide and 22s tall, shaded from cream to darkened sand across its width, with a
// lit window near the top and a roof 11s high.
void tower(cairo_t* cr, double x, double y, double s, const Rgb& roof) {
  groundShadow(cr, x, y, 7 * s, 2.5 * s);
  const double w = 8 * s, h = 22 * s;
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, style::kCream.r, style::kCream.g, style::kCream.b);
  cairo_pattern_add_color_stop_rgb(g, 1, style::kSand.r * 0.85, style::kSand.g * 0.85, style::kSand.b * 0.85);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 0.9);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - 1.2 * s, y - h + 5 * s, 2.4 * s, 3.5 * s);
  setColour(cr, rgb8(255, 220, 120));
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2 - 1.5 * s, y - h);
  cairo_line_to(cr, x, y - h - 11 * s);
  cairo_line_to(cr, x + w / 2 + 1.5 * s, y - h);
  cairo_close_path(cr);
  fillAndInk(cr, y - h - 11 * s, y - h, lighten(roof, 0.2), darken(roof, 0.25), 0.9);
}

// Draws a stone 15s tall with a glowing spiral drawn at its middle height.
void standingStone(cairo_t* cr, double x, double y, double s) {
  groundShadow(cr, x, y, 5 * s, 2 * s);
  cairo_move_to(cr, x - 3.5 * s, y);
  cairo_curve_to(cr, x - 4 * s, y - 8 * s, x - 3 * s, y - 14 * s, x, y - 15 * s);
  cairo_curve_to(cr, x + 3 * s, y - 14 * s, x + 4 * s, y - 8 * s, x + 3.5 * s, y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x - 4 * s, 0, x + 4 * s, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.78, 0.74);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.45, 0.48);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  ink(cr, 0.9);
  cairo_stroke(cr);
  // A carved spiral glowing faintly.
  cairo_arc(cr, x, y - 8 * s, 1.6 * s, 0, 1.6 * M_PI);
  cairo_set_line_width(cr, 0.7 * s);
  setColour(cr, rgb8(120, 230, 200), 0.8);
  cairo_stroke(cr);
}

// Draws a wing curve 12s wide with no ground shadow, for use in the sky.
void bird(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - 6 * s, y - 1 * s);
  cairo_curve_to(cr, x - 4 * s, y - 4 * s, x - 1.5 * s, y - 3 * s, x, y);
  cairo_curve_to(cr, x + 1.5 * s, y - 3 * s, x + 4 * s, y - 4 * s, x + 6 * s, y - 1 * s);
  ink(cr, 1.3 * s, 0.85);
  cairo_stroke(cr);
}

void haystack(cairo_t* cr, double x, double y, double s) {
  groundShadow(cr, x, y, 6 * s, 2 * s);
  cairo_move_to(cr, x - 5 * s, y);
  // Both control points are 8s up, so the dome's top reaches 6s above the ground.
  cairo_curve_to(cr, x - 5 * s, y - 8 * s, x + 5 * s, y - 8 * s, x + 5 * s, y);
  cairo_close_path(cr);
  fillAndInk(cr, y - 8 * s, y, style::kHoneyLight, style::kHoney, 0.8);
}

// Draws a tapered tower 22s tall with three rose bands, a glow and a lamp at the top.
void lighthouse(cairo_t* cr, double x, double y, double s) {
  groundShadow(cr, x, y, 7 * s, 2.5 * s);
  cairo_move_to(cr, x - 4 * s, y);
  cairo_line_to(cr, x - 2.5 * s, y - 22 * s);
  cairo_line_to(cr, x + 2.5 * s, y - 22 * s);
  cairo_line_to(cr, x + 4 * s, y);
  cairo_close_path(cr);
  setColour(cr, style::kCream);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // The clip keeps the bands inside the tower shape, and the restore below removes it again.
  cairo_clip_preserve(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, x - 5 * s, y - (5 + 7 * i) * s, 10 * s, 3 * s);
    setColour(cr, style::kRose);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The outline is rebuilt here because the band fills used up the path.
  cairo_move_to(cr, x - 4 * s, y);
  cairo_line_to(cr, x - 2.5 * s, y - 22 * s);
  cairo_line_to(cr, x + 2.5 * s, y - 22 * s);
  cairo_line_to(cr, x + 4 * s, y);
  cairo_close_path(cr);
  ink(cr, 0.9);
  cairo_stroke(cr);
  // The glow circle is filled before the lamp square so the lamp sits on top of it.
  setRadialGlow(cr, x, y - 25 * s, 12 * s, rgb8(255, 236, 150), 0.9, 0.2);
  cairo_arc(cr, x, y - 25 * s, 12 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 2.5 * s, y - 27 * s, 5 * s, 5 * s);
  setColour(cr, rgb8(255, 232, 140));
  cairo_fill_preserve(cr);
  ink(cr, 0.8);
  cairo_stroke(cr);
}

// Draws a hull 14s across at the deck and 9s at the keel, then a sail rising 9s above the deck. It
// has no ground shadow.
void boat(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - 7 * s, y - 2 * s);
  cairo_line_to(cr, x + 7 * s, y - 2 * s);
  cairo_line_to(cr, x + 4.5 * s, y + 1.5 * s);
  cairo_line_to(cr, x - 4.5 * s, y + 1.5 * s);
  cairo_close_path(cr);
  setColour(cr, style::kWood);
  cairo_fill_preserve(cr);
  ink(cr, 0.8);
  cairo_stroke(cr);
  // The sail is a right triangle: the mast runs up 9s, and the sail slopes back down 5s to the
  // right.
  cairo_move_to(cr, x, y - 2 * s);
  cairo_line_to(cr, x, y - 11 * s);
  cairo_line_to(cr, x + 5 * s, y - 3 * s);
  cairo_close_path(cr);
  setColour(cr, style::kCream);
  cairo_fill_preserve(cr);
  ink(cr, 0.8);
  cairo_stroke(cr);
}

// Draws a block 16s wide and 9s tall with a dome of radius 8s on top.
void observatory(cairo_t* cr, double x, double y, double s) {
  groundShadow(cr, x, y, 10 * s, 3 * s);
  cairo_rectangle(cr, x - 8 * s, y - 9 * s, 16 * s, 9 * s);
  fillAndInk(cr, y - 9 * s, y, rgb8(200, 196, 220), rgb8(130, 124, 160), 0.9);
  // The arc from π to 2π is the upper half because y grows downward. Closing it adds the flat
  // base.
  cairo_arc(cr, x, y - 9 * s, 8 * s, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillAndInk(cr, y - 17 * s, y - 9 * s, rgb8(190, 200, 240), rgb8(110, 110, 170), 0.9);
  // The telescope peeking out of the dome's slit.
  cairo_move_to(cr, x + 1 * s, y - 13 * s);
  cairo_line_to(cr, x + 9 * s, y - 20 * s);
  ink(cr, 2.6 * s);
  cairo_stroke(cr);
  // Both windows are added before a single fill, so they share one colour.
  cairo_rectangle(cr, x - 3 * s, y - 5 * s, 2.5 * s, 2.5 * s);
  cairo_rectangle(cr, x + 2 * s, y - 5 * s, 2.5 * s, 2.5 * s);
  setColour(cr, rgb8(255, 226, 130));
  cairo_fill(cr);
}

}  // namespace art::map
