// Game-screen effects: the rock a wrong Picross move throws at the mistakes counter (one per
// tile size, about a tile big) and the glowing hint pick-up, drawn additively.

#include <cmath>
#include <string>
#include <vector>

#include "generator.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

struct Point {
  double x, y;
};

// One lumpy outline shared by every size, so the rocks look alike at any scale.
std::vector<Point> rockOutline() {
  Rng rng(0x70c4);
  std::vector<Point> pts;
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n + rng.uniform(-0.15, 0.15);
    const double r = rng.uniform(0.82, 1.0);
    pts.push_back({std::cos(a) * r, std::sin(a) * r * 0.86});
  }
  return pts;
}

void rockPath(cairo_t* cr, const std::vector<Point>& pts, double cx, double cy, double radius) {
  // Smooth closed curve through the midpoints, using the outline points as controls.
  const std::size_t n = pts.size();
  auto mid = [&](std::size_t i) {
    const Point& a = pts[i % n];
    const Point& b = pts[(i + 1) % n];
    return Point{cx + (a.x + b.x) / 2 * radius, cy + (a.y + b.y) / 2 * radius};
  };
  const Point start = mid(0);
  cairo_move_to(cr, start.x, start.y);
  for (std::size_t i = 1; i <= n; ++i) {
    const Point& c = pts[i % n];
    const Point end = mid(i);
    const double qx = cx + c.x * radius, qy = cy + c.y * radius;
    cairo_curve_to(cr, qx, qy, qx, qy, end.x, end.y);
  }
  cairo_close_path(cr);
}

void drawRock(Canvas& c) {
  cairo_t* cr = c.cr();
  const double p = c.width(), cx = p / 2, cy = p / 2, r = p * 0.42;
  static const std::vector<Point> outline = rockOutline();
  dropShadow(cr, [&] { rockPath(cr, outline, cx, cy, r); }, 0.4, p / 40);
  rockPath(cr, outline, cx, cy, r);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.72, 0.66, 0.62);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.30, 0.25, 0.25);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_line_width(cr, std::max(1.2, p / 26));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // Cracks and a lit facet.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(1.0, p / 40));
  setColour(cr, style::kInk, 0.7);
  cairo_move_to(cr, cx + r * 0.1, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.25, cy - r * 0.1);
  cairo_line_to(cr, cx + r * 0.05, cy + r * 0.3);
  cairo_move_to(cr, cx + r * 0.25, cy - r * 0.1);
  cairo_line_to(cr, cx + r * 0.6, cy + r * 0.05);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.55, cy - r * 0.15);
  cairo_curve_to(cr, cx - r * 0.45, cy - r * 0.5, cx - r * 0.2, cy - r * 0.6, cx - r * 0.05, cy - r * 0.6);
  cairo_set_line_width(cr, std::max(1.2, p / 22));
  setColour(cr, {1, 1, 1}, 0.55);
  cairo_stroke(cr);
}

// Additive sprite: only the light matters, so black/transparent around a bright star.
void drawHintPickup(Canvas& c) {
  cairo_t* cr = c.cr();
  const double d = c.width(), m = d / 2;
  setRadialGlow(cr, m, m, m, rgb8(90, 255, 140), 0.8, 0.1);
  cairo_paint(cr);
  fourPointStarPath(cr, m, m, d * 0.16, d * 0.48, 0.18);
  setColour(cr, rgb8(220, 255, 230), 0.95);
  cairo_fill(cr);
  setRadialGlow(cr, m, m, d * 0.2, {1, 1, 1}, 1, 0.3);
  cairo_paint(cr);
}

}  // namespace

void generateEffects(Context& ctx) {
  for (int s = 0; s < style::kTileCount; ++s) {
    const int p = ctx.tilePitch[s];
    Canvas rock(p, p);
    drawRock(rock);
    ctx.out.png(rock, "gfx/effects/x" + std::to_string(s) + ".png");
  }
  Canvas hint(40, 40);
  drawHintPickup(hint);
  ctx.out.png(hint, "gfx/effects/hint.png");
}

}  // namespace art
