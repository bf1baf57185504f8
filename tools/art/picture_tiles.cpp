// Picross picture tiles and Fill paints: full-pitch squares that join into a seamless picture
// once the grid closes, plus the tables that list them (data/atiles.dat, data/colors.dat).

#include <cmath>
#include <stdexcept>
#include <string>

#include "generator.h"
#include "keyvalue_writer.h"
#include "palette.h"
#include "style.h"

namespace art {

namespace {

// A flat square with a one-pixel bevel: light on the top and left, shade on the bottom and right.
void bevelSquare(cairo_t* cr, double p, const Rgb& c, double bevel) {
  setColour(cr, c);
  cairo_rectangle(cr, 0, 0, p, p);
  cairo_fill(cr);
  setColour(cr, {1, 1, 1}, bevel);
  cairo_rectangle(cr, 0, 0, p, 1);
  cairo_rectangle(cr, 0, 1, 1, p - 2);
  cairo_fill(cr);
  setColour(cr, {0, 0, 0}, bevel);
  cairo_rectangle(cr, 0, p - 1, p, 1);
  cairo_rectangle(cr, p - 1, 1, 1, p - 2);
  cairo_fill(cr);
}

void drawPictureTile(Canvas& canvas, const Rgb& c) {
  cairo_t* cr = canvas.cr();
  const double p = canvas.width();
  bevelSquare(cr, p, c, 0.10);
  // A faint diagonal sheen keeps large areas of one colour from looking dead.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, p, p);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.07);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.04);
  cairo_set_source(cr, sheen);
  cairo_rectangle(cr, 1, 1, p - 2, p - 2);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
}

// Paint set 0: glossy tile with a soft highlight, the game's default look.
void drawGlossyPaint(Canvas& canvas, const Rgb& c) {
  cairo_t* cr = canvas.cr();
  const double p = canvas.width();
  setVerticalGradient(cr, 0, p, lighten(c, 0.14), darken(c, 0.10));
  cairo_rectangle(cr, 0, 0, p, p);
  cairo_fill(cr);
  setColour(cr, {1, 1, 1}, 0.28);
  cairo_rectangle(cr, 0, 0, p, 1);
  cairo_rectangle(cr, 0, 1, 1, p - 2);
  cairo_fill(cr);
  setColour(cr, {0, 0, 0}, 0.18);
  cairo_rectangle(cr, 0, p - 1, p, 1);
  cairo_rectangle(cr, p - 1, 1, 1, p - 2);
  cairo_fill(cr);
  glossOverRect(cr, 1, 1, p - 2, p - 2, p * 0.12, 0.22);
}

// Paint set 1: matte, flat colour with a quiet inner edge.
void drawMattePaint(Canvas& canvas, const Rgb& c) {
  bevelSquare(canvas.cr(), canvas.width(), c, 0.14);
}

// The cross colour's picture is only an X laid over another swatch.
void drawCrossOverlay(Canvas& canvas, const Rgb& c, bool matte) {
  cairo_t* cr = canvas.cr();
  const double p = canvas.width();
  const double arm = p * 0.27, width = std::max(3.0, p * 0.15);
  cairo_set_line_cap(cr, matte ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, p / 2 - arm, p / 2 - arm);
    cairo_line_to(cr, p / 2 + arm, p / 2 + arm);
    cairo_move_to(cr, p / 2 + arm, p / 2 - arm);
    cairo_line_to(cr, p / 2 - arm, p / 2 + arm);
    cairo_set_line_width(cr, pass == 0 ? width + 3 : width);
    if (pass == 0)
      setColour(cr, style::kInk, 0.8);
    else
      setColour(cr, lighten(c, 0.35));
    cairo_stroke(cr);
  }
}

void writeAtiles(Context& ctx, const std::vector<PaletteEntry>& palette) {
  KeyValueWriter kv;
  kv.open("tiles");
  kv.number("i", {static_cast<int>(palette.size())});
  for (std::size_t n = 0; n < palette.size(); ++n) {
    kv.open("tile" + std::to_string(n + 1));
    kv.number("id", {palette[n].id});
    for (int s = 0; s < style::kTileCount; ++s)
      kv.string("gfx" + std::to_string(s),
                "gfx/atiles/t" + std::to_string(palette[n].id) + "_" + std::to_string(s) + ".png");
    kv.close();
  }
  kv.close();
  ctx.out.text("data/atiles.dat", kv.text());
}

void writeColors(Context& ctx, const std::vector<PaletteEntry>& palette) {
  KeyValueWriter kv;
  kv.open("colors");
  kv.number("i", {static_cast<int>(palette.size())});
  for (std::size_t n = 0; n < palette.size(); ++n) {
    const PaletteEntry& e = palette[n];
    kv.open("color" + std::to_string(n + 1));
    kv.number("id", {e.id});
    kv.number("rgb", {e.r, e.g, e.b});
    kv.number("showRGB", {e.r, e.g, e.b});
    kv.string("img0", "gfx/colors/c" + std::to_string(e.id) + "_");
    kv.string("img1", "gfx/colors/c" + std::to_string(e.id) + "m_");
    kv.close();
  }
  kv.close();
  ctx.out.text("data/colors.dat", kv.text());
}

// The game gives colour ids 1, 6 and 7 special meanings and keeps ids below 20.
void validateFillPalette(const std::vector<PaletteEntry>& colours) {
  bool hasCross = false;
  for (const PaletteEntry& e : colours) {
    if (e.id >= 20) throw std::runtime_error("fill colour id " + std::to_string(e.id) + " is not below 20");
    if (e.id == 1) hasCross = true;
    if (e.id == 6 && luma(e.colour) < 0.8) throw std::runtime_error("fill colour 6 must be very light");
    if (e.id == 7 && luma(e.colour) > 0.25) throw std::runtime_error("fill colour 7 must be very dark");
  }
  if (!hasCross) throw std::runtime_error("fill palette has no cross colour (id 1)");
}

}  // namespace

void generatePictureTiles(Context& ctx) {
  const auto atiles = readPalette(ctx.contentDir + "/atiles-palette.txt");
  for (const PaletteEntry& e : atiles)
    for (int s = 0; s < style::kTileCount; ++s) {
      Canvas c(ctx.tilePitch[s], ctx.tilePitch[s]);
      drawPictureTile(c, e.colour);
      ctx.out.png(c, "gfx/atiles/t" + std::to_string(e.id) + "_" + std::to_string(s) + ".png");
    }
  writeAtiles(ctx, atiles);

  const auto colours = readPalette(ctx.contentDir + "/fill-palette.txt");
  validateFillPalette(colours);
  for (const PaletteEntry& e : colours)
    for (int s = 0; s < style::kTileCount; ++s) {
      const int p = ctx.tilePitch[s];
      const std::string stem = "gfx/colors/c" + std::to_string(e.id);
      Canvas glossy(p, p), matte(p, p);
      if (e.id == 1) {
        drawCrossOverlay(glossy, e.colour, false);
        drawCrossOverlay(matte, e.colour, true);
      } else {
        drawGlossyPaint(glossy, e.colour);
        drawMattePaint(matte, e.colour);
      }
      ctx.out.png(glossy, stem + "_" + std::to_string(s) + ".png");
      ctx.out.png(matte, stem + "m_" + std::to_string(s) + ".png");
    }
  writeColors(ctx, colours);
}

}  // namespace art
