// Fill digits: white with an ink outline so the game can tint them with the number's colour;
// the "second" digits (prefix b) stay white and are printed on the dark colour's paint.
// Satisfied markers go beside a digit, so they are sized from the digit they accompany.

#include <algorithm>
#include <cmath>
#include <string>

#include "generator.h"
#include "style.h"
#include "text.h"

namespace art {

namespace {

// DejaVu Sans Bold digits are about 0.73 em tall.
constexpr double kDigitHeightPerEm = 0.73;

struct DigitMetrics {
  double fontPx, outline;
  int width, height;
};

DigitMetrics metricsFor(int pitch) {
  DigitMetrics m{};
  const double digitHeight = pitch * 0.56;
  m.fontPx = digitHeight / kDigitHeightPerEm;
  // A heavy ink ring: it keeps light numbers (white, yellow, pink) readable on the tiles,
  // and tinting cannot lighten it.
  m.outline = std::max(2.0, m.fontPx * 0.12);
  const double pad = m.outline + 2;
  m.width = static_cast<int>(std::ceil(m.fontPx * 0.62 + 2 * pad));
  m.height = static_cast<int>(std::ceil(digitHeight + 2 * pad));
  return m;
}

void drawDigit(Canvas& c, const TypeFace& face, const DigitMetrics& m, int digit, bool second) {
  cairo_t* cr = c.cr();
  face.use(cr, m.fontPx);
  const std::string text = std::to_string(digit);
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  auto path = [&] { centredTextPath(cr, text, cx, cy); };

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  dropShadow(cr, path, 0.4, m.fontPx / 40);
  path();
  cairo_set_line_width(cr, 2 * m.outline + (second ? 1.5 : 0));
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  if (second) {
    path();
    cairo_set_line_width(cr, m.outline);
    setColour(cr, style::kHoney);
    cairo_stroke(cr);
  }
  path();
  // A slight fall-off keeps the tinted digit from looking flat.
  setVerticalGradient(cr, cy - m.height / 2.0, cy + m.height / 2.0, {1, 1, 1}, rgb8(222, 222, 222));
  cairo_fill(cr);
}

void drawMarker(Canvas& c, bool second) {
  cairo_t* cr = c.cr();
  const double d = c.width();
  const double r = d / 2 - 1.5;
  cairo_arc(cr, d / 2, d / 2, r, 0, 2 * M_PI);
  setColour(cr, style::kInk);
  cairo_fill(cr);
  cairo_arc(cr, d / 2, d / 2, r - std::max(1.5, d / 6), 0, 2 * M_PI);
  setColour(cr, second ? style::kHoney : Rgb{1, 1, 1});
  cairo_fill(cr);
  cairo_arc(cr, d / 2, d / 2, r * 0.45, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
  // Tiny catch-light toward the light source.
  cairo_arc(cr, d / 2 - r * 0.35, d / 2 - r * 0.35, r * 0.18, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.9);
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
    const int d = std::max(8, static_cast<int>(std::lround(m.height * 0.42)));
    for (bool second : {false, true}) {
      Canvas c(d, d);
      drawMarker(c, second);
      ctx.out.png(c, std::string("gfx/gui/game/") + (second ? "bpoint" : "point") + std::to_string(s) + ".png");
    }
  }
}

}  // namespace art
