// What a player sees before the menu: the studio mark (the one partner picture), and the
// loading screen's backdrop with the game's name, its bar and the bar's frame.
// The loading screen draws the bar centred on (512, 710) and its "Loading" line at y 720.

#include <string>

#include "generator.h"
#include "widgets.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

constexpr int W = 1024, H = 768;
constexpr int kBarW = 520, kBarH = 28;       // the frame
constexpr int kFillW = 508, kFillH = 16;     // the filling, seen through the frame's slot

// The studio's monogram: an "N" picked out on a 5 x 5 grid of glossy tiles, as a solved
// picture puzzle would show it.
constexpr const char* kMonogram[5] = {"X...X", "XX..X", "X.X.X", "X..XX", "X...X"};

void glossyTile(cairo_t* cr, double x, double y, double size, const Rgb& colour) {
  const double r = size * 0.18;
  dropShadow(cr, [&] { roundedRect(cr, x, y, size, size, r); }, -1.0, size / 40);
  roundedRect(cr, x, y, size, size, r);
  setVerticalGradient(cr, y, y + size, lighten(colour, 0.25), darken(colour, 0.15));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  glossOverRect(cr, x + 2, y + 2, size - 4, size - 4, r, 0.45);
}

// The monogram with its top-left corner at (x, y); empty cells are pale sunken squares.
void drawMonogram(cairo_t* cr, double x, double y, double pitch) {
  const double size = pitch * 0.86;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      const double tx = x + col * pitch, ty = y + row * pitch;
      if (kMonogram[row][col] == 'X') {
        glossyTile(cr, tx, ty, size, row + col < 4 ? style::kHoney : style::kTeal);
      } else {
        roundedRect(cr, tx + size * 0.2, ty + size * 0.2, size * 0.6, size * 0.6, size * 0.12);
        setColour(cr, style::kCream, 0.12);
        cairo_fill(cr);
      }
    }
}

// Lettering drawn on its own canvas, then laid on `target` centred on (cx, cy).
void layTitle(const Context& ctx, Canvas& target, const std::string& text, double px, double cx, double cy) {
  Canvas words(static_cast<int>(px * (text.size() * 0.62 + 1)), static_cast<int>(px * 1.6));
  drawTitle(words, ctx.face, text, px);
  cairo_set_source_surface(target.cr(), words.surface(), cx - words.width() / 2.0, cy - words.height() / 2.0);
  cairo_paint(target.cr());
}

void paintWarmDusk(Canvas& c, unsigned seed) {
  cairo_t* cr = c.cr();
  setVerticalGradient(cr, 0, H, rgb8(92, 46, 58), rgb8(40, 22, 34));
  cairo_paint(cr);
  setRadialGlow(cr, W * 0.5, H * 0.38, W * 0.55, style::kHoney, 0.35, 0.1);
  cairo_paint(cr);
  // A scatter of faint tiles, like pieces left on a tray.
  Rng rng(seed);
  for (int i = 0; i < 60; ++i) {
    const double s = rng.uniform(10, 34), x = rng.uniform(-20, W), y = rng.uniform(-20, H);
    roundedRect(cr, x, y, s, s, s * 0.2);
    setColour(cr, rng.uniform(0, 1) < 0.5 ? style::kHoneyLight : style::kCream, rng.uniform(0.03, 0.09));
    cairo_fill(cr);
  }
}

void paintStudioMark(const Context& ctx, Canvas& c) {
  paintWarmDusk(c, 0x5eed0b01);
  constexpr double pitch = 56;
  drawMonogram(c.cr(), W / 2.0 - pitch * 2.5, 180, pitch);
  layTitle(ctx, c, "Nonaria Studio", 54, W / 2.0, 540);
}

void paintLoadingBack(const Context& ctx, Canvas& c) {
  paintWarmDusk(c, 0x5eed0b02);
  cairo_t* cr = c.cr();
  constexpr double pitch = 40;
  drawMonogram(cr, W / 2.0 - pitch * 2.5, 150, pitch);
  layTitle(ctx, c, "Nonaria", 110, W / 2.0, 440);
  // A recessed well under the bar.
  roundedRect(cr, 512 - kBarW / 2.0 - 14, 710 - kBarH / 2.0 - 10, kBarW + 28, kBarH + 54, 18);
  setColour(cr, style::kInk, 0.35);
  cairo_fill(cr);
}

void paintBarFill(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 0, 0, kFillW, kFillH, kFillH / 2.0);
  setVerticalGradient(cr, 0, kFillH, lighten(style::kTeal, 0.35), darken(style::kTeal, 0.2));
  cairo_fill(cr);
  glossOverRect(cr, 1, 1, kFillW - 2, kFillH - 2, kFillH / 2.0 - 1, 0.5);
}

// A honey rim around a dark slot; the slot is see-through so the filling shows.
void paintBarFrame(Canvas& c) {
  cairo_t* cr = c.cr();
  const double slotX = (kBarW - kFillW) / 2.0, slotY = (kBarH - kFillH) / 2.0;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 1, 1, kBarW - 2, kBarH - 2, kBarH / 2.0 - 1);
  roundedRect(cr, slotX, slotY, kFillW, kFillH, kFillH / 2.0);
  setVerticalGradient(cr, 0, kBarH, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  glossOverRect(cr, 2, 2, kBarW - 4, slotY, kBarH / 2.0, 0.35);
}

}  // namespace

void generateStartScreens(Context& ctx) {
  {
    Canvas mark(W, H);
    paintStudioMark(ctx, mark);
    ctx.out.jpeg(mark, "gfx/branding/partnerscreen-1.jpg");
  }
  {
    Canvas back(W, H);
    paintLoadingBack(ctx, back);
    ctx.out.jpeg(back, "gfx/gui/loading/back.jpg");
  }
  Canvas fill(kFillW, kFillH);
  paintBarFill(fill);
  ctx.out.png(fill, "gfx/gui/loading/pasek.png");
  Canvas frame(kBarW, kBarH);
  paintBarFrame(frame);
  ctx.out.png(frame, "gfx/gui/loading/bar.png");
}

}  // namespace art
