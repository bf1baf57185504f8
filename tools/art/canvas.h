#pragma once
// One picture being drawn: a cairo ARGB surface and its context, plus the small drawing
// vocabulary every generator file shares (rounded shapes, gradients, gloss, blur).

#include <cairo.h>

#include <functional>
#include <string>

#include "colour.h"

namespace art {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Blurs the whole picture (alpha included) with three box passes of the given radius.
  void blur(int radius);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Vertical gradient over [y0, y1] from `top` to `bottom`, set as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom,
                         double alpha = 1.0);

// Radial glow centred at (x, y): `c` at full `alpha` in the centre fading to transparent at `radius`.
void setRadialGlow(cairo_t* cr, double x, double y, double radius, const Rgb& c, double alpha,
                   double innerFraction = 0.0);
// A four-pointed star path around (cx, cy): points at `outer`, waists at `inner`, each waist
// `spread` radians to the side of its point.
void fourPointStarPath(cairo_t* cr, double cx, double cy, double inner, double outer, double spread);

// A soft glossy highlight across the upper part of the current path's box (x, y, w, h):
// the light comes from the top left.
void glossOverRect(cairo_t* cr, double x, double y, double w, double h, double r, double strength);

// Draws `paint` (in the canvas's coordinates) on a half-size layer, blurs it and lays it over the
// canvas with `opacity`: soft shapes at a quarter of the blur's cost.
void softLayer(Canvas& main, int blurRadius, const std::function<void(cairo_t*)>& paint, double opacity = 1);

// Fills the path that `makePath` builds, offset away from the light, as a soft ink shadow.
void dropShadow(cairo_t* cr, const std::function<void()>& makePath, double alpha = -1.0,
                double scale = 1.0);

}  // namespace art
