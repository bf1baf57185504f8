#pragma once
// Skies, land and weather for the story pictures (1024 x 768, painted at 1:1).

#include <cairo.h>

#include <vector>

#include "canvas.h"
#include "colour.h"
#include "rng.h"

namespace art::story {

constexpr int W = 1024, H = 768;
// Scene pictures are drawn 60 units higher than the screen's middle: a point the game uses
// at screen y lies at picture y + 60.
constexpr double kShift = 60;

struct SkyStop {
  double at;  // 0 top .. 1 bottom of the picture
  Rgb colour;
};
void sky(cairo_t* cr, const std::vector<SkyStop>& stops);
void stars(cairo_t* cr, Rng& rng, int count, double maxY, double brightness = 1);
void moon(cairo_t* cr, double x, double y, double r);
void sun(cairo_t* cr, double x, double y, double r, const Rgb& glow);

// A rolling ridge across the picture around `baseY`, filled down to the bottom edge; returns
// nothing, but `heightAt` gives its top at any x for placing things on it.
struct Ridge {
  double baseY, amplitude, phase, wavelength;
  double heightAt(double x) const;
};
void land(cairo_t* cr, const Ridge& ridge, const Rgb& top, const Rgb& bottom);
void sea(cairo_t* cr, double top, const Rgb& far, const Rgb& near, Rng& rng, const Rgb& glint);
void softClouds(Canvas& c, Rng& rng, int count, double minY, double maxY, const Rgb& colour, double alpha);
void rain(cairo_t* cr, Rng& rng, int count, double alpha);
void grassTufts(cairo_t* cr, Rng& rng, const Ridge& ridge, int count, const Rgb& colour);
void flowers(cairo_t* cr, Rng& rng, double y0, double y1, int count);
// A low rounded island or mound standing on y, `w` wide and `h` high; outlined when `inked`.
void mound(cairo_t* cr, double x, double y, double w, double h, const Rgb& colour, bool inked);
// Darkens the edges softly, keeping the middle.
void vignette(cairo_t* cr, double strength);

}  // namespace art::story
