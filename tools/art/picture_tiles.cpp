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

// Uncovered, a picture tile stands a little proud of the board: a lit top-left edge and a
// shaded bottom-right one, strong enough to tell it from a cover of the same tone.
void drawPictureTile(Canvas& canvas, const Rgb& c) {
  cairo_t* cr = canvas.cr();
  const double p = canvas.width();
  bevelSquare(cr, p, c, 0.28);
  // A faint diagonal sheen keeps large areas of one colour from looking dead.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, p, p);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.07);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.04);
  cairo_set_source(cr, sheen);
  cairo_rectangle(cr, 1, 1, p - 2, p - 2);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
}

// Every paint colour carries its own quiet motif, so no two paints differ by hue alone and
// players who tell some hues apart poorly can still match paint to number. Light paints
// take their motif in ink, dark ones in white.
enum class Motif { Dots, HStripes, Diagonal, Checks, Zigzag, VStripes, AntiDiagonal, Grid, BigDot, CrossHatch,
                   Bars, Corner, Diamond, SmallDots, DoubleV, Frame, Chevron, Cross };

void drawMotif(cairo_t* cr, double p, Motif motif, const Rgb& paint) {
  const bool light = luma(paint) > 0.55;
  cairo_save(cr);
  cairo_rectangle(cr, 1, 1, p - 2, p - 2);
  cairo_clip(cr);
  const double u = p / 6;  // the motif's grid unit
  cairo_set_line_width(cr, std::max(1.0, p / 16));
  auto dot = [&](double x, double y, double rad) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
  };
  auto line = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  };
  bool fill = false;
  switch (motif) {
    case Motif::Dots:
      for (double y : {2 * u, 4 * u})
        for (double x : {2 * u, 4 * u}) dot(x, y, u * 0.45);
      fill = true;
      break;
    case Motif::SmallDots:
      for (double y : {1.5 * u, 3 * u, 4.5 * u})
        for (double x : {1.5 * u, 3 * u, 4.5 * u}) dot(x, y, u * 0.3);
      fill = true;
      break;
    case Motif::BigDot: dot(3 * u, 3 * u, u * 1.1), fill = true; break;
    // No ring: an empty circle on a paint would read as a number's missing disc.
    case Motif::Zigzag:
      for (double y : {2 * u, 4.5 * u}) {
        cairo_move_to(cr, 0, y);
        for (int k = 1; k <= 6; ++k) cairo_line_to(cr, k * u, y + (k % 2 ? -u * 0.8 : 0));
      }
      break;
    case Motif::HStripes: for (double y : {1.5 * u, 3 * u, 4.5 * u}) line(0, y, p, y); break;
    case Motif::VStripes: for (double x : {1.5 * u, 3 * u, 4.5 * u}) line(x, 0, x, p); break;
    case Motif::Bars: for (double y : {1.2 * u, 4.8 * u}) line(0, y, p, y); break;
    case Motif::DoubleV: for (double x : {1.2 * u, 4.8 * u}) line(x, 0, x, p); break;
    case Motif::Diagonal: for (double d = -p; d < p; d += 2 * u) line(d, p, d + p, 0); break;
    case Motif::AntiDiagonal: for (double d = -p; d < p; d += 2 * u) line(d, 0, d + p, p); break;
    case Motif::CrossHatch:
      for (double d = -p; d < p; d += 2 * u) line(d, p, d + p, 0), line(d, 0, d + p, p);
      break;
    case Motif::Grid: for (double v : {2 * u, 4 * u}) line(v, 0, v, p), line(0, v, p, v); break;
    case Motif::Checks:
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
          if ((x + y) % 2 == 0) cairo_rectangle(cr, x * 2 * u, y * 2 * u, 2 * u, 2 * u);
      fill = true;
      break;
    case Motif::Corner:
      cairo_move_to(cr, p, p - 2.5 * u), cairo_line_to(cr, p, p), cairo_line_to(cr, p - 2.5 * u, p);
      cairo_close_path(cr);
      fill = true;
      break;
    case Motif::Diamond:
      cairo_move_to(cr, 3 * u, 1.5 * u), cairo_line_to(cr, 4.5 * u, 3 * u), cairo_line_to(cr, 3 * u, 4.5 * u);
      cairo_line_to(cr, 1.5 * u, 3 * u);
      cairo_close_path(cr);
      break;
    case Motif::Frame: cairo_rectangle(cr, 1.3 * u, 1.3 * u, 3.4 * u, 3.4 * u); break;
    case Motif::Chevron:
      for (double y : {2.2 * u, 4.2 * u}) cairo_move_to(cr, u, y + u), cairo_line_to(cr, 3 * u, y), cairo_line_to(cr, 5 * u, y + u);
      break;
    case Motif::Cross: line(3 * u, 1.2 * u, 3 * u, 4.8 * u), line(1.2 * u, 3 * u, 4.8 * u, 3 * u); break;
  }
  setColour(cr, light ? style::kInk : Rgb{1, 1, 1}, light ? 0.16 : 0.2);
  if (fill)
    cairo_fill(cr);
  else
    cairo_stroke(cr);
  cairo_restore(cr);
}

// Fill colour ids 2.. take the motifs in order (id 1, the cross, has none).
Motif motifFor(int id) { return static_cast<Motif>((id - 2) % (static_cast<int>(Motif::Cross) + 1)); }

// Every paint is framed in ink, so a painted tile cannot pass for the cover, whatever its
// colour: the cover has no dark edge.
void inkFrame(cairo_t* cr, double p) {
  const double w = style::paintFrameWidth(static_cast<int>(p));
  cairo_rectangle(cr, w / 2, w / 2, p - w, p - w);
  cairo_set_line_width(cr, w);
  setColour(cr, style::kInk, 0.9);
  cairo_stroke(cr);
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
    kv.number("rgb", {palette[n].r, palette[n].g, palette[n].b});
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
        drawMotif(glossy.cr(), p, motifFor(e.id), e.colour);
        drawMotif(matte.cr(), p, motifFor(e.id), e.colour);
        inkFrame(glossy.cr(), p);
        inkFrame(matte.cr(), p);
      }
      ctx.out.png(glossy, stem + "_" + std::to_string(s) + ".png");
      ctx.out.png(matte, stem + "m_" + std::to_string(s) + ".png");
    }
  writeColors(ctx, colours);
}

}  // namespace art
