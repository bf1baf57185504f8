// The stage screen's pictures: the panel behind the stage preview and level grid, and the
// level buttons in their three states with their hover looks and current-level marks.
// Screen layout the panel is drawn for: the preview card lies at (117, 67), 790 x 470; the
// stage title is printed at the top centre (y 10..45); level buttons fill y 550..740 between
// x 150 and 870 and the story text is printed in black over the same area; the "Map" and
// "Play" buttons sit in the bottom corners.

#include <cmath>
#include <string>

#include "generator.h"
#include "widgets.h"
#include "map_pictures.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

constexpr int W = 1024, H = 768;
// Size of one level-button canvas; the tablet is inset from it to leave room for its shadow.
constexpr int kLevelW = 96, kLevelH = 72;

// Paints a diagonal wood gradient, then 160 faint grain lines from a fixed-seed generator. Each
// line uses six draws, so adding or removing one shifts every later line. A line is a polyline
// sampled every 16 px, a sine wave about 565 px long per cycle.
void paintTable(cairo_t* cr) {
  cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, W, H);
  const Rgb a = style::kWoodLight, b = style::kWoodDark;
  cairo_pattern_add_color_stop_rgb(wood, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(wood, 1, b.r, b.g, b.b);
  cairo_set_source(cr, wood);
  cairo_paint(cr);
  cairo_pattern_destroy(wood);
  Rng rng(0x7ab1e);
  for (int i = 0; i < 160; ++i) {
    const double y = rng.uniform(0, H), amp = rng.uniform(1, 4), ph = rng.uniform(0, 6.28);
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= W; x += 16) cairo_line_to(cr, x, y + amp * std::sin(ph + x / 90));
    cairo_set_line_width(cr, rng.uniform(0.6, 2));
    setColour(cr, rng.uniform(0, 1) < 0.5 ? style::kWoodDark : style::kWoodLight, rng.uniform(0.1, 0.3));
    cairo_stroke(cr);
  }
}

// Draws a sheet with its shadow and an outlined cream-to-parchment body. A thin honey rule sits 6
// px inside the edge, with a corner radius 4 smaller.
void parchment(cairo_t* cr, double x, double y, double w, double h, double r) {
  dropShadow(cr, [&] { roundedRect(cr, x, y, w, h, r); }, 0.5, 3);
  roundedRect(cr, x, y, w, h, r);
  setVerticalGradient(cr, y, y + h, style::kCream, style::kParchment);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  roundedRect(cr, x + 6, y + 6, w - 12, h - 12, r - 4);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kHoneyDark, 0.6);
  cairo_stroke(cr);
}

// Layers go back to front: table, both sheets, the preview's mount and well, then the ribbon.
void paintPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  paintTable(cr);
  // The sheet that holds the preview, and the tray of level buttons and story text.
  parchment(cr, 90, 52, 844, 500, 18);
  parchment(cr, 130, 560, 764, 196, 18);
  // The preview's mount: a honey rim the card fits into.
  roundedRect(cr, 109, 59, 806, 486, 8);
  setVerticalGradient(cr, 59, 545, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // The well matches the preview card's place and size given in the header.
  cairo_rectangle(cr, 117, 67, 790, 470);
  setColour(cr, style::kWell);
  cairo_fill(cr);
  // The title ribbon at the top centre, dark enough for white lettering.
  auto ribbon = [&] {
    cairo_move_to(cr, 250, 4);
    cairo_line_to(cr, 774, 4);
    cairo_line_to(cr, 756, 27);
    cairo_line_to(cr, 774, 50);
    cairo_line_to(cr, 250, 50);
    cairo_line_to(cr, 268, 27);
    cairo_close_path(cr);
  };
  dropShadow(cr, ribbon, 0.5, 2);
  ribbon();
  setVerticalGradient(cr, 4, 50, lighten(style::kRose, 0.1), darken(style::kRose, 0.35));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  // Two honey rules 5 px inside the ribbon's top and bottom edges, ending 8 px short of the
  // notches.
  cairo_move_to(cr, 276, 9);
  cairo_line_to(cr, 748, 9);
  cairo_move_to(cr, 276, 45);
  cairo_line_to(cr, 748, 45);
  cairo_set_line_width(cr, 1);
  setColour(cr, style::kHoneyLight, 0.7);
  cairo_stroke(cr);
}

enum class LevelLook { Played, Open, Locked };

void tabletPath(cairo_t* cr, double x, double y, double w, double h) { roundedRect(cr, x, y, w, h, 16); }

// The tablet leaves 6 px right and below for its shadow (96 - 5 - 85 and 72 - 4 - 62). Each look
// picks a gradient, and hover lifts both colours. Then come the icon and a gloss, stronger under
// the mouse. A white inner ring is added only under the mouse.
void paintLevelButton(Canvas& c, LevelLook look, bool over) {
  cairo_t* cr = c.cr();
  const double x = 5, y = 4, w = c.width() - 11, h = c.height() - 10;
  Rgb top, bottom;
  switch (look) {
    case LevelLook::Played: top = style::kHoneyLight, bottom = style::kHoney; break;
    case LevelLook::Open: top = lighten(style::kTeal, 0.45), bottom = style::kTeal; break;
    case LevelLook::Locked: top = rgb8(190, 180, 176), bottom = rgb8(128, 118, 118); break;
  }
  if (over) top = hoverLit(top), bottom = hoverLit(bottom);
  dropShadow(cr, [&] { tabletPath(cr, x, y, w, h); }, 0.45, 1.5);
  tabletPath(cr, x, y, w, h);
  setVerticalGradient(cr, y, y + h, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  if (over) hoverRing(cr, [&] { tabletPath(cr, x + 3, y + 3, w - 6, h - 6); });
  const double cx = x + w / 2, cy = y + h / 2;
  // Round joins and caps stay set for the icon strokes and the later white ring.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (look) {
    case LevelLook::Played:
      // A star: this picture is solved.
      cairo_new_path(cr);
      // Ten points, starting at the top and 36 degrees apart, alternate radii 22 and 9.5 to make
      // five points. The star sits 1 px below the centre.
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 9.5 : 22;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + 1 + std::sin(a) * r);
      }
      cairo_close_path(cr);
      setVerticalGradient(cr, cy - 22, cy + 22, style::kCream, style::kHoneyLight);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      setColour(cr, style::kInk);
      cairo_stroke(cr);
      break;
    case LevelLook::Open:
      // A play arrow: waiting to be played.
      cairo_move_to(cr, cx - 10, cy - 15);
      cairo_line_to(cr, cx + 16, cy);
      cairo_line_to(cr, cx - 10, cy + 15);
      cairo_close_path(cr);
      setColour(cr, style::kCream);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 2);
      setColour(cr, style::kInk);
      cairo_stroke(cr);
      break;
    case LevelLook::Locked:
      // The shackle is a half circle of radius 8, with legs run down to cy + 1. The body, whose
      // top is at cy - 1, covers their ends.
      cairo_arc(cr, cx, cy - 5, 8, M_PI, 2 * M_PI);
      cairo_line_to(cr, cx + 8, cy + 1);
      cairo_move_to(cr, cx - 8, cy + 1);
      cairo_line_to(cr, cx - 8, cy - 5);
      cairo_set_line_width(cr, 4);
      setColour(cr, style::kInk);
      cairo_stroke(cr);
      roundedRect(cr, cx - 13, cy - 1, 26, 19, 4);
      setVerticalGradient(cr, cy - 1, cy + 18, style::kHoneyLight, style::kHoneyDark);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.8);
      setColour(cr, style::kInk);
      cairo_stroke(cr);
      // The keyhole fills with the ink colour still set from the outline.
      cairo_arc(cr, cx, cy + 7, 2.5, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
  }
  glossOverRect(cr, x + 3, y + 3, w - 6, h - 6, 13, over ? 0.55 : 0.38);
  if (over) {
    tabletPath(cr, x + 2.5, y + 2.5, w - 5, h - 5);
    cairo_set_line_width(cr, 2);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_stroke(cr);
  }
}

// The mark under the current level: a warm halo around the button.
void paintCurrentMark(Canvas& c, const Rgb& glow) {
  // The unit circle, scaled by half the width and height, becomes an ellipse filling the canvas.
  // On 124 x 98 its radii are 62 and 49. The restore drops the scale before the sparkles.
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, c.width() / 2.0, c.height() / 2.0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  setRadialGlow(cr, 0, 0, 1, glow, 0.95, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  // Sparkles at 45, 135, 225 and 315 degrees, set in 8 and 6 px from the ellipse. At 45 degrees on
  // 124 x 98 that is about (100.2, 79.4). All four are filled in one pass.
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2 + M_PI / 4;
    fourPointStarPath(cr, cx + std::cos(a) * (c.width() / 2.0 - 8), cy + std::sin(a) * (c.height() / 2.0 - 6), 1.5, 6,
                      0.4);
  }
  setColour(cr, {1, 1, 0.9});
  cairo_fill(cr);
}

}  // namespace

void generateStageScreen(Context& ctx) {
  Canvas back(W, H);
  paintPanel(back);
  ctx.out.jpeg(back, "gfx/gui/stageScreen/back.jpg", 90);

  const std::string dir = "gfx/gui/stageScreen/";
  // A null hover name writes only the plain picture, so the locked look gets no hover file.
  const struct {
    const char* normal;
    const char* over;
    LevelLook look;
  } looks[] = {{"level.png", "levelOver.png", LevelLook::Played},
               {"level1.png", "level1Over.png", LevelLook::Open},
               {"level2.png", nullptr, LevelLook::Locked}};
  for (const auto& l : looks) {
    // Writes one picture, or two when the look has a hover file.
    for (int over = 0; over < (l.over ? 2 : 1); ++over) {
      Canvas b(kLevelW, kLevelH);
      paintLevelButton(b, l.look, over);
      ctx.out.png(b, dir + (over ? l.over : l.normal));
    }
  }
  // Mark canvases are 28 x 26 px larger than a button: 124 x 98.
  Canvas act(kLevelW + 28, kLevelH + 26), act1(kLevelW + 28, kLevelH + 26);
  paintCurrentMark(act, style::kHoneyLight);
  paintCurrentMark(act1, rgb8(190, 255, 240));
  ctx.out.png(act, dir + "levelAct.png");
  ctx.out.png(act1, dir + "level1Act.png");

  // Play and Map buttons, each written plain and as Over under en/.
  for (const auto& [file, label] : {std::pair{"play", "Play"}, std::pair{"map", "Map"}})
    for (int hover = 0; hover < 2; ++hover) {
      Canvas b(130, 52);
      paintLabelButton(b, ctx.face, label, hover);
      ctx.out.png(b, dir + "en/" + file + (hover ? "Over" : "") + ".png");
    }
}

}  // namespace art
