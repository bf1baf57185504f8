#pragma once
// The small painted things the quest map is made of: trees, mountains, volcanoes, houses,
// stones. Each draws at a point, lit from the top left and outlined in ink.

#include <cairo.h>

#include <vector>

#include "colour.h"
#include "map_geometry.h"
#include "rng.h"

namespace art::map {

// A smooth curve through the points (Catmull-Rom); closed curves join the last point to the first.
// When a path is under way the curve continues it with a straight line to the first point.
void smoothPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed);

// Ink for outlines: round joins and caps, `width` wide.
void ink(cairo_t* cr, double width, double alpha = 1);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with a vertical gradient over [y0, y1] and outlines it in ink.
void fillAndInk(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double inkWidth);
// A stream drawn along the points: an ink bank, its body and a bright line down the middle.
struct StreamLook {
  double bankWidth, bankAlpha, bodyWidth;
  Rgb body;
  double lineWidth;
  Rgb line;
  double lineAlpha;
};
void stream(cairo_t* cr, const std::vector<Pt>& pts, const StreamLook& look);

void roundTree(cairo_t* cr, double x, double y, double s, const Rgb& leaves);
void pineTree(cairo_t* cr, double x, double y, double s, const Rgb& needles, bool snowy = false);
void palmTree(cairo_t* cr, double x, double y, double s);
// A peak standing on (x, baseY), `w` wide and `h` high, with a snow cap when `snowCap` > 0
// (the fraction of its height under snow).
void mountain(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& rock, double snowCap, Rng& rng);
// A cone whose crater rim is centred on `crater`, `rimW` wide, with lava in its mouth.
void volcano(cairo_t* cr, const Pt& crater, double rimW, double baseW, double baseY, Rng& rng);
void house(cairo_t* cr, double x, double y, double s, const Rgb& roof);
void tower(cairo_t* cr, double x, double y, double s, const Rgb& roof);
void standingStone(cairo_t* cr, double x, double y, double s);
void bird(cairo_t* cr, double x, double y, double s);
void haystack(cairo_t* cr, double x, double y, double s);
void lighthouse(cairo_t* cr, double x, double y, double s);
void boat(cairo_t* cr, double x, double y, double s);
void observatory(cairo_t* cr, double x, double y, double s);

}  // namespace art::map
