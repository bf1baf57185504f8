// The puzzle shelf: its backdrop, the row every listed puzzle stands on (plain and under the
// mouse) and the mark of a solved puzzle. The game prints the rows' texts: the left well
// (124 px) takes the size, the rest the title, the verdict and the records. Layout in
// gfx/gui/shelf/en/shelf.gui.

#include "dusk.h"
#include "generator.h"
#include "style.h"
#include "widgets.h"

namespace art {

namespace {

constexpr int kRowW = 840, kRowH = 76;
constexpr double kWellW = 124;

void paintRow(Canvas& c, bool over) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 6, h = c.height() - 6, r = 14;
  dropShadow(cr, [&] { roundedRect(cr, 2, 2, w, h, r); }, 0.45, 2);
  roundedRect(cr, 2, 2, w, h, r);
  const Rgb top = lighten(style::kParchment, 0.45), bottom = style::kParchment;
  setVerticalGradient(cr, 2, h, over ? hoverLit(top) : top, over ? hoverLit(bottom) : bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  if (over) hoverRing(cr, [&] { roundedRect(cr, 5, 5, w - 6, h - 6, r - 3); });
  // The size's well at the left end.
  roundedRect(cr, 10, 10, kWellW - 14, h - 16, 9);
  setVerticalGradient(cr, 10, h - 6, darken(style::kParchment, 0.12), darken(style::kParchment, 0.04));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, style::kInk, 0.6);
  cairo_stroke(cr);
  glossOverRect(cr, 4, 4, w - 4, h / 2, r, 0.25);
}

}  // namespace

void generateShelfScreen(Context& ctx) {
  {
    Canvas back(1024, 768);
    paintWarmDusk(back, 0x5eed0b05);
    ctx.out.jpeg(back, "gfx/gui/shelf/back.jpg");
  }
  for (int over = 0; over < 2; ++over) {
    Canvas row(kRowW, kRowH);
    paintRow(row, over != 0);
    ctx.out.png(row, over ? "gfx/gui/shelf/rowOver.png" : "gfx/gui/shelf/row.png");
  }
  Canvas solved(52, 52);
  drawTickBadge(solved, style::kHoney);
  ctx.out.png(solved, "gfx/gui/shelf/solved.png");
}

}  // namespace art
