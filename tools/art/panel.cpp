// The side panel (a honey-wood board with recessed wells where the palette, tools, counter and
// hint slots sit), its localized titles, the Fill help button and the panel's round buttons.
// Screen layout the board is drawn for: it starts at x 840; the palette and the tools use
// y 236..392, the hint slots y 442..602; titles sit at y 200, 324 and 410.

#include <cmath>
#include <string>

#include "generator.h"
#include "widgets.h"
#include "rng.h"
#include "style.h"
#include "text.h"

namespace art {

namespace {

constexpr int kPanelWidth = 184;
constexpr int kPanelHeight = 768;
constexpr int kPanelScreenX = 1024 - kPanelWidth;

void drawWoodBoard(cairo_t* cr) {
  const double x0 = 8;
  // Shadow cast on the play area.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, x0 + 2, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0, style::kInk.r, style::kInk.g, style::kInk.b, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, style::kInk.r, style::kInk.g, style::kInk.b, 0.45);
  cairo_set_source(cr, shade);
  cairo_rectangle(cr, 0, 0, x0 + 2, kPanelHeight);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);

  // Board, lit from the left.
  cairo_pattern_t* body = cairo_pattern_create_linear(x0, 0, kPanelWidth, 0);
  const Rgb l = style::kWoodLight, m = style::kWood, d = darken(style::kWood, 0.12);
  cairo_pattern_add_color_stop_rgb(body, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(body, 0.35, m.r, m.g, m.b);
  cairo_pattern_add_color_stop_rgb(body, 1, d.r, d.g, d.b);
  cairo_set_source(cr, body);
  cairo_rectangle(cr, x0, 0, kPanelWidth - x0, kPanelHeight);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // Grain: long wavy strokes, a little lighter or darker than the board.
  Rng rng(0x5eed0001);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.uniform(x0 + 4, kPanelWidth);
    const double amp = rng.uniform(1, 5), phase = rng.uniform(0, 6.28), len = rng.uniform(120, 700);
    const double y = rng.uniform(-100, kPanelHeight);
    cairo_move_to(cr, x, y);
    for (double t = 0; t <= len; t += 8) cairo_line_to(cr, x + amp * std::sin(phase + t / 60), y + t);
    cairo_set_line_width(cr, rng.uniform(0.6, 2.2));
    const bool light = rng.uniform(0, 1) < 0.4;
    setColour(cr, light ? style::kWoodLight : style::kWoodDark, rng.uniform(0.08, 0.22));
    cairo_stroke(cr);
  }

  // Honey rim along the left edge.
  setVerticalGradient(cr, 0, kPanelHeight, style::kHoneyLight, style::kHoneyDark);
  cairo_rectangle(cr, x0, 0, 5, kPanelHeight);
  cairo_fill(cr);
  setColour(cr, {1, 1, 1}, 0.45);
  cairo_rectangle(cr, x0 + 1, 0, 1.5, kPanelHeight);
  cairo_fill(cr);
  setColour(cr, style::kInk, 0.6);
  cairo_rectangle(cr, x0 + 5, 0, 1, kPanelHeight);
  cairo_fill(cr);
}

// A recessed well: dark inside, shaded at the top edge, a lit lip at the bottom edge.
void drawWell(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x - 1, y - 1, w + 2, h + 3, style::kPanelRadius + 1);
  setColour(cr, {1, 1, 1}, 0.22);
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, style::kPanelRadius);
  setVerticalGradient(cr, y, y + h, darken(style::kWell, 0.25), style::kWell);
  cairo_fill(cr);
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, style::kPanelRadius);
  cairo_clip(cr);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, y, 0, y + 14);
  cairo_pattern_add_color_stop_rgba(inner, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(inner, 1, 0, 0, 0, 0);
  cairo_set_source(cr, inner);
  cairo_paint(cr);
  cairo_pattern_destroy(inner);
  cairo_restore(cr);
  roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, style::kPanelRadius);
  cairo_set_line_width(cr, 1);
  setColour(cr, style::kInk, 0.7);
  cairo_stroke(cr);
}

// Small honey diamond used as an ornament on the board.
void drawStud(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r, cy);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r, cy);
  cairo_close_path(cr);
  setVerticalGradient(cr, cy - r, cy + r, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, style::kInk, 0.8);
  cairo_stroke(cr);
}

void drawPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  drawWoodBoard(cr);
  const double wx = 850 - kPanelScreenX, ww = 170;
  drawWell(cr, wx, 16, ww, 170);   // room for the panel's buttons
  drawWell(cr, wx, 236, ww, 156);  // palette or tools and mistakes
  drawWell(cr, wx, 442, ww, 160);  // hint slots
  for (double y : {205.0, 417.0}) {
    drawStud(cr, wx + 6, y + 12, 5);
    drawStud(cr, wx + ww - 6, y + 12, 5);
  }
  // A mosaic carved flat into the wood at the foot of the board: grooves only, no raised face
  // or frame, so it reads as ornament and not as a button.
  const double ex = wx + ww / 2, ey = 688;
  auto grooves = [&](double shift) {
    for (int k = 0; k <= 3; ++k) {
      const double at = -30 + k * 20 + shift;
      cairo_move_to(cr, ex - 30 + shift, ey + at);
      cairo_line_to(cr, ex + 30 + shift, ey + at);
      cairo_move_to(cr, ex + at, ey - 30 + shift);
      cairo_line_to(cr, ex + at, ey + 30 + shift);
    }
  };
  cairo_set_line_width(cr, 1.2);
  grooves(1);
  setColour(cr, style::kWoodLight, 0.25);
  cairo_stroke(cr);
  grooves(0);
  setColour(cr, style::kInk, 0.35);
  cairo_stroke(cr);
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 3; ++col)
      if ((r + col) % 2 == 0) {
        cairo_rectangle(cr, ex - 28 + col * 20, ey - 28 + r * 20, 16, 16);
        setColour(cr, style::kWoodDark, 0.3);
        cairo_fill(cr);
      }
}

void pauseSymbol(cairo_t* cr, double cx, double cy, double r) {
  setColour(cr, style::kInk);
  roundedRect(cr, cx - r * 0.42, cy - r * 0.45, r * 0.3, r * 0.9, r * 0.08);
  roundedRect(cr, cx + r * 0.12, cy - r * 0.45, r * 0.3, r * 0.9, r * 0.08);
  cairo_fill(cr);
}

void showSymbol(cairo_t* cr, double cx, double cy, double r) {
  // A magnifying glass: "look for the number that is not satisfied yet".
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, r * 0.16);
  cairo_arc(cr, cx - r * 0.12, cy - r * 0.12, r * 0.34, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, r * 0.2);
  cairo_move_to(cr, cx + r * 0.14, cy + r * 0.14);
  cairo_line_to(cr, cx + r * 0.48, cy + r * 0.48);
  cairo_stroke(cr);
  cairo_arc(cr, cx - r * 0.12, cy - r * 0.12, r * 0.26, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
}

// A hooked arrow turning back (undo), or mirrored, forward (redo).
void turnArrow(cairo_t* cr, double cx, double cy, double r, bool forward) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (forward) cairo_scale(cr, -1, 1);
  setColour(cr, style::kInk);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, r * 0.18);
  cairo_arc(cr, r * 0.05, r * 0.12, r * 0.36, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, -r * 0.3, r * 0.48);
  cairo_move_to(cr, r * 0.05, -r * 0.24);
  cairo_line_to(cr, -r * 0.22, -r * 0.24);
  cairo_stroke(cr);
  cairo_move_to(cr, -r * 0.5, -r * 0.24);
  cairo_line_to(cr, -r * 0.16, -r * 0.5);
  cairo_line_to(cr, -r * 0.16, r * 0.02);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void undoSymbol(cairo_t* cr, double cx, double cy, double r) { turnArrow(cr, cx, cy, r, false); }
void redoSymbol(cairo_t* cr, double cx, double cy, double r) { turnArrow(cr, cx, cy, r, true); }

}  // namespace

// Cream lettering with an ink outline and a soft drop shadow, centred in the canvas.
void drawTitle(Canvas& c, const TypeFace& face, const std::string& text, double px) {
  cairo_t* cr = c.cr();
  face.use(cr, px);
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  auto path = [&] { centredTextPath(cr, text, cx, cy); };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  dropShadow(cr, [&] {
    path();
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
  }, 0.5);
  path();
  cairo_set_line_width(cr, 3.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  path();
  setVerticalGradient(cr, cy - px / 2, cy + px / 2, style::kCream, style::kHoneyLight);
  cairo_fill(cr);
}

Rgb hoverLit(const Rgb& c) { return lighten(c, 0.5); }

void hoverRing(cairo_t* cr, const std::function<void()>& insetPath) {
  insetPath();
  cairo_set_line_width(cr, 2.5);
  setColour(cr, {1, 1, 1}, 0.95);
  cairo_stroke(cr);
}

void drawPill(Canvas& c, bool over) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height(), r = (h - 6) / 2;
  dropShadow(cr, [&] { roundedRect(cr, 2, 2, w - 6, h - 6, r); }, 0.45);
  roundedRect(cr, 2, 2, w - 6, h - 6, r);
  const Rgb top = lighten(style::kHoneyLight, 0.15), bottom = mix(style::kHoney, style::kHoneyDark, 0.35);
  setVerticalGradient(cr, 2, h - 4, over ? hoverLit(top) : top, over ? hoverLit(bottom) : bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  glossOverRect(cr, 4, 4, w - 10, h - 10, r - 2, over ? 0.65 : 0.5);
  if (over) hoverRing(cr, [&] { roundedRect(cr, 5, 5, w - 12, h - 12, r - 3); });
}

// Round glossy button with an ink symbol drawn by `symbol` around the centre.
void drawRoundButton(Canvas& c, bool over, const ButtonSymbol& symbol) {
  cairo_t* cr = c.cr();
  const double d = c.width(), r = d / 2 - 4;
  dropShadow(cr, [&] { cairo_arc(cr, d / 2, d / 2, r, 0, 2 * M_PI); }, 0.45);
  cairo_arc(cr, d / 2, d / 2, r, 0, 2 * M_PI);
  setVerticalGradient(cr, 4, d - 4, over ? hoverLit(style::kHoneyLight) : style::kHoneyLight,
                      over ? hoverLit(style::kHoneyDark) : style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  if (over) hoverRing(cr, [&] { cairo_arc(cr, d / 2, d / 2, r - 3, 0, 2 * M_PI); });
  symbol(cr, d / 2, d / 2, r);
  glossOverRect(cr, d / 2 - r * 0.8, d / 2 - r * 0.9, r * 1.6, r * 1.2, r * 0.6, over ? 0.55 : 0.4);
}

void generatePanel(Context& ctx) {
  Canvas panel(kPanelWidth, kPanelHeight);
  drawPanel(panel);
  ctx.out.png(panel, "gfx/gui/game/panel.png");

  struct Title {
    const char* file;
    const char* text;
    int width, height;
    double px;
  };
  // Widths put each title's centre at x 938, the centre line of the panel's wells.
  for (const Title& t : {Title{"colors", "Colours", 156, 36, 25}, Title{"hints", "Hints", 164, 34, 25},
                         Title{"mistakes", "Mistakes", 164, 24, 18}}) {
    Canvas c(t.width, t.height);
    drawTitle(c, ctx.face, t.text, t.px);
    ctx.out.png(c, std::string("gfx/gui/game/en/") + t.file + ".png");
  }

  for (int over = 0; over < 2; ++over) {
    Canvas button(168, 54);
    drawPill(button, over);
    ctx.out.png(button, "gfx/gui/game/button" + std::to_string(over) + ".png");
    const struct {
      const char* name;
      void (*symbol)(cairo_t*, double, double, double);
    } roundButtons[] = {{"pause", pauseSymbol}, {"show", showSymbol}, {"undo", undoSymbol}, {"redo", redoSymbol}};
    for (const auto& round : roundButtons) {
      Canvas button(64, 64);
      drawRoundButton(button, over, round.symbol);
      ctx.out.png(button, std::string("gfx/gui/game/") + round.name + (over ? "Over" : "") + ".png");
    }
  }
}

}  // namespace art
