// Picross tool icons: the hand (uncover) and the hook pick (break), each normal and hovered,
// and the frame that slides between them. All 80 x 80 and drawn to be mid-handled: the game
// places their centres at the middle of the 80 x 80 tool squares.

#include <cmath>
#include <functional>
#include <string>

#include "generator.h"
#include "style.h"

namespace art {

namespace {

constexpr int kToolSize = 80;

void fillAndOutline(cairo_t* cr, const std::function<void()>& path, const Rgb& top, const Rgb& bottom,
                    double y0, double y1) {
  path();
  setVerticalGradient(cr, y0, y1, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
}

void hoverGlow(cairo_t* cr) {
  setRadialGlow(cr, 40, 40, 38, style::kHoneyLight, 0.75, 0.35);
  cairo_paint(cr);
}

void drawHand(Canvas& c, bool over) {
  cairo_t* cr = c.cr();
  if (over) hoverGlow(cr);
  const Rgb light = over ? rgb8(255, 250, 236) : rgb8(255, 240, 214);
  const Rgb shade = over ? rgb8(246, 206, 160) : rgb8(226, 182, 136);
  auto piece = [&](double x, double y, double w, double h, double r) {
    fillAndOutline(cr, [&] { roundedRect(cr, x, y, w, h, r); }, light, shade, y, y + h);
  };
  dropShadow(cr, [&] {
    roundedRect(cr, 24, 36, 36, 30, 10);
    roundedRect(cr, 27, 8, 12, 36, 6);
  }, 0.35);
  // Folded fingers on the right, knuckles toward the viewer; the index finger points up on the left.
  piece(51, 38, 10, 14, 5);    // little finger
  piece(45, 35, 10, 15, 5);    // ring finger
  piece(38, 33, 10, 16, 5);    // middle finger
  piece(24, 37, 36, 29, 10);   // palm
  piece(27, 8, 12, 39, 6);     // index finger
  cairo_save(cr);
  cairo_translate(cr, 27, 52);
  cairo_rotate(cr, -0.5);
  piece(-12, -5, 18, 10, 5);   // thumb
  cairo_restore(cr);
  // Cuff.
  fillAndOutline(cr, [&] { roundedRect(cr, 27, 62, 30, 11, 4); }, style::kHoneyLight, style::kHoneyDark, 62, 73);
  // Knuckle creases and a nail hint.
  cairo_set_line_width(cr, 1.2);
  setColour(cr, style::kInk, 0.5);
  for (double x : {43.0, 50.0, 56.0}) {
    cairo_move_to(cr, x, 44);
    cairo_line_to(cr, x, 48);
  }
  cairo_stroke(cr);
  roundedRect(cr, 30, 11, 6, 6, 3);
  setColour(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

void drawPick(Canvas& c, bool over) {
  cairo_t* cr = c.cr();
  if (over) hoverGlow(cr);
  // Handle: a wooden shaft from the bottom left up to the head.
  auto handle = [&] {
    cairo_save(cr);
    cairo_translate(cr, 40, 44);
    cairo_rotate(cr, 0.72);
    roundedRect(cr, -4.5, -28, 9, 56, 4.5);
    cairo_restore(cr);
  };
  dropShadow(cr, handle, 0.35);
  fillAndOutline(cr, handle, style::kWoodLight, style::kWoodDark, 16, 72);
  // Head: a curved steel hook across the top of the shaft.
  auto head = [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 44, 44, 32, -M_PI * 0.93, -M_PI * 0.07);
    cairo_arc_negative(cr, 46, 50, 30, -M_PI * 0.12, -M_PI * 0.88);
    cairo_close_path(cr);
  };
  dropShadow(cr, head, 0.35);
  const Rgb steelTop = over ? rgb8(236, 244, 252) : rgb8(214, 224, 236);
  const Rgb steelBottom = over ? rgb8(140, 160, 188) : rgb8(110, 126, 150);
  fillAndOutline(cr, head, steelTop, steelBottom, 12, 30);
  // Binding where head meets shaft.
  fillAndOutline(cr, [&] { roundedRect(cr, 53, 15, 12, 12, 3); }, style::kHoneyLight, style::kHoneyDark, 15, 27);
  cairo_arc(cr, 44, 44, 28, -M_PI * 0.85, -M_PI * 0.6);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {1, 1, 1}, 0.85);
  cairo_stroke(cr);
}

void drawToolFrame(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = kToolSize;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 2, 2, s - 4, s - 4, 16);
  roundedRect(cr, 8, 8, s - 16, s - 16, 11);
  setVerticalGradient(cr, 0, s, style::kHoneyLight, style::kHoneyDark);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.5);
  roundedRect(cr, 2, 2, s - 4, s - 4, 16);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  roundedRect(cr, 8, 8, s - 16, s - 16, 11);
  setColour(cr, style::kInk, 0.8);
  cairo_stroke(cr);
  roundedRect(cr, 3.8, 3.8, s - 7.6, s - 7.6, 14);
  setColour(cr, {1, 1, 1}, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Corner gems.
  for (auto [x, y] : {std::pair{5.0, 5.0}, {s - 5, 5.0}, {5.0, s - 5}, {s - 5, s - 5}}) {
    cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
    setColour(cr, style::kTeal);
    cairo_fill_preserve(cr);
    setColour(cr, style::kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x - 1.2, y - 1.2, 1.3, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

void generateTools(Context& ctx) {
  for (bool over : {false, true}) {
    const std::string suffix = over ? "over" : "normal";
    Canvas hand(kToolSize, kToolSize), pick(kToolSize, kToolSize);
    drawHand(hand, over);
    drawPick(pick, over);
    ctx.out.png(hand, "gfx/gui/game/reka-" + suffix + ".png");
    ctx.out.png(pick, "gfx/gui/game/hak-" + suffix + ".png");
  }
  Canvas frame(kToolSize, kToolSize);
  drawToolFrame(frame);
  ctx.out.png(frame, "gfx/gui/game/frame.png");
}

}  // namespace art
