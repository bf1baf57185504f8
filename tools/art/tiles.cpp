// Tile covers ("empty": the Fill base and the Picross cover), broken Picross tiles and the Fill
// cross, per tile size.

#include <cmath>
#include <string>

#include "generator.h"
#include "style.h"

namespace art {

namespace {

// The cover must never pass for paint or an uncovered picture tile: a mid sand, darker than
// every light paint, woven with fine diagonal threads, in a raised rim.
void drawCover(Canvas& c) {
  cairo_t* cr = c.cr();
  const double p = c.width();
  const double r = style::tileRadius(static_cast<int>(p));
  const Rgb top = lighten(style::kParchment, 0.1);
  const Rgb bottom = mix(style::kParchment, style::kSand, 0.6);

  // Body with a soft top-to-bottom fall of light.
  roundedRect(cr, 0.5, 0.5, p - 1, p - 1, r);
  setVerticalGradient(cr, 0, p, top, bottom);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The weave: threads one way light, the other way dark.
  const double gap = std::max(3.0, p / 8);
  cairo_set_line_width(cr, std::max(0.8, p / 40));
  for (double d = -p; d < 2 * p; d += gap) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + p, p);
  }
  setColour(cr, darken(style::kSand, 0.35), 0.3);
  cairo_stroke(cr);
  for (double d = -p + gap / 2; d < 2 * p; d += gap) {
    cairo_move_to(cr, d + p, 0);
    cairo_line_to(cr, d, p);
  }
  setColour(cr, lighten(style::kParchment, 0.5), 0.25);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A soft edge: the dark frame is the paints' own.
  cairo_set_line_width(cr, style::kSmallOutline);
  setColour(cr, darken(style::kSand, 0.12), 0.9);
  cairo_stroke(cr);

  // Lit upper-left rim and shaded lower-right rim.
  cairo_set_line_width(cr, std::max(1.0, p / 24));
  roundedRect(cr, 1.5, 1.5, p - 3, p - 3, r - 1);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, p, p);
  cairo_pattern_add_color_stop_rgba(rim, 0.0, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0.1);
  cairo_pattern_add_color_stop_rgba(rim, 1.0, style::kSand.r * 0.5, style::kSand.g * 0.5, style::kSand.b * 0.5, 0.6);
  cairo_set_source(cr, rim);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);

  glossOverRect(cr, 1.5, 1.5, p - 3, p - 3, r - 1, 0.3);
}

// A broken Picross tile: an opaque slot of cool slate sunk into the board (shade on the top
// and left), hatched finely in a lighter tone so it never passes for a picture tile, which
// stands proud and is plain.
void drawBroken(Canvas& c) {
  cairo_t* cr = c.cr();
  const double p = c.width();
  const Rgb slot = rgb8(84, 92, 108);
  cairo_rectangle(cr, 0, 0, p, p);
  setColour(cr, slot);
  cairo_fill(cr);
  const double gap = std::max(3.0, p / 7);
  cairo_set_line_width(cr, 1.0);
  for (double d = -p; d < p; d += gap) {
    cairo_move_to(cr, d, p);
    cairo_line_to(cr, d + p, 0);
  }
  setColour(cr, lighten(slot, 0.3), 0.55);
  cairo_stroke(cr);
  const double edge = std::max(1.5, p / 14);
  setColour(cr, darken(slot, 0.5), 0.85);
  cairo_rectangle(cr, 0, 0, p, edge);
  cairo_rectangle(cr, 0, edge, edge, p - edge);
  cairo_fill(cr);
  setColour(cr, lighten(slot, 0.35), 0.6);
  cairo_rectangle(cr, edge, p - 1, p - edge, 1);
  cairo_rectangle(cr, p - 1, edge, 1, p - edge - 1);
  cairo_fill(cr);
}

void drawCross(Canvas& c) {
  cairo_t* cr = c.cr();
  const double p = c.width();
  const double arm = p * 0.24;
  const double width = std::max(2.5, p * 0.13);
  auto crossPath = [&] {
    cairo_move_to(cr, p / 2 - arm, p / 2 - arm);
    cairo_line_to(cr, p / 2 + arm, p / 2 + arm);
    cairo_move_to(cr, p / 2 + arm, p / 2 - arm);
    cairo_line_to(cr, p / 2 - arm, p / 2 + arm);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Light halo so the cross reads on dark paint too, then the ink stroke with a lit edge.
  crossPath();
  cairo_set_line_width(cr, width + 2.5);
  setColour(cr, style::kCream, 0.85);
  cairo_stroke(cr);
  crossPath();
  cairo_set_line_width(cr, width);
  setColour(cr, rgb8(150, 44, 62));
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, -width * 0.18, -width * 0.18);
  crossPath();
  cairo_set_line_width(cr, width * 0.35);
  setColour(cr, rgb8(236, 120, 128), 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void generateTiles(Context& ctx) {
  for (int s = 0; s < style::kTileCount; ++s) {
    const int p = ctx.tilePitch[s];
    Canvas cover(p, p);
    drawCover(cover);
    ctx.out.png(cover, "gfx/tiles/empty" + std::to_string(s) + ".png");
    Canvas broken(p, p);
    drawBroken(broken);
    ctx.out.png(broken, "gfx/tiles/broken" + std::to_string(s) + ".png");
    // The cross is also the Picross hit box, so it keeps the full pitch.
    Canvas cross(p, p);
    drawCross(cross);
    ctx.out.png(cross, "gfx/tiles/x" + std::to_string(s) + ".png");
  }
}

}  // namespace art
