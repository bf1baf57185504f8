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
