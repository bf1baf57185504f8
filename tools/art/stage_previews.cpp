// Stage previews for the stage screen: the stage's own land, seen close up on the quest map,
// on a card framed for the mode: a Picross card shows the grid of a picture puzzle, a Fill card
// a border of colour tiles.

#include <algorithm>
#include <cmath>
#include <string>

#include "generator.h"
#include "map_pictures.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

// Card size; paintStagePreviews draws every card at this size.
constexpr int kW = 790, kH = 470;
// Card pixels per map pixel.
constexpr double kZoom = 1.9;

// Fills the card with a window of about 416 x 247 map pixels, enlarged kZoom times. The window is
// centred on the place and raised 10 map pixels, so the place sits 19 card pixels below the card's
// centre. It is then clamped to the map, so near an edge the place slides off centre; the map must
// be at least as large as the window. Example: a place at (500, 300) gives x0 = 292.1 and y0 =
// 166.3.
void paintLandCloseUp(cairo_t* cr, const Canvas& map, const map::Pt& at) {
  const double viewW = kW / kZoom, viewH = kH / kZoom;
  const double x0 = std::clamp(at.x - viewW / 2, 0.0, map::W - viewW);
  const double y0 = std::clamp(at.y - viewH / 2 - 10, 0.0, map::H - viewH);
  // The restore drops the scale, so the grid, tiles and frame painted next use card pixels.
  cairo_save(cr);
  cairo_scale(cr, kZoom, kZoom);
  cairo_set_source_surface(cr, map.surface(), -x0, -y0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void paintPicrossGrid(cairo_t* cr) {
  // Makes 31 vertical and 19 horizontal lines, 26 px apart, all stroked in one pass.
  for (double x = 0; x <= kW; x += 26) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, kH);
  }
  for (double y = 0; y <= kH; y += 26) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
  }
  cairo_set_line_width(cr, 1);
  setColour(cr, style::kCream, 0.22);
  cairo_stroke(cr);
}

// Each tile takes one colour from the shared generator, 112 draws per card: 36 tiles along the top
// and bottom and 20 down each side. A card's colours therefore depend on how many Fill cards came
// before it.
void paintFillBorder(cairo_t* cr, Rng& rng) {
  const Rgb colours[] = {style::kRose, style::kTeal, style::kHoney, rgb8(120, 170, 230), rgb8(150, 200, 90),
                         rgb8(190, 120, 200)};
  const double t = 22;
  auto tile = [&](double x, double y) {
    roundedRect(cr, x + 1.5, y + 1.5, t - 3, t - 3, 4);
    const Rgb c = colours[static_cast<int>(rng.uniform(0, 6))];
    setVerticalGradient(cr, y, y + t, lighten(c, 0.25), c);
    cairo_fill_preserve(cr);
    setColour(cr, style::kInk, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  for (double x = 0; x < kW; x += t) {
    tile(x, 0);
    tile(x, kH - t);
  }
  for (double y = t; y < kH - t; y += t) {
    tile(0, y);
    tile(kW - t, y);
  }
}

void paintCardEdge(cairo_t* cr) {
  cairo_pattern_t* v = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.45, kW / 2.0, kH / 2.0, kW * 0.62);
  cairo_pattern_add_color_stop_rgba(v, 0, 0.23, 0.14, 0.19, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.23, 0.14, 0.19, 0.45);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  cairo_rectangle(cr, 1.5, 1.5, kW - 3, kH - 3);
  cairo_set_line_width(cr, 3);
  setColour(cr, style::kInk);
  cairo_stroke(cr);
}

}  // namespace

// The seed is fixed, so the same places give the same pictures on every run.
void paintStagePreviews(Context& ctx, const Canvas& map, const std::vector<map::StagePlace>& places) {
  Rng rng(0x9e7);
  for (const auto& p : places) {
    for (const std::string mode : {"picross", "fill"}) {
      Canvas card(kW, kH);
      cairo_t* cr = card.cr();
      paintLandCloseUp(cr, map, p.at);
      if (mode == "picross") paintPicrossGrid(cr);
      else paintFillBorder(cr, rng);
      paintCardEdge(cr);
      ctx.out.jpeg(card, "gfx/stages/" + mode + "-" + std::to_string(p.id) + ".jpg", 90);
    }
  }
}

}  // namespace art
