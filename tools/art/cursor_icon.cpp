// The custom mouse cursor (arrow tip at pixel 2, 2: the game's hot spot) and the game's icon,
// a glossy honey tile showing a small mosaic heart.

#include <cmath>
#include <string>

#include "generator.h"
#include "style.h"

namespace art {

namespace {

void arrowPath(cairo_t* cr) {
  cairo_move_to(cr, 2, 2);
  cairo_line_to(cr, 2, 25);
  cairo_line_to(cr, 8, 19.5);
  cairo_line_to(cr, 12.5, 29);
  cairo_line_to(cr, 17, 27);
  cairo_line_to(cr, 12.8, 17.8);
  cairo_line_to(cr, 20.5, 17.5);
  cairo_close_path(cr);
}

void drawCursor(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  dropShadow(cr, [&] { arrowPath(cr); }, 0.45);
  arrowPath(cr);
  setVerticalGradient(cr, 2, 29, style::kHoneyLight, style::kHoney);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, 4, 7);
  cairo_line_to(cr, 4, 19);
  cairo_set_line_width(cr, 1.3);
  setColour(cr, {1, 1, 1}, 0.8);
  cairo_stroke(cr);
}

void drawIcon(Canvas& c) {
  cairo_t* cr = c.cr();
  // Every icon measurement is written for a 256-unit design and multiplied by u, so the 64 px icon
  // uses u = 0.25 and its 10-unit border becomes 2.5 px.
  const double s = c.width(), u = s / 256.0;
  roundedRect(cr, 10 * u, 10 * u, 236 * u, 236 * u, 48 * u);
  setVerticalGradient(cr, 10 * u, 246 * u, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 6 * u);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // 7 x 6 heart mosaic.
  static const char* heart[] = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
  // This centres the 7 x 6 grid at (128u, 128u) and then lowers it by 4u. With 7 tiles of 26u the
  // grid is 182u wide, so ox = 128u - 91u = 37u. The grid is 156u tall, so oy = 128u - 78u + 4u =
  // 54u.
  const double tile = 26 * u, ox = 128 * u - 3.5 * tile, oy = 128 * u - 3 * tile + 4 * u;
  for (int r = 0; r < 6; ++r)
    for (int col = 0; col < 7; ++col) {
      const bool on = heart[r][col] == '#';
      const double x = ox + col * tile, y = oy + r * tile;
      // Each cell is inset by 1.5u on every side, which leaves a 3u gap between neighbouring
      // tiles.
      roundedRect(cr, x + 1.5 * u, y + 1.5 * u, tile - 3 * u, tile - 3 * u, 5 * u);
      if (on)
        setVerticalGradient(cr, y, y + tile, rgb8(240, 96, 100), rgb8(184, 40, 60));
      else
        setVerticalGradient(cr, y, y + tile, lighten(style::kParchment, 0.4), style::kParchment, 0.85);
      cairo_fill(cr);
    }
  // The gloss is drawn last, so it lies over the mosaic as well as the tile.
  glossOverRect(cr, 16 * u, 16 * u, 224 * u, 224 * u, 44 * u, 0.4);
}

}  // namespace

void generateCursorAndIcon(Context& ctx) {
  Canvas cursor(32, 32);
  drawCursor(cursor);
  ctx.out.png(cursor, "gfx/cursor.png");
  // Both icon sizes are drawn fresh from the same scaled geometry rather than by resizing one
  // image.
  for (int size : {64, 256}) {
    Canvas icon(size, size);
    drawIcon(icon);
    ctx.out.png(icon, size == 64 ? "gfx/icon.png" : "gfx/icon256.png");
  }
}

}  // namespace art
