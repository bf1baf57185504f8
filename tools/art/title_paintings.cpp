// The ten paintings behind the main menu's windows: scenes of the game's world, each with a
// puzzle of its own in it (a mosaic in the sky, a nonogram board on the shore, ...). Each window
// shows two of them in turn, the same place in two moods.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "backgrounds.h"
#include "generator.h"
#include "rng.h"
#include "style.h"
#include "title_layout.h"

namespace art {

namespace {

using Pattern = std::vector<std::string>;
using Colours = std::map<char, Rgb>;

// Glossy rounded tiles for every letter of the pattern, centred on (cx, cy). '.' is empty,
// '#' a parchment cover still to be solved, 'x' a cover with the Fill cross.
void drawMosaic(cairo_t* cr, double cx, double cy, double pitch, const Pattern& rows, const Colours& colours,
                double alpha = 1) {
  const double w = rows[0].size() * pitch, h = rows.size() * pitch;
  const double x0 = cx - w / 2, y0 = cy - h / 2, r = pitch * 0.18;
  cairo_push_group(cr);
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      const char key = rows[row][col];
      if (key == '.') continue;
      const Rgb c = key == '#' || key == 'x' ? style::kParchment : colours.at(key);
      const double x = x0 + col * pitch, y = y0 + row * pitch;
      roundedRect(cr, x + 0.5, y + 0.5, pitch - 1, pitch - 1, r);
      setVerticalGradient(cr, y, y + pitch, lighten(c, 0.25), darken(c, 0.18));
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1);
      setColour(cr, style::kInk, 0.7);
      cairo_stroke(cr);
      glossOverRect(cr, x + 1.5, y + 1.5, pitch - 3, pitch - 3, r, 0.35);
      if (key == 'x') {
        cairo_set_line_width(cr, pitch * 0.12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x + pitch * 0.3, y + pitch * 0.3);
        cairo_line_to(cr, x + pitch * 0.7, y + pitch * 0.7);
        cairo_move_to(cr, x + pitch * 0.7, y + pitch * 0.3);
        cairo_line_to(cr, x + pitch * 0.3, y + pitch * 0.7);
        setColour(cr, rgb8(150, 44, 62));
        cairo_stroke(cr);
      }
    }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// A soft glow under a motif so it floats in front of the landscape.
void glowBehind(cairo_t* cr, double cx, double cy, double radius, const Rgb& c, double alpha) {
  setRadialGlow(cr, cx, cy, radius, c, alpha);
  cairo_paint(cr);
}

// Clue numbers in cream with an ink outline, as a row (horizontal) or a column.
void drawClues(cairo_t* cr, const TypeFace& face, const std::vector<std::string>& clues, double x, double y,
               double step, bool horizontal, double px) {
  face.use(cr, px);
  for (std::size_t i = 0; i < clues.size(); ++i) {
    const double cx = horizontal ? x + i * step : x, cy = horizontal ? y : y + i * step;
    centredTextPath(cr, clues[i], cx, cy);
    cairo_set_line_width(cr, 3);
    setColour(cr, style::kInk);
    cairo_stroke(cr);
    centredTextPath(cr, clues[i], cx, cy);
    setColour(cr, rgb8(255, 220, 90));
    cairo_fill(cr);
  }
}

void drawStarField(cairo_t* cr, double cx, double cy, double scale, Rng& rng) {
  // A heart of stars joined by faint lines: a constellation the player might solve.
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 14; ++i) {
    const double t = i * 2 * M_PI / 14;
    const double x = 16 * std::pow(std::sin(t), 3);
    const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    pts.push_back({cx + x * scale, cy + y * scale});
  }
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    cairo_move_to(cr, a.first, a.second);
    cairo_line_to(cr, b.first, b.second);
  }
  cairo_set_line_width(cr, 1);
  setColour(cr, rgb8(200, 210, 255), 0.45);
  cairo_stroke(cr);
  for (const auto& p : pts) {
    glowBehind(cr, p.first, p.second, 9, rgb8(220, 230, 255), 0.6);
    fourPointStarPath(cr, p.first, p.second, 1.2, rng.uniform(4, 7), 0.35);
    setColour(cr, {1, 1, 0.95});
    cairo_fill(cr);
  }
}

void drawLanterns(cairo_t* cr, double cx, double cy, Rng& rng) {
  const Rgb colours[3] = {style::kHoney, style::kRose, rgb8(255, 160, 70)};
  for (int i = 0; i < 9; ++i) {
    const double x = cx + rng.uniform(-110, 110), y = cy + rng.uniform(-110, 90), s = rng.uniform(10, 18);
    const Rgb c = colours[i % 3];
    glowBehind(cr, x, y, s * 2.6, lighten(c, 0.3), 0.5);
    roundedRect(cr, x - s / 2, y - s * 0.65, s, s * 1.3, s * 0.3);
    setVerticalGradient(cr, y - s, y + s, lighten(c, 0.5), c);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, style::kInk, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - s * 0.25, y + s * 0.62, s * 0.5, s * 0.14);
    setColour(cr, style::kInk, 0.8);
    cairo_fill(cr);
  }
}

void drawRuneTiles(cairo_t* cr, const TypeFace& face, double cx, double cy) {
  const char* runes[6] = {"3", "1", "4", "1", "5", "9"};
  for (int i = 0; i < 6; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 3, x = cx + std::cos(a) * 46, y = cy + std::sin(a) * 32;
    glowBehind(cr, x, y, 26, rgb8(255, 150, 60), 0.55);
    roundedRect(cr, x - 11, y - 11, 22, 22, 5);
    setVerticalGradient(cr, y - 11, y + 11, rgb8(90, 50, 48), rgb8(40, 22, 26));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, style::kHoney);
    cairo_stroke(cr);
    face.use(cr, 15);
    centredTextPath(cr, runes[i], x, y);
    setColour(cr, style::kHoneyLight);
    cairo_fill(cr);
  }
}

struct PaintingSpec {
  int theme;  // index into backgroundThemes()
  double focusX, focusY;  // which part of the landscape lies in the opening (0..1 of the landscape)
};

// Lays the landscape over the painting, scaled so the opening shows the focused part.
void paintScene(Canvas& c, const Canvas& landscape, const title::Window& w, const PaintingSpec& spec) {
  cairo_t* cr = c.cr();
  const double scale = std::max(c.width() / 1024.0, c.height() / 768.0) * 1.25;
  const double hx = w.hole.x + w.hole.w / 2 - w.painting.x, hy = w.hole.y + w.hole.h / 2 - w.painting.y;
  cairo_save(cr);
  cairo_translate(cr, hx - spec.focusX * 1024 * scale, hy - spec.focusY * 768 * scale);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, landscape.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void paintTitleWindows(Context& ctx) {
  const std::vector<Theme>& themes = backgroundThemes();
  const Colours tiles = {{'r', style::kRose},        {'h', style::kHoney},      {'t', style::kTeal},
                         {'v', rgb8(120, 90, 170)},   {'g', rgb8(96, 170, 80)},  {'b', rgb8(70, 130, 200)},
                         {'w', style::kCream},        {'k', rgb8(60, 50, 70)},   {'o', rgb8(240, 130, 50)},
                         {'y', rgb8(250, 214, 70)},   {'p', rgb8(230, 140, 180)}};
  // Two paintings per window: [window][0 or 1].
  const PaintingSpec specs[5][2] = {
      {{0, 0.30, 0.45}, {5, 0.70, 0.42}},
      {{2, 0.55, 0.55}, {3, 0.65, 0.40}},
      {{1, 0.42, 0.58}, {8, 0.55, 0.55}},
      {{6, 0.35, 0.55}, {7, 0.45, 0.55}},
      {{4, 0.50, 0.48}, {9, 0.50, 0.55}},
  };
  for (int i = 0; i < 5; ++i) {
    const title::Window& w = title::kWindows[i];
    const double hx = w.hole.x + w.hole.w / 2 - w.painting.x, hy = w.hole.y + w.hole.h / 2 - w.painting.y;
    for (int k = 0; k < 2; ++k) {
      Canvas landscape(1024, 768);
      paintLandscape(landscape, themes[specs[i][k].theme]);
      Canvas c(static_cast<int>(w.painting.w), static_cast<int>(w.painting.h));
      paintScene(c, landscape, w, specs[i][k]);
      cairo_t* cr = c.cr();
      Rng rng(0x7a17u + i * 2 + k);
      switch (i * 2 + k) {
        case 0:  // meadow morning: a heart of tiles floats over the hills
          glowBehind(cr, hx + 60, hy - 10, 70, rgb8(255, 240, 200), 0.6);
          drawMosaic(cr, hx + 60, hy - 12, 9, {".rr.rr.", "rrrrrrr", "rrrrrrr", ".rrrrr.", "..rrr..", "...r..."}, tiles);
          break;
        case 1:  // the same sky at night: the heart is a constellation
          drawStarField(cr, hx - 40, hy - 8, 2.6, rng);
          break;
        case 2:  // forest glade: a spiral stair of colour tiles rises into the light
          for (int t = 0; t < 12; ++t) {
            const double a = t * 0.75, y = hy + 110 - t * 19, x = hx + std::cos(a) * 55;
            const char keys[6] = {'r', 'h', 'y', 'g', 't', 'v'};
            drawMosaic(cr, x, y, 16, {std::string(1, keys[t % 6])}, tiles, 0.95);
          }
          break;
        case 3:  // snowy peaks: a lighthouse of tiles on the ridge
          glowBehind(cr, hx, hy - 70, 60, rgb8(255, 250, 210), 0.7);
          drawMosaic(cr, hx, hy + 10, 10,
                     {"..yyy..", "..kkk..", "..rrr..", "..www..", "..rrr..", "..www..", "..rrr..", ".wwwww.",
                      "kkkkkkk"},
                     tiles);
          break;
        case 4: {  // seaside dusk: a nonogram board on the shore, half solved into a boat
          glowBehind(cr, hx + 10, hy + 18, 120, rgb8(255, 220, 170), 0.5);
          drawMosaic(cr, hx + 14, hy + 30, 17,
                     {"##h###", "##hh##", "##hhh#", "x#h###", "bbbbbb", "#bbbbx"}, tiles);
          drawClues(cr, ctx.face, {"1", "2", "3", "1", "6", "4"}, hx - 46, hy - 12, 17, false, 13);
          drawClues(cr, ctx.face, {"", "", "", "2", "1", ""}, hx - 28, hy - 62, 17, true, 13);
          drawClues(cr, ctx.face, {"1", "2", "6", "2", "2", "1"}, hx - 28, hy - 46, 17, true, 13);
          break;
        }
        case 5:  // lavender sunset: a Fill mosaic with its numbers
          glowBehind(cr, hx, hy, 110, rgb8(255, 230, 240), 0.45);
          drawMosaic(cr, hx, hy, 20, {"ppvvp", "pvvvv", "vvyvv", "vvvvp", "pvvpp"}, tiles);
          drawClues(cr, ctx.face, {"4", "9", "4"}, hx - 20, hy, 20, true, 15);
          break;
        case 6:  // autumn hills: floating tile lanterns
          drawLanterns(cr, hx, hy - 20, rng);
          break;
        case 7:  // lagoon: a fish of colour tiles
          glowBehind(cr, hx, hy, 100, rgb8(180, 255, 240), 0.35);
          drawMosaic(cr, hx, hy - 10, 13,
                     {"..oooo...o", ".oooooo.oo", "okoooooooo", ".oooooo.oo", "..oooo...o"},
                     tiles);
          break;
        case 8:  // desert dunes: a sun laid out in tiles
          glowBehind(cr, hx, hy - 20, 90, rgb8(255, 240, 190), 0.7);
          drawMosaic(cr, hx, hy - 22, 11,
                     {"...y...", ".y.o.y.", "..ooo..", "yoooooy", "..ooo..", ".y.o.y.", "...y..."}, tiles);
          break;
        default:  // ember night: rune tiles circle over the lava
          drawRuneTiles(cr, ctx.face, hx, hy + 2);
          break;
      }
      ctx.out.png(c, "gfx/gui/titleScreen/game" + std::to_string(i + 1) + std::to_string(k + 1) + ".png");
    }
  }
}

}  // namespace art
