// Paints the quest map "gfx/gui/map/back.jpg": one large island under a warm sky-lit sea.
// The game's effects fire at fixed points (map_geometry.h), so the painting puts the volcanoes,
// the lava river, the snowfield, the misty valleys and the open bay exactly under them, and lays
// each stage's land around its place from content/art/map-stages.txt.

#include <cairo.h>

#include <cmath>
#include <functional>

#include "generator.h"
#include "map_features.h"
#include "map_geometry.h"
#include "map_pictures.h"
#include "style.h"

namespace art {

namespace {

using map::Pt;
using map::W;
using map::H;

// The coast, from the north-east round the bay and along the south shore; the sea lies to its
// right and below. It stays a few pixels outside the glint polygon everywhere.
const std::vector<Pt> kCoast = {{1060, 258}, {990, 264}, {900, 262}, {812, 264}, {768, 278}, {746, 306},
                                {762, 330}, {810, 360}, {868, 372}, {888, 378}, {868, 398}, {842, 424},
                                {852, 462}, {814, 520}, {774, 586}, {738, 648}, {740, 694}, {708, 724},
                                {630, 738}, {540, 742}, {452, 748}, {380, 758}, {330, 800}};

void landPath(cairo_t* cr) {
  cairo_move_to(cr, -40, -40);
  cairo_line_to(cr, 1060, -40);
  map::smoothPath(cr, kCoast, false);
  cairo_line_to(cr, -40, 800);
  cairo_close_path(cr);
}

// Tells painted details whether they stand on land, and clear of the stage places.
class Ground {
 public:
  explicit Ground(const std::vector<map::StagePlace>& places) : places_(places) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
    cr_ = cairo_create(surface_);
    landPath(cr_);
  }
  ~Ground() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  bool land(double x, double y, double margin = 10) const {
    for (double dx : {-margin, margin})
      for (double dy : {-margin, margin})
        if (!cairo_in_fill(cr_, x + dx, y + dy)) return false;
    return true;
  }
  // Far enough from every stage marker and its title.
  bool clearOfStages(double x, double y, double r = 38) const {
    for (const auto& p : places_) {
      if (std::hypot(x - p.at.x, y - p.at.y) < r) return false;
      if (std::abs(x - p.at.x) < 80 && y > p.at.y && y < p.at.y + 58) return false;
    }
    return true;
  }
  bool free(double x, double y) const { return land(x, y) && clearOfStages(x, y); }

 private:
  const std::vector<map::StagePlace>& places_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void paintSea(Canvas& c, Rng& rng) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* sea = cairo_pattern_create_linear(700, 250, 1024, 768);
  cairo_pattern_add_color_stop_rgb(sea, 0, 0.22, 0.62, 0.70);
  cairo_pattern_add_color_stop_rgb(sea, 1, 0.10, 0.38, 0.55);
  cairo_set_source(cr, sea);
  cairo_paint(cr);
  cairo_pattern_destroy(sea);
  // Shallows: a light band along the coast, blurred.
  softLayer(c, 28, [&](cairo_t* l) {
    landPath(l);
    cairo_set_line_width(l, 70);
    setColour(l, rgb8(120, 214, 206), 0.9);
    cairo_stroke(l);
  });
  // Little wave marks in rows, as on an old chart.
  for (int i = 0; i < 110; ++i) {
    const double x = rng.uniform(740, 1010), y = rng.uniform(270, 768), s = rng.uniform(0.7, 1.3);
    cairo_move_to(cr, x - 7 * s, y);
    cairo_curve_to(cr, x - 4 * s, y - 3 * s, x - 1 * s, y - 3 * s, x, y);
    cairo_curve_to(cr, x + 1 * s, y - 3 * s, x + 4 * s, y - 3 * s, x + 7 * s, y);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, {1, 1, 1}, rng.uniform(0.18, 0.4));
    cairo_stroke(cr);
  }
}

void paintCoastAndLand(Canvas& c) {
  cairo_t* cr = c.cr();
  // Beach: a sand band under the land's edge, with a white surf line toward the sea.
  landPath(cr);
  cairo_set_line_width(cr, 22);
  setColour(cr, {1, 1, 1}, 0.55);
  cairo_stroke(cr);
  landPath(cr);
  cairo_set_line_width(cr, 16);
  setColour(cr, rgb8(238, 214, 156));
  cairo_stroke(cr);
  landPath(cr);
  setColour(cr, rgb8(150, 186, 92));
  cairo_fill(cr);
}

struct Blob {
  double x, y, rx, ry;
  Rgb colour;
  double alpha;
};

// The land's colours region by region, blended softly into each other.
void paintRegions(Canvas& c) {
  const std::vector<Blob> blobs = {
      {130, 620, 170, 130, rgb8(186, 206, 96), 0.9},   // meadow and farm
      {250, 690, 130, 70, rgb8(72, 128, 62), 0.9},     // forest
      {300, 420, 160, 90, rgb8(88, 140, 80), 0.7},     // misty woods
      {470, 700, 200, 50, rgb8(232, 212, 150), 0.8},   // the south shore's dunes
      {430, 470, 120, 90, rgb8(168, 140, 104), 0.9},   // mountains
      {610, 510, 130, 100, rgb8(118, 88, 78), 0.95},   // the volcanoes' ash
      {720, 460, 70, 60, rgb8(130, 110, 90), 0.6},
      {610, 250, 140, 70, rgb8(170, 196, 100), 0.8},   // town fields
      {430, 170, 100, 70, rgb8(176, 168, 176), 0.8},   // sky cliffs
      {230, 140, 130, 90, rgb8(70, 72, 128), 0.95},    // night lands
      {280, 250, 70, 40, rgb8(96, 64, 60), 0.9},       // the fire hill's scorched slope
      {110, 360, 100, 120, rgb8(86, 150, 126), 0.9},   // druids' land
      {820, 420, 70, 40, rgb8(176, 196, 110), 0.7},    // the headland
  };
  softLayer(c, 60, [&](cairo_t* cr) {
    landPath(cr);
    cairo_clip(cr);
    for (const Blob& b : blobs) {
      map::ellipsePath(cr, b.x, b.y, b.rx, b.ry);
      setColour(cr, b.colour, b.alpha);
      cairo_fill(cr);
    }
  });
  // The snowfield along the top, deeper to the east where the snow falls further.
  softLayer(c, 16, [&](cairo_t* cr) {
    cairo_move_to(cr, 330, -10);
    for (double x = 330; x <= 1040; x += 10) cairo_line_to(cr, x, map::snowLineAt(x) + 12 * std::sin(x / 37));
    cairo_line_to(cr, 1040, -10);
    cairo_close_path(cr);
    setVerticalGradient(cr, 0, 240, {1, 1, 1}, rgb8(214, 230, 246));
    cairo_fill(cr);
  });
}

// Patchwork fields with furrows, a barn and haystacks.
void paintFarm(cairo_t* cr, const Ground& g, Rng& rng) {
  const Rgb fieldColours[] = {rgb8(226, 204, 96), rgb8(168, 196, 80), rgb8(204, 170, 92), rgb8(190, 214, 110)};
  for (int i = 0; i < 16; ++i) {
    const double x = rng.uniform(40, 250), y = rng.uniform(520, 740);
    if (!g.free(x, y) || !g.clearOfStages(x, y, 56)) continue;
    const double w = rng.uniform(26, 44), h = rng.uniform(16, 26), a = rng.uniform(-0.35, 0.35);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    roundedRect(cr, -w / 2, -h / 2, w, h, 3);
    setColour(cr, fieldColours[i % 4]);
    cairo_fill_preserve(cr);
    setColour(cr, style::kInk, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (double fx = -w / 2 + 4; fx < w / 2 - 2; fx += 4) {
      cairo_move_to(cr, fx, -h / 2 + 2);
      cairo_line_to(cr, fx, h / 2 - 2);
    }
    setColour(cr, darken(fieldColours[i % 4], 0.25), 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  map::house(cr, 196, 598, 1.6, style::kRose);
  map::house(cr, 72, 560, 1.2, rgb8(200, 90, 60));
  for (Pt p : {Pt{176, 626}, Pt{188, 632}, Pt{92, 656}, Pt{62, 588}}) map::haystack(cr, p.x, p.y, 1.1);
}

void scatterTrees(cairo_t* cr, const Ground& g, Rng& rng, double x0, double y0, double x1, double y1, int count,
                  const std::function<void(double, double, double)>& plant) {
  struct Spot {
    double x, y;
  };
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(x0, x1), y = rng.uniform(y0, y1);
    if (g.free(x, y)) spots.push_back({x, y});
  }
  // Back to front, so nearer trees overlap farther ones.
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
  for (const Spot& s : spots) plant(s.x, s.y, rng.uniform(0.85, 1.2));
  (void)cr;
}

void paintWoods(cairo_t* cr, const Ground& g, Rng& rng) {
  const Rgb oak = rgb8(86, 150, 66), dark = rgb8(52, 110, 60), pine = rgb8(40, 104, 72);
  scatterTrees(cr, g, rng, 170, 620, 360, 750, 90, [&](double x, double y, double s) {
    if (rng.uniform(0, 1) < 0.5) map::roundTree(cr, x, y, s, rng.uniform(0, 1) < 0.5 ? oak : dark);
    else map::pineTree(cr, x, y, s, pine);
  });
  // Misty woods between the druids' land and the mountains.
  scatterTrees(cr, g, rng, 160, 360, 360, 470, 60, [&](double x, double y, double s) {
    map::pineTree(cr, x, y, s * 0.95, pine);
  });
  scatterTrees(cr, g, rng, 40, 470, 260, 560, 18, [&](double x, double y, double s) {
    map::roundTree(cr, x, y, s * 0.9, oak);
  });
  // Town orchards and the headland's grove.
  scatterTrees(cr, g, rng, 500, 290, 720, 340, 18, [&](double x, double y, double s) {
    map::roundTree(cr, x, y, s * 0.85, oak);
  });
  scatterTrees(cr, g, rng, 770, 380, 850, 470, 10, [&](double x, double y, double s) {
    map::roundTree(cr, x, y, s * 0.85, dark);
  });
  // Groves on the plain between the town and the volcanoes, and on the shore's hinterland.
  scatterTrees(cr, g, rng, 520, 350, 760, 430, 26, [&](double x, double y, double s) {
    if (rng.uniform(0, 1) < 0.6) map::roundTree(cr, x, y, s * 0.85, rng.uniform(0, 1) < 0.5 ? oak : dark);
    else map::pineTree(cr, x, y, s * 0.85, pine);
  });
  scatterTrees(cr, g, rng, 660, 590, 740, 700, 10, [&](double x, double y, double s) {
    map::roundTree(cr, x, y, s * 0.8, oak);
  });
  // Snowy firs in the north-east.
  scatterTrees(cr, g, rng, 700, 180, 990, 250, 30, [&](double x, double y, double s) {
    map::pineTree(cr, x, y, s * 0.9, pine, true);
  });
}

void paintNorthernPeaks(cairo_t* cr, const Ground& g, Rng& rng) {
  const Rgb rock = rgb8(142, 132, 150);
  for (double x = 470; x < 1000; x += rng.uniform(34, 52)) {
    const double base = map::snowLineAt(x) - rng.uniform(10, 40);
    const double h = rng.uniform(50, 80) * (0.6 + x / 2000);
    if (!g.clearOfStages(x, base, 60) || base - h < 22) continue;
    map::mountain(cr, x, base, h * 1.25, h, rock, 0.5, rng);
  }
}

void paintMountains(cairo_t* cr, const Ground& g, Rng& rng) {
  const Rgb rock = rgb8(170, 138, 108);
  const Pt peaks[] = {{348, 500}, {468, 512}, {396, 468}, {518, 458}, {446, 446}, {376, 528}, {490, 540}};
  for (const Pt& p : peaks) {
    if (!g.clearOfStages(p.x, p.y - 20, 48)) continue;
    map::mountain(cr, p.x, p.y, rng.uniform(54, 70), rng.uniform(40, 56), rock, 0.22, rng);
  }
}

void paintVolcanoes(cairo_t* cr, Rng& rng) {
  map::volcano(cr, map::kCraterWest, 20, 120, 540, rng);
  map::volcano(cr, map::kCraterEast, 30, 150, 590, rng);
}

// A glowing river of lava from the fire hill's vent down to a pool.
void paintLavaRiver(Canvas& c, Rng& rng) {
  cairo_t* cr = c.cr();
  map::mountain(cr, 330, 262, 70, 50, rgb8(92, 62, 58), 0, rng);
  softLayer(c, 10, [&](cairo_t* l) {
    map::smoothPath(l, map::kLavaRiver, false);
    cairo_set_line_width(l, 14);
    cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
    setColour(l, rgb8(255, 110, 30), 0.8);
    cairo_stroke(l);
  });
  map::stream(cr, map::kLavaRiver, {6.5, 0.9, 4.5, rgb8(236, 90, 24), 1.8, rgb8(255, 214, 100), 1});
  map::ellipsePath(cr, 234, 262, 9, 5);
  setColour(cr, rgb8(255, 150, 50));
  cairo_fill(cr);
}

// The river from the mountains to the south shore.
void paintRiver(cairo_t* cr) {
  const std::vector<Pt> river = {{420, 520}, {404, 560}, {372, 600}, {356, 640}, {384, 690}, {400, 760}};
  map::stream(cr, river, {7, 0.5, 5, rgb8(90, 180, 200), 1.5, {1, 1, 1}, 0.5});
}

void paintTown(cairo_t* cr) {
  const Rgb roofs[] = {style::kRose, rgb8(200, 96, 60), rgb8(110, 130, 200), style::kHoneyDark};
  const Pt houses[] = {{548, 238}, {566, 226}, {650, 232}, {668, 248}, {540, 292}, {664, 296}, {684, 274},
                       {560, 306}, {640, 312}, {522, 262}};
  int i = 0;
  for (const Pt& p : houses) map::house(cr, p.x, p.y, 1.15, roofs[i++ % 4]);
  map::tower(cr, 694, 224, 1.2, rgb8(110, 130, 200));
}

void paintSkyCliffs(cairo_t* cr, Rng& rng) {
  const Rgb rock = rgb8(188, 176, 190);
  for (const Pt& p : {Pt{372, 150}, Pt{494, 142}, Pt{382, 210}, Pt{484, 214}})
    map::mountain(cr, p.x, p.y, 36, 54, rock, 0.15, rng);
  map::tower(cr, 500, 118, 1.1, rgb8(120, 150, 220));
  for (int i = 0; i < 9; ++i) map::bird(cr, rng.uniform(350, 520), rng.uniform(70, 130), rng.uniform(0.7, 1.1));
}

void paintNight(Canvas& c, Rng& rng) {
  cairo_t* cr = c.cr();
  // Stars scattered over the dark land, and a crescent moon painted on it as on a chart.
  for (int i = 0; i < 90; ++i) {
    const double x = rng.uniform(110, 350), y = rng.uniform(70, 215);
    if (std::hypot(x - 236, y - 140) < 30) continue;
    cairo_arc(cr, x, y, rng.uniform(0.6, 1.5), 0, 2 * M_PI);
    setColour(cr, rgb8(255, 248, 210), rng.uniform(0.5, 1));
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    const double x = rng.uniform(120, 340), y = rng.uniform(70, 210);
    if (std::hypot(x - 236, y - 140) < 40) continue;
    fourPointStarPath(cr, x, y, 1.2, 5, 0.35);
    setColour(cr, rgb8(255, 244, 190), 0.9);
    cairo_fill(cr);
  }
  cairo_arc(cr, 150, 92, 14, 0, 2 * M_PI);
  cairo_arc_negative(cr, 157, 88, 12, 2 * M_PI, 0);
  setColour(cr, rgb8(255, 236, 160));
  cairo_fill(cr);
  map::observatory(cr, 300, 118, 1.3);
  for (const Pt& p : {Pt{180, 200}, Pt{160, 170}, Pt{330, 200}, Pt{290, 186}})
    map::pineTree(cr, p.x, p.y, 1, rgb8(40, 60, 96));
}

void paintDruids(cairo_t* cr) {
  // A ring of standing stones around a glowing altar, and a few stones on the way.
  const Pt ring{96, 300};
  map::ellipsePath(cr, ring.x, ring.y, 34, 16);
  setRadialGlow(cr, ring.x, ring.y, 34, rgb8(150, 255, 220), 0.45);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI * 2 * i / 8 - M_PI / 2;
    map::standingStone(cr, ring.x + std::cos(a) * 30, ring.y + std::sin(a) * 13 + 6, 1.0);
  }
  for (const Pt& p : {Pt{150, 446}, Pt{70, 450}, Pt{160, 356}}) map::standingStone(cr, p.x, p.y, 0.85);
}

void paintShore(cairo_t* cr, Rng& rng) {
  for (const Pt& p : {Pt{520, 726}, Pt{536, 730}, Pt{392, 726}, Pt{640, 722}, Pt{684, 712}}) map::palmTree(cr, p.x, p.y, 1);
  map::lighthouse(cr, 872, 392, 1.2);
  map::boat(cr, 600, 756, 1.1);
  map::boat(cr, 950, 730, 1.0);
  (void)rng;
}

// Soft mist in the valleys under the fog points.
void paintMist(Canvas& c) {
  softLayer(c, 26, [&](cairo_t* cr) {
    for (const Pt& p : map::kFog) {
      map::ellipsePath(cr, p.x, p.y, 34, 14);
      setColour(cr, rgb8(236, 240, 236), 0.35);
      cairo_fill(cr);
    }
  });
}

// The trail a traveller follows from stage to stage: ink dashes on a pale band.
void paintTrail(cairo_t* cr, const std::vector<map::StagePlace>& places) {
  std::vector<Pt> pts;
  for (const auto& p : places) pts.push_back(p.at);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  map::smoothPath(cr, pts, false);
  cairo_set_line_width(cr, 6);
  setColour(cr, style::kCream, 0.55);
  cairo_stroke(cr);
  map::smoothPath(cr, pts, false);
  const double dashes[] = {7, 7};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 2.6);
  setColour(cr, rgb8(170, 52, 56), 0.9);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Paper grain, a warm tint and darkened edges, as if the map were printed on old parchment.
void paintFinish(Canvas& c, Rng& rng) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2400; ++i) {
    cairo_rectangle(cr, rng.uniform(0, W), rng.uniform(0, H), 1.2, 1.2);
    setColour(cr, rng.uniform(0, 1) < 0.5 ? style::kInk : style::kCream, rng.uniform(0.03, 0.09));
    cairo_fill(cr);
  }
  setColour(cr, rgb8(255, 214, 150), 0.08);
  cairo_paint(cr);
  cairo_pattern_t* v = cairo_pattern_create_radial(512, 400, 300, 512, 400, 720);
  cairo_pattern_add_color_stop_rgba(v, 0, 0.23, 0.14, 0.19, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.23, 0.14, 0.19, 0.35);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

}  // namespace

void paintMapBack(Canvas& c, const std::vector<map::StagePlace>& places) {
  cairo_t* cr = c.cr();
  Rng rng(0x4d4150);
  const Ground ground(places);
  paintSea(c, rng);
  paintCoastAndLand(c);
  paintRegions(c);
  paintMist(c);
  paintRiver(cr);
  paintFarm(cr, ground, rng);
  paintNight(c, rng);
  paintLavaRiver(c, rng);
  paintDruids(cr);
  paintSkyCliffs(cr, rng);
  paintNorthernPeaks(cr, ground, rng);
  paintTown(cr);
  paintMountains(cr, ground, rng);
  paintVolcanoes(cr, rng);
  paintWoods(cr, ground, rng);
  paintShore(cr, rng);
}

void finishMapBack(Canvas& c, const std::vector<map::StagePlace>& places) {
  Rng rng(0x50a9e4);
  paintTrail(c.cr(), places);
  paintFinish(c, rng);
}

}  // namespace art
