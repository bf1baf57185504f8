// The main menu's picture: the stone wall of a druid's library tower with five arched window
// openings (the paintings behind them are title_paintings.cpp), the glowing portals that pulse
// in the openings, and the game's logo.

#include <cmath>
#include <string>

#include "generator.h"
#include "rng.h"
#include "style.h"
#include "title_layout.h"

namespace art {

namespace {

constexpr int W = 1024, H = 768;

// An arch: a rectangle whose top is a half ellipse, grown by `grow` on every side.
void archPath(cairo_t* cr, const title::Window& w, double grow) {
  const title::Box& b = w.hole;
  const double x = b.x - grow, y = b.y - grow, wd = b.w + 2 * grow, ht = b.h + 2 * grow;
  const double arch = std::min(w.arch + grow, ht);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y + ht);
  cairo_line_to(cr, x, y + arch);
  cairo_save(cr);
  cairo_translate(cr, x + wd / 2, y + arch);
  cairo_scale(cr, wd / 2, arch);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_line_to(cr, x + wd, y + ht);
  cairo_close_path(cr);
}

// Warm stone blocks in courses, each lit at its top-left edge.
void drawStoneWall(cairo_t* cr) {
  setVerticalGradient(cr, 0, H, rgb8(86, 58, 62), rgb8(46, 28, 36));
  cairo_paint(cr);
  Rng rng(0x70fe2);
  const double course = 46;
  for (int row = 0; row * course < H; ++row) {
    const double y = row * course;
    double x = (row % 2) ? -40 : -80;
    while (x < W) {
      const double w = rng.uniform(80, 130);
      const double tone = rng.uniform(-0.08, 0.08);
      const Rgb base = tone > 0 ? lighten(rgb8(104, 74, 76), tone) : darken(rgb8(104, 74, 76), -tone);
      roundedRect(cr, x + 2, y + 2, w - 4, course - 4, 7);
      setVerticalGradient(cr, y, y + course, lighten(base, 0.06), darken(base, 0.12), 0.55);
      cairo_fill(cr);
      // Lit rim at the top and left.
      cairo_move_to(cr, x + 4, y + course - 6);
      cairo_line_to(cr, x + 4, y + 4);
      cairo_line_to(cr, x + w - 6, y + 4);
      cairo_set_line_width(cr, 1.5);
      setColour(cr, style::kHoneyLight, 0.10);
      cairo_stroke(cr);
      x += w;
    }
  }
  // Lamplight from above the logo, darker edges.
  setRadialGlow(cr, 512, 150, 520, rgb8(255, 190, 110), 0.22);
  cairo_paint(cr);
  cairo_pattern_t* v = cairo_pattern_create_radial(512, 384, 260, 512, 384, 700);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.5);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

// A hanging ivy vine: a wavy stem from (x, y) downward with leaves on alternate sides.
void drawVine(cairo_t* cr, double x, double y, double length, double sway, Rng& rng) {
  cairo_move_to(cr, x, y);
  for (double t = 0; t <= length; t += 6) cairo_line_to(cr, x + sway * std::sin(t / 38), y + t);
  cairo_set_line_width(cr, 2.2);
  setColour(cr, rgb8(58, 86, 40));
  cairo_stroke(cr);
  int side = 1;
  for (double t = 12; t <= length; t += rng.uniform(14, 22)) {
    const double lx = x + sway * std::sin(t / 38), ly = y + t;
    const double size = rng.uniform(7, 11) * (1 - 0.35 * t / length);
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, side * 0.9 + rng.uniform(-0.3, 0.3));
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.6, -size * 0.6, size * 1.6, -size * 0.2, size * 2, 0);
    cairo_curve_to(cr, size * 1.6, size * 0.2, size * 0.6, size * 0.6, 0, 0);
    setVerticalGradient(cr, -size, size, rgb8(132, 186, 84), rgb8(56, 110, 50));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, style::kInk, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    side = -side;
  }
}

void drawGem(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r * 0.8, cy);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r * 0.8, cy);
  cairo_close_path(cr);
  setVerticalGradient(cr, cy - r, cy + r, lighten(c, 0.45), darken(c, 0.25));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  cairo_arc(cr, cx - r * 0.2, cy - r * 0.35, r * 0.22, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

// A carved wooden surround with a honey inner moulding, a keystone gem and a sill; then the
// opening is cut out so the paintings show through.
void drawWindowFrame(cairo_t* cr, const title::Window& w, const Rgb& gemColour) {
  dropShadow(cr, [&] { archPath(cr, w, 22); }, 0.5, 3);
  archPath(cr, w, 22);
  setVerticalGradient(cr, w.hole.y - 22, w.hole.y + w.hole.h + 22, style::kWoodLight, style::kWoodDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // Grain along the surround.
  for (double g = 4; g < 20; g += 5) {
    archPath(cr, w, g + 2);
    cairo_set_line_width(cr, 1);
    setColour(cr, style::kWoodDark, 0.35);
    cairo_stroke(cr);
  }
  archPath(cr, w, 8);
  setVerticalGradient(cr, w.hole.y - 8, w.hole.y + w.hole.h + 8, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  archPath(cr, w, 5);
  setColour(cr, {1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Sill.
  const double sx = w.hole.x - 30, sy = w.hole.y + w.hole.h + 14, sw = w.hole.w + 60;
  dropShadow(cr, [&] { roundedRect(cr, sx, sy, sw, 16, 5); }, 0.5, 2);
  roundedRect(cr, sx, sy, sw, 16, 5);
  setVerticalGradient(cr, sy, sy + 16, style::kHoneyLight, style::kWood);
  cairo_fill_preserve(cr);
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, style::kUiOutline);
  cairo_stroke(cr);
  drawGem(cr, w.hole.x + w.hole.w / 2, w.hole.y - 15, 11, gemColour);
  // The opening itself, with an inner shadow line.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  archPath(cr, w, 0);
  cairo_fill(cr);
  cairo_restore(cr);
  archPath(cr, w, 1);
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Rows of old books standing on a shelf, in a corner of the room.
void drawBookshelf(cairo_t* cr, double x0, double x1, Rng& rng) {
  const Rgb spines[] = {rgb8(150, 44, 62), rgb8(44, 120, 116), rgb8(176, 110, 30), rgb8(92, 70, 130),
                        rgb8(70, 110, 60), rgb8(120, 60, 40)};
  for (double shelfY : {640.0, 760.0}) {
    double x = x0;
    while (x < x1 - 12) {
      const double w = std::min(rng.uniform(14, 26), x1 - x);
      const double h = rng.uniform(62, 96);
      const Rgb c = spines[static_cast<int>(rng.uniform(0, 6))];
      const double lean = rng.uniform(0, 1) < 0.12 ? 0.12 : 0;
      cairo_save(cr);
      cairo_translate(cr, x, shelfY);
      cairo_rotate(cr, -lean);
      roundedRect(cr, 0, -h, w - 1, h, 2.5);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
      cairo_pattern_add_color_stop_rgb(p, 0, lighten(c, 0.2).r, lighten(c, 0.2).g, lighten(c, 0.2).b);
      cairo_pattern_add_color_stop_rgb(p, 1, darken(c, 0.35).r, darken(c, 0.35).g, darken(c, 0.35).b);
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(p);
      setColour(cr, style::kInk);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      for (double band : {0.18, 0.8}) {
        cairo_rectangle(cr, 2, -h * band - 2, w - 5, 3);
        setColour(cr, style::kHoneyLight, 0.8);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      x += w + (lean > 0 ? 8 : 0);
    }
    roundedRect(cr, x0 - 14, shelfY, x1 - x0 + 28, 14, 3);
    setVerticalGradient(cr, shelfY, shelfY + 14, style::kWoodLight, style::kWoodDark);
    cairo_fill_preserve(cr);
    setColour(cr, style::kInk);
    cairo_set_line_width(cr, style::kUiOutline);
    cairo_stroke(cr);
  }
}

void drawFrame(Canvas& c) {
  cairo_t* cr = c.cr();
  drawStoneWall(cr);
  Rng rng(0x1b00c5);
  drawBookshelf(cr, 18, 330, rng);
  drawBookshelf(cr, 694, 1006, rng);
  const Rgb gems[5] = {style::kTeal, style::kRose, style::kHoney, style::kRose, style::kTeal};
  for (int i = 0; i < 5; ++i) drawWindowFrame(cr, title::kWindows[i], gems[i]);
  drawVine(cr, 6, -10, 250, 9, rng);
  drawVine(cr, 340, -10, 150, 6, rng);
  drawVine(cr, 684, -10, 170, 7, rng);
  drawVine(cr, 1016, -10, 280, 8, rng);
}

// An additive glow for one opening: a bright rim just inside the arch, a soft heart and sparkles.
void drawPortal(Canvas& c, const title::Window& w, const Rgb& colour, unsigned seed) {
  cairo_t* cr = c.cr();
  cairo_translate(cr, -w.portal.x, -w.portal.y);
  const double cx = w.hole.x + w.hole.w / 2, cy = w.hole.y + w.hole.h / 2;
  setRadialGlow(cr, cx, cy, std::max(w.hole.w, w.hole.h) * 0.62, colour, 0.42, 0.1);
  cairo_paint(cr);
  Canvas rim(c.width(), c.height());
  cairo_translate(rim.cr(), -w.portal.x, -w.portal.y);
  archPath(rim.cr(), w, -6);
  cairo_set_line_width(rim.cr(), 10);
  setColour(rim.cr(), lighten(colour, 0.4), 0.85);
  cairo_stroke(rim.cr());
  rim.blur(7);
  cairo_set_source_surface(cr, rim.surface(), w.portal.x, w.portal.y);
  cairo_paint(cr);
  Rng rng(seed);
  for (int i = 0; i < 26; ++i) {
    const double a = rng.uniform(0, 2 * M_PI), d = rng.uniform(0.15, 0.48);
    const double x = cx + std::cos(a) * w.hole.w * d, y = cy + std::sin(a) * w.hole.h * d;
    const double s = rng.uniform(3, 8);
    fourPointStarPath(cr, x, y, s * 0.22, s, 0.35);
    setColour(cr, lighten(colour, 0.7), rng.uniform(0.5, 0.95));
    cairo_fill(cr);
  }
}

// "Nonaria" in the rounded face: warm gradient, ink outline, shadow, a row of mosaic tiles.
void drawLogo(Canvas& c, const TypeFace& face) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = 82, px = 112;
  face.use(cr, px);
  auto path = [&] { centredTextPath(cr, "Nonaria", cx, cy); };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A soft golden halo behind the letters, so the logo reads on the stone.
  {
    Canvas halo(c.width(), c.height());
    face.use(halo.cr(), px);
    centredTextPath(halo.cr(), "Nonaria", cx, cy);
    cairo_set_line_width(halo.cr(), 26);
    setColour(halo.cr(), rgb8(255, 200, 120), 0.55);
    cairo_stroke_preserve(halo.cr());
    cairo_fill(halo.cr());
    halo.blur(10);
    cairo_set_source_surface(cr, halo.surface(), 0, 0);
    cairo_paint(cr);
  }
  dropShadow(cr, [&] {
    path();
    cairo_set_line_width(cr, 15);
    cairo_stroke_preserve(cr);
  }, 0.6, 2.5);
  // The thin rounded strokes of the face are fattened: a wide ink stroke, then the gradient
  // stroked a little narrower and filled, leaving an even ink outline.
  path();
  cairo_set_line_width(cr, 15);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  path();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - px * 0.45, 0, cy + px * 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.88);
  cairo_pattern_add_color_stop_rgb(g, 0.45, style::kHoneyLight.r, style::kHoneyLight.g, style::kHoneyLight.b);
  cairo_pattern_add_color_stop_rgb(g, 0.75, style::kHoney.r, style::kHoney.g, style::kHoney.b);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.42, 0.30);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Gloss on the upper half of the letters.
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - px * 0.45, 0, cy - px * 0.05);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
  path();
  cairo_set_source(cr, gloss);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  // The mosaic underline: seven glossy tiles.
  const Rgb tiles[7] = {style::kRose, style::kHoney, style::kTeal, rgb8(120, 90, 170),
                        style::kTeal, style::kHoney, style::kRose};
  const double tile = 22, gap = 6, total = 7 * tile + 6 * gap, ty = 150;
  for (int i = 0; i < 7; ++i) {
    const double x = cx - total / 2 + i * (tile + gap);
    dropShadow(cr, [&] { roundedRect(cr, x, ty, tile, tile, 5); });
    roundedRect(cr, x, ty, tile, tile, 5);
    setVerticalGradient(cr, ty, ty + tile, lighten(tiles[i], 0.3), darken(tiles[i], 0.15));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, style::kInk);
    cairo_stroke(cr);
    glossOverRect(cr, x + 2, ty + 2, tile - 4, tile - 4, 4, 0.5);
  }
}

}  // namespace

void generateTitleScreen(Context& ctx) {
  const std::string dir = "gfx/gui/titleScreen/";
  Canvas frame(W, H);
  drawFrame(frame);
  ctx.out.png(frame, dir + "back.png");

  const Rgb glows[5] = {rgb8(90, 220, 210), rgb8(170, 120, 255), rgb8(255, 200, 90), rgb8(255, 110, 150),
                        rgb8(120, 240, 140)};
  for (int i = 0; i < 5; ++i) {
    const title::Window& w = title::kWindows[i];
    Canvas portal(static_cast<int>(w.portal.w), static_cast<int>(w.portal.h));
    drawPortal(portal, w, glows[i], 0x9000u + i);
    ctx.out.png(portal, dir + "portal" + std::to_string(i + 1) + ".png");
  }

  Canvas logo(560, 184);
  drawLogo(logo, ctx.displayFace);
  ctx.out.png(logo, dir + "en/logo.png");
  paintTitleWindows(ctx);
}

}  // namespace art
