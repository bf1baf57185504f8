// Fill numbers: white digits, which the game tints black on a light colour; the "second"
// digits (prefix b), outlined in ink, are printed white on a dark one. Each number stands on a
// backing disc, white so the game can tint it with the number's colour, ringed in ink and
// cream so it stands out on any paint and on the cover. A satisfied number carries a tick
// badge at its upper right, sized from the digit.

#include <algorithm>
#include <cmath>
#include <string>

#include "generator.h"
#include "style.h"
#include "text.h"
#include "widgets.h"

namespace art {

namespace {

// DejaVu Sans Bold digits are about 0.73 em tall.
constexpr double kDigitHeightPerEm = 0.73;

struct DigitMetrics {
  double fontPx;
  int width, height;
};

DigitMetrics metricsFor(int pitch) {
  DigitMetrics m{};
  const double digitHeight = pitch * 0.56;
  m.fontPx = digitHeight / kDigitHeightPerEm;
  const double pad = 3;
  m.width = static_cast<int>(std::ceil(m.fontPx * 0.62 + 2 * pad));
  m.height = static_cast<int>(std::ceil(digitHeight + 2 * pad));
  return m;
}

// The plain digits are bare white glyphs, which the game tints black for light discs; the
// second digits keep a thin ink outline around their white, for the dark discs.
void drawDigit(Canvas& c, const TypeFace& face, const DigitMetrics& m, int digit, bool second) {
  cairo_t* cr = c.cr();
  face.use(cr, m.fontPx);
  const std::string text = std::to_string(digit);
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (second) {
    centredTextPath(cr, text, cx, cy);
    cairo_set_line_width(cr, std::max(1.5, m.fontPx / 14));
    setColour(cr, style::kInk);
    cairo_stroke(cr);
  }
  centredTextPath(cr, text, cx, cy);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace

void drawTickBadge(Canvas& c, const Rgb& ring) {
  cairo_t* cr = c.cr();
  const double d = c.width();
  const double r = d / 2 - 0.5;
  cairo_arc(cr, d / 2, d / 2, r, 0, 2 * M_PI);
  setColour(cr, ring);
  cairo_fill(cr);
  cairo_arc(cr, d / 2, d / 2, r - std::max(1.0, d / 9), 0, 2 * M_PI);
  setColour(cr, darken(style::kTeal, 0.25));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, d * 0.27, d * 0.52);
  cairo_line_to(cr, d * 0.44, d * 0.70);
  cairo_line_to(cr, d * 0.74, d * 0.32);
  cairo_set_line_width(cr, std::max(1.5, d * 0.15));
  setColour(cr, {1, 1, 1});
  cairo_stroke(cr);
}

namespace {

// The backing disc: white (tinted by the game), an ink ring, and a cream halo outside it.
void drawDisc(Canvas& c) {
  cairo_t* cr = c.cr();
  const double d = c.width(), r = d / 2;
  const double halo = std::max(1.0, d / 22), ring = std::max(1.5, d / 14);
  cairo_arc(cr, r, r, r - 0.5, 0, 2 * M_PI);
  setColour(cr, style::kCream, 0.9);
  cairo_fill(cr);
  cairo_arc(cr, r, r, r - 0.5 - halo, 0, 2 * M_PI);
  setColour(cr, style::kInk);
  cairo_fill(cr);
  cairo_arc(cr, r, r, r - 0.5 - halo - ring, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

}  // namespace

void generateDigits(Context& ctx) {
  // Sizes 0 and 1 share the "_1" digits, so those are drawn for the size-1 pitch.
  for (int s = 1; s < style::kTileCount; ++s) {
    const DigitMetrics m = metricsFor(ctx.tilePitch[s]);
    for (int d = 0; d <= 9; ++d) {
      for (bool second : {false, true}) {
        Canvas c(m.width, m.height);
        drawDigit(c, ctx.face, m, d, second);
        ctx.out.png(c, std::string("gfx/numbers/") + (second ? "b" : "") + std::to_string(d) + "_" +
                           std::to_string(s) + ".png");
      }
    }
  }
  for (int s = 0; s < style::kTileCount; ++s) {
    const DigitMetrics m = metricsFor(ctx.tilePitch[std::max(1, s)]);
    const int d = std::max(10, static_cast<int>(std::lround(m.height * 0.55)));
    for (bool second : {false, true}) {
      Canvas c(d, d);
      // The satisfied number's tick; the one for dark discs is ringed in gold.
      drawTickBadge(c, second ? style::kHoney : style::kInk);
      ctx.out.png(c, std::string("gfx/gui/game/") + (second ? "bpoint" : "point") + std::to_string(s) + ".png");
    }
    const int disc = static_cast<int>(std::lround(ctx.tilePitch[std::max(1, s)] * 0.8));
    Canvas backing(disc, disc);
    drawDisc(backing);
    ctx.out.png(backing, "gfx/numbers/disc" + std::to_string(s) + ".png");
  }
}

}  // namespace art
