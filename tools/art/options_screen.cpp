// The settings screen: a dark honey-rimmed board (its labels are printed by the game in
// yellow), a title plaque, two slider grooves with their rims and knob, plus and minus
// buttons, on/off switches and the honey pill buttons whose labels the game prints.
// Layout the pictures are drawn for (screen coordinates): board at (270, 110), 484 x 440, wide
// enough that the steppers and the row of buttons keep clear of its rim;
// grooves at (330, 180) and (330, 250), their fill 335 x 6 at (+9, +7); knob centred on y 190
// and 260; switches at x 620; buttons in a row at y 420 and OK at y 478.

#include <string>

#include "generator.h"
#include "style.h"
#include "widgets.h"

namespace art {

namespace {

constexpr int kBoardW = 484, kBoardH = 440;
constexpr int kGrooveW = 355, kGrooveH = 20;
constexpr int kButtonW = 134, kButtonH = 40;
constexpr int kStep = 28;
constexpr int kSwitchW = 64, kSwitchH = 30;

void drawBoard(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = 4, y = 4, w = kBoardW - 10, h = kBoardH - 10, r = style::kPanelRadius;
  dropShadow(cr, [&] { roundedRect(cr, x, y, w, h, r); }, 0.5, 1.0);
  roundedRect(cr, x, y, w, h, r);
  setVerticalGradient(cr, y, y + h, style::kHoneyLight, style::kHoneyDark);
  cairo_fill(cr);
  // The dark wood inside the honey rim.
  const double inset = 7;
  roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, r - 4);
  setVerticalGradient(cr, y, y + h, style::kWood, style::kWoodDark);
  cairo_fill(cr);
  cairo_save(cr);
  roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, r - 4);
  cairo_clip(cr);
  setRadialGlow(cr, x + w * 0.3, y + h * 0.2, w * 0.7, style::kWoodLight, 0.35);
  cairo_paint(cr);
  cairo_restore(cr);
  // A recessed well for the switches.
  roundedRect(cr, 124, 168, 304, 124, 12);
  setColour(cr, style::kWell, 0.55);
  cairo_fill(cr);
  roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  glossOverRect(cr, x, y, w, h, r, 0.18);
}

void drawTitlePlaque(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 8, h = c.height() - 8;
  dropShadow(cr, [&] { roundedRect(cr, 3, 3, w, h, h / 2); });
  roundedRect(cr, 3, 3, w, h, h / 2);
  setVerticalGradient(cr, 3, 3 + h, style::kRose, darken(style::kRose, 0.35));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  glossOverRect(cr, 3, 3, w, h, h / 2, 0.35);
}

void drawGroove(Canvas& c) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 1, 1, kGrooveW - 2, kGrooveH - 2, 9);
  setColour(cr, style::kInk, 0.85);
  cairo_fill(cr);
  roundedRect(cr, 8, 6, kGrooveW - 16, 8, 4);
  setVerticalGradient(cr, 6, 14, darken(style::kWell, 0.4), style::kWell);
  cairo_fill(cr);
}

// The rim drawn over the groove's fill: open in the middle, a little gloss on the fill.
void drawGrooveRim(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 1, 1, kGrooveW - 2, kGrooveH - 2, 9);
  roundedRect(cr, 8, 6, kGrooveW - 16, 8, 4);
  setVerticalGradient(cr, 1, kGrooveH - 1, style::kHoneyLight, style::kHoneyDark);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRect(cr, 1.5, 1.5, kGrooveW - 3, kGrooveH - 3, 9);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  cairo_rectangle(cr, 9, 7, kGrooveW - 18, 2.5);
  setColour(cr, {1, 1, 1}, 0.3);
  cairo_fill(cr);
}

void drawStrip(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  setVerticalGradient(cr, 0, c.height(), style::kHoneyLight, style::kHoney);
  cairo_fill(cr);
}

void drawKnob(Canvas& c) {
  cairo_t* cr = c.cr();
  const double r = c.width() / 2.0 - 3, cx = c.width() / 2.0 - 1, cy = c.height() / 2.0 - 1;
  dropShadow(cr, [&] { cairo_arc(cr, cx, cy, r, 0, 6.2832); });
  cairo_arc(cr, cx, cy, r, 0, 6.2832);
  setVerticalGradient(cr, cy - r, cy + r, style::kCream, style::kHoney);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.35, 0, 6.2832);
  setColour(cr, style::kHoneyDark, 0.8);
  cairo_fill(cr);
  glossOverRect(cr, cx - r, cy - r, 2 * r, 2 * r, r, 0.45);
}

void drawSettingsPill(Canvas& c, bool lit) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 6, h = c.height() - 6;
  dropShadow(cr, [&] { roundedRect(cr, 2, 2, w, h, style::kButtonRadius); });
  roundedRect(cr, 2, 2, w, h, style::kButtonRadius);
  const Rgb top = style::kHoneyLight, bottom = style::kHoney;
  setVerticalGradient(cr, 2, 2 + h, lit ? hoverLit(top) : top, lit ? hoverLit(bottom) : bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  glossOverRect(cr, 2, 2, w, h, style::kButtonRadius, lit ? 0.5 : 0.35);
  if (lit) hoverRing(cr, [&] { roundedRect(cr, 5, 5, w - 6, h - 6, style::kButtonRadius - 3); });
}

void drawStepButton(Canvas& c, bool plus) {
  drawSettingsPill(c, false);
  cairo_t* cr = c.cr();
  const double cx = (c.width() - 2) / 2.0, cy = (c.height() - 2) / 2.0, arm = 7;
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, style::kInk);
  cairo_move_to(cr, cx - arm, cy);
  cairo_line_to(cr, cx + arm, cy);
  if (plus) {
    cairo_move_to(cr, cx, cy - arm);
    cairo_line_to(cr, cx, cy + arm);
  }
  cairo_stroke(cr);
}

// A soft cream glow laid over a button while the mouse is on it.
void drawHoverGlow(Canvas& c, double radius) {
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, c.width() - 6, c.height() - 6, radius);
  setColour(cr, style::kCream, 0.45);
  cairo_fill(cr);
}

void drawSwitch(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  const double w = kSwitchW - 6, h = kSwitchH - 6, r = h / 2;
  dropShadow(cr, [&] { roundedRect(cr, 2, 2, w, h, r); });
  roundedRect(cr, 2, 2, w, h, r);
  setVerticalGradient(cr, 2, 2 + h, on ? lighten(style::kTeal, 0.2) : style::kWell,
                      on ? darken(style::kTeal, 0.25) : darken(style::kWell, 0.3));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  const double kr = r - 3, kx = on ? 2 + w - r : 2 + r, ky = 2 + r;
  cairo_arc(cr, kx, ky, kr, 0, 6.2832);
  setVerticalGradient(cr, ky - kr, ky + kr, style::kCream, on ? style::kHoneyLight : style::kSand);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
}

template <class Draw>
void write(Context& ctx, int w, int h, const std::string& name, Draw draw) {
  Canvas canvas(w, h);
  draw(canvas);
  ctx.out.png(canvas, "gfx/gui/options/" + name);
}

}  // namespace

void generateOptionsScreen(Context& ctx) {
  write(ctx, kBoardW, kBoardH, "panel.png", drawBoard);
  write(ctx, 264, 56, "title.png", drawTitlePlaque);
  write(ctx, kGrooveW, kGrooveH, "bar2.png", drawGroove);
  write(ctx, kGrooveW, kGrooveH, "bar.png", drawGrooveRim);
  write(ctx, 337, 6, "pasek.png", drawStrip);
  write(ctx, 30, 30, "suwak.png", drawKnob);
  write(ctx, kButtonW, kButtonH, "button.png", [](Canvas& c) { drawSettingsPill(c, false); });
  write(ctx, kButtonW, kButtonH, "buttonOver.png", [](Canvas& c) { drawSettingsPill(c, true); });
  write(ctx, kStep, kStep, "plus.png", [](Canvas& c) { drawStepButton(c, true); });
  write(ctx, kStep, kStep, "minus.png", [](Canvas& c) { drawStepButton(c, false); });
  write(ctx, kStep, kStep, "stepOver.png", [](Canvas& c) { drawHoverGlow(c, style::kButtonRadius); });
  write(ctx, kSwitchW, kSwitchH, "on.png", [](Canvas& c) { drawSwitch(c, true); });
  write(ctx, kSwitchW, kSwitchH, "off.png", [](Canvas& c) { drawSwitch(c, false); });
  write(ctx, kSwitchW, kSwitchH, "switchOver.png", [](Canvas& c) { drawHoverGlow(c, (kSwitchH - 6) / 2.0); });
}

}  // namespace art
