// The quest's boxes: the yes/no question, the mode pick with its stage pips and mode cards,
// the lost-level box, the continue-or-new box, the level summary's frame and statistics plaque,
// and the pill buttons their scripts share. Texts are not baked: the GUI scripts and the game
// print them, so every panel leaves calm room where they go.

#include <cmath>
#include <string>

#include "generator.h"
#include "style.h"
#include "widgets.h"

namespace art {

namespace {

enum class Face { Dark, Light };

// A rounded panel with a wooden rim, a honey moulding and a dark well (for light text) or a
// parchment face (for dark text).
void drawDialogPanel(Canvas& c, Face face) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 8, h = c.height() - 8, r = 26;
  dropShadow(cr, [&] { roundedRect(cr, 2, 2, w, h, r); }, 0.5, 2.5);
  roundedRect(cr, 2, 2, w, h, r);
  setVerticalGradient(cr, 2, h, style::kWoodLight, style::kWoodDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, style::kUiOutline);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  roundedRect(cr, 10, 10, w - 16, h - 16, r - 8);
  setVerticalGradient(cr, 10, h - 6, style::kHoneyLight, style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  const double ix = 18, iy = 18, iw = w - 32, ih = h - 32;
  roundedRect(cr, ix, iy, iw, ih, r - 12);
  if (face == Face::Dark)
    setVerticalGradient(cr, iy, iy + ih, darken(style::kWell, 0.2), lighten(style::kWell, 0.08));
  else
    setVerticalGradient(cr, iy, iy + ih, lighten(style::kParchment, 0.45), style::kParchment);
  cairo_fill_preserve(cr);
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Inner shadow under the moulding, and a faint light from the top left.
  cairo_save(cr);
  roundedRect(cr, ix, iy, iw, ih, r - 12);
  cairo_clip(cr);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, iy, 0, iy + 18);
  cairo_pattern_add_color_stop_rgba(inner, 0, 0, 0, 0, face == Face::Dark ? 0.5 : 0.18);
  cairo_pattern_add_color_stop_rgba(inner, 1, 0, 0, 0, 0);
  cairo_set_source(cr, inner);
  cairo_paint(cr);
  cairo_pattern_destroy(inner);
  setRadialGlow(cr, ix + iw * 0.3, iy + ih * 0.2, iw * 0.8, face == Face::Dark ? style::kHoney : style::kCream,
                face == Face::Dark ? 0.12 : 0.5);
  cairo_paint(cr);
  cairo_restore(cr);
  // Honey studs in the rim's corners.
  for (double sx : {22.0, w - 18}) {
    for (double sy : {22.0, h - 18}) {
      cairo_arc(cr, sx, sy, 4.5, 0, 2 * M_PI);
      setVerticalGradient(cr, sy - 5, sy + 5, style::kCream, style::kHoneyDark);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1);
      setColour(cr, style::kInk);
      cairo_stroke(cr);
    }
  }
}

void glossyTile(cairo_t* cr, double x, double y, double s, const Rgb& c) {
  roundedRect(cr, x, y, s, s, s * 0.18);
  setVerticalGradient(cr, y, y + s, lighten(c, 0.25), darken(c, 0.18));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  setColour(cr, style::kInk, 0.8);
  cairo_stroke(cr);
  glossOverRect(cr, x + 1.5, y + 1.5, s - 3, s - 3, s * 0.16, 0.4);
}

// A card for one mode of play: a small, correct puzzle on a glossy honey card. The puzzle
// keeps to the card's upper part; the GUI prints the mode's name in the calm strip below it.
void drawModeCard(Canvas& c, bool over, bool picross, const TypeFace& face) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 8, h = c.height() - 8;
  dropShadow(cr, [&] { roundedRect(cr, 2, 2, w, h, 18); }, 0.5);
  roundedRect(cr, 2, 2, w, h, 18);
  setVerticalGradient(cr, 2, h, over ? lighten(style::kHoneyLight, 0.35) : style::kHoneyLight,
                      over ? style::kHoney : style::kHoneyDark);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, over ? 4 : style::kUiOutline);
  setColour(cr, over ? style::kCream : style::kInk);
  cairo_stroke(cr);
  if (over) {
    roundedRect(cr, 5, 5, w - 6, h - 6, 15);
    cairo_set_line_width(cr, 2);
    setColour(cr, style::kInk);
    cairo_stroke(cr);
  }
  glossOverRect(cr, 6, 6, w - 8, h * 0.5, 14, over ? 0.5 : 0.35);
  face.use(cr, 13);
  if (picross) {
    // The heart with every row's and every column's clue.
    const char* picture[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    const char* rowClues[5] = {"1 1", "5", "5", "3", "1"};
    const char* columnClues[5] = {"2", "4", "4", "4", "2"};
    const double s = 18, clueW = 26, clueH = 16;
    const double x0 = (c.width() - 4 - 5 * s - clueW) / 2 + clueW, y0 = 16 + clueH;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 5; ++k)
        glossyTile(cr, x0 + k * s, y0 + r * s, s - 1, picture[r][k] == '#' ? style::kRose : style::kParchment);
    for (int r = 0; r < 5; ++r) {
      const TextBox b = measure(cr, rowClues[r]);
      cairo_move_to(cr, x0 - 5 - b.advance, y0 + r * s + s * 0.7);
      cairo_text_path(cr, rowClues[r]);
    }
    for (int k = 0; k < 5; ++k) centredTextPath(cr, columnClues[k], x0 + k * s + s / 2 - 1, y0 - clueH / 2 - 1);
    setColour(cr, style::kInk);
    cairo_fill(cr);
  } else {
    // Each number counts the tiles of its own colour in the 3 x 3 block around it.
    const Rgb colours[4] = {style::kTeal, style::kRose, style::kHoney, rgb8(120, 90, 170)};
    const char* picture[5] = {"00112", "01122", "31122", "33322", "33332"};
    const double s = 20, x0 = (c.width() - 4 - 5 * s) / 2, y0 = 18;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 5; ++k) glossyTile(cr, x0 + k * s, y0 + r * s, s - 1, colours[picture[r][k] - '0']);
    const struct {
      int col, row;
    } numbered[3] = {{0, 0}, {1, 1}, {2, 3}};
    for (const auto& n : numbered) {
      const char colour = picture[n.row][n.col];
      int count = 0;
      for (int r = n.row - 1; r <= n.row + 1; ++r)
        for (int k = n.col - 1; k <= n.col + 1; ++k)
          if (r >= 0 && r < 5 && k >= 0 && k < 5 && picture[r][k] == colour) ++count;
      const std::string label = std::to_string(count);
      const double x = x0 + n.col * s + s / 2, y = y0 + n.row * s + s / 2;
      centredTextPath(cr, label, x, y);
      cairo_set_line_width(cr, 2.5);
      setColour(cr, style::kInk);
      cairo_stroke(cr);
      centredTextPath(cr, label, x, y);
      setColour(cr, {1, 1, 1});
      cairo_fill(cr);
    }
  }
}

// A stage pip: a dark socket (off) or a lit honey gem (on).
void drawPip(Canvas& c, bool on) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 2;
  if (on) {
    setRadialGlow(cr, cx, cy, r + 2, style::kHoneyLight, 0.6);
    cairo_paint(cr);
  }
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
  if (on)
    setVerticalGradient(cr, cy - r, cy + r, style::kCream, style::kHoney);
  else
    setVerticalGradient(cr, cy - r, cy + r, darken(style::kWell, 0.35), lighten(style::kWell, 0.15));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
  if (on) {
    cairo_arc(cr, cx - r * 0.3, cy - r * 0.3, r * 0.28, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.85);
    cairo_fill(cr);
  }
}

// The lost-level picture: a mosaic heart broken in two along a zigzag, its right half
// tipping away.
void drawBrokenHeart(cairo_t* cr, double cx, double cy) {
  const char* heart[6] = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
  const double s = 18;
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (half == 1) {
      cairo_translate(cr, 12, 6);
      cairo_rotate(cr, 0.22);
    } else {
      cairo_translate(cr, -6, 0);
      cairo_rotate(cr, -0.06);
    }
    for (int r = 0; r < 6; ++r)
      for (int k = 0; k < 7; ++k) {
        if (heart[r][k] != '#') continue;
        const bool right = k > 3 || (k == 3 && r % 2 == 1);
        if (right != (half == 1)) continue;
        glossyTile(cr, -3.5 * s + k * s, -3 * s + r * s, s - 1.5, style::kRose);
      }
    cairo_restore(cr);
  }
}

// The summary's frame: a dark mat for the solved picture with a honey name ribbon across its
// foot (the level name is printed on it at screen y 540).
void drawSummaryPanel(Canvas& c) {
  drawDialogPanel(c, Face::Dark);
  cairo_t* cr = c.cr();
  const double ribbonY = 396, ribbonH = 46, x0 = 30, x1 = c.width() - 38;
  dropShadow(cr, [&] { roundedRect(cr, x0, ribbonY, x1 - x0, ribbonH, 12); }, 0.5);
  roundedRect(cr, x0, ribbonY, x1 - x0, ribbonH, 12);
  setVerticalGradient(cr, ribbonY, ribbonY + ribbonH, lighten(style::kWood, 0.1), style::kWoodDark);
  cairo_fill_preserve(cr);
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double y : {ribbonY + 4, ribbonY + ribbonH - 5}) {
    cairo_move_to(cr, x0 + 12, y);
    cairo_line_to(cr, x1 - 12, y);
  }
  cairo_set_line_width(cr, 1.2);
  setColour(cr, style::kHoney, 0.7);
  cairo_stroke(cr);
  // A soft spotlight on the picture's place.
  setRadialGlow(cr, c.width() / 2.0 - 4, 220, 240, rgb8(255, 220, 160), 0.16);
  cairo_paint(cr);
}

// The statistics plaque laid over the picture: opaque, so the numbers read over any picture.
void drawStatsPlaque(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width() - 6, h = c.height() - 6;
  dropShadow(cr, [&] { roundedRect(cr, 1, 1, w, h, 20); }, 0.5);
  roundedRect(cr, 1, 1, w, h, 20);
  setVerticalGradient(cr, 0, h, rgb8(60, 34, 40), rgb8(36, 20, 28));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  setColour(cr, style::kHoney);
  cairo_stroke(cr);
  roundedRect(cr, 8, 8, w - 14, h - 14, 14);
  cairo_set_line_width(cr, 1);
  setColour(cr, style::kHoneyLight, 0.5);
  cairo_stroke(cr);
  // Dividers between the three rows (labels sit at y 70, 150, 230 of the plaque).
  for (double y : {118.0, 198.0}) {
    cairo_move_to(cr, 40, y);
    cairo_line_to(cr, w - 40, y);
  }
  setColour(cr, style::kHoney, 0.35);
  cairo_stroke(cr);
}

void barsSymbol(cairo_t* cr, double cx, double cy, double r) {
  setColour(cr, style::kInk);
  const double heights[3] = {0.45, 0.8, 0.6};
  for (int i = 0; i < 3; ++i) {
    const double h = r * heights[i], x = cx - r * 0.5 + i * r * 0.36;
    roundedRect(cr, x, cy + r * 0.42 - h, r * 0.26, h, r * 0.05);
  }
  cairo_fill(cr);
}

void pictureSymbol(cairo_t* cr, double cx, double cy, double r) {
  setColour(cr, style::kInk);
  cairo_set_line_width(cr, r * 0.12);
  roundedRect(cr, cx - r * 0.5, cy - r * 0.4, r, r * 0.8, r * 0.1);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.42, cy + r * 0.32);
  cairo_line_to(cr, cx - r * 0.1, cy - r * 0.05);
  cairo_line_to(cr, cx + r * 0.1, cy + r * 0.15);
  cairo_line_to(cr, cx + r * 0.25, cy);
  cairo_line_to(cr, cx + r * 0.42, cy + r * 0.32);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.2, cy - r * 0.18, r * 0.09, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace

void generateDialogs(Context& ctx) {
  struct PanelFile {
    const char* path;
    int w, h;
    Face face;
  };
  for (const PanelFile& p : {PanelFile{"gfx/gui/popUp/panel.png", 494, 330, Face::Dark},
                             PanelFile{"gfx/gui/pickTryb/panel.png", 640, 480, Face::Dark},
                             PanelFile{"gfx/gui/continueQuest/panel.png", 480, 380, Face::Dark},
                             PanelFile{"gfx/gui/profileManager/panel.png", 400, 420, Face::Dark},
                             PanelFile{"gfx/gui/profileName/panel.png", 400, 240, Face::Dark}}) {
    Canvas c(p.w, p.h);
    drawDialogPanel(c, p.face);
    ctx.out.png(c, p.path);
  }
  Canvas lose(460, 420);
  drawDialogPanel(lose, Face::Light);
  drawBrokenHeart(lose.cr(), 230, 160);
  ctx.out.png(lose, "gfx/gui/loseScreen/panel.png");

  Canvas summary(580, 560);
  drawSummaryPanel(summary);
  ctx.out.png(summary, "gfx/gui/levelSummary/panel.png");
  Canvas plaque(434, 300);
  drawStatsPlaque(plaque);
  ctx.out.png(plaque, "gfx/gui/levelSummary/in.png");

  for (int on = 0; on < 2; ++on) {
    Canvas pip(16, 16);
    drawPip(pip, on);
    ctx.out.png(pip, on ? "gfx/gui/pickTryb/on.png" : "gfx/gui/pickTryb/off.png");
  }

  for (int over = 0; over < 2; ++over) {
    const std::string suffix = over ? "Over.png" : ".png";
    for (bool picross : {true, false}) {
      Canvas card(210, 196);
      drawModeCard(card, over, picross, ctx.face);
      ctx.out.png(card, std::string("gfx/gui/pickTryb/") + (picross ? "picross" : "fill") + suffix);
    }
    struct Pill {
      const char* name;
      int w, h;
    };
    for (const Pill& p : {Pill{"big", 250, 70}, Pill{"pill", 196, 58}, Pill{"small", 160, 52}}) {
      Canvas c(p.w, p.h);
      drawPill(c, over);
      ctx.out.png(c, std::string("gfx/gui/buttons/") + p.name + suffix);
    }
    Canvas stats(64, 64), view(64, 64);
    drawRoundButton(stats, over, barsSymbol);
    drawRoundButton(view, over, pictureSymbol);
    ctx.out.png(stats, "gfx/gui/levelSummary/stats" + suffix);
    ctx.out.png(view, "gfx/gui/levelSummary/view" + suffix);
  }
}

}  // namespace art
