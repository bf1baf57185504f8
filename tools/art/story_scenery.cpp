/*
 * Paints the scenery layers of a W x H story picture straight onto a cairo context: a sky
 * gradient, stars, moon and sun, a ridge of land, sea, clouds, rain, grass, flowers, mounds and a
 * vignette. All random placement comes from the caller's Rng, so the same seed and the same call
 * order repaint the same picture. Ridge::heightAt is shared by land, which traces the ridge
 * outline, and by grassTufts, which keeps tufts below it.
 */
#include "story_scenery.h"

#include <cmath>

#include "map_features.h"
#include "style.h"

namespace art::story {

void sky(cairo_t* cr, const std::vector<SkyStop>& stops) {
  // The gradient spans y 0 to H, so a SkyStop at 0 is the top edge and 1 the bottom.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  for (const SkyStop& s : stops) cairo_pattern_add_color_stop_rgb(p, s.at, s.colour.r, s.colour.g, s.colour.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void stars(cairo_t* cr, Rng& rng, int count, double maxY, double brightness) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(0, W), y = rng.uniform(0, maxY), r = rng.uniform(0.6, 1.8);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // Alpha fades with depth: the factor is 1 at y 0 and 0.4 at y = maxY.
    setColour(cr, {1, 1, 0.92}, rng.uniform(0.35, 1.0) * brightness * (1 - 0.6 * y / maxY));
    cairo_fill(cr);
  }
  // One sparkle per 20 dots, by integer division, so a count below 20 adds none; sparkles stay in
  // the upper 70% of the band.
  for (int i = 0; i < count / 20; ++i) {
    const double x = rng.uniform(0, W), y = rng.uniform(0, maxY * 0.7);
    fourPointStarPath(cr, x, y, 1, rng.uniform(4, 7), 0.3);
    setColour(cr, {1, 1, 1}, 0.8 * brightness);
    cairo_fill(cr);
  }
}

void moon(cairo_t* cr, double x, double y, double r) {
  // The glow is painted over the whole context before the disc, reaching out to four radii.
  setRadialGlow(cr, x, y, r * 4, rgb8(220, 230, 255), 0.35, 0.2);
  cairo_paint(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  setVerticalGradient(cr, y - r, y + r, rgb8(255, 252, 236), rgb8(218, 214, 230));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Four craters stepped 1.9 radians apart within half the radius, their radii growing from
    // 0.12r to 0.24r.
    cairo_arc(cr, x + r * std::cos(i * 1.9) * 0.5, y + r * std::sin(i * 1.9) * 0.45, r * (0.12 + 0.04 * i), 0, 2 * M_PI);
    setColour(cr, rgb8(196, 192, 212), 0.5);
    cairo_fill(cr);
  }
}

void sun(cairo_t* cr, double x, double y, double r, const Rgb& glow) {
  setRadialGlow(cr, x, y, r * 7, glow, 0.7, 0.08);
  cairo_paint(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  setColour(cr, rgb8(255, 250, 220));
  cairo_fill(cr);
}

double Ridge::heightAt(double x) const {
  // The weights 0.7 and 0.3 sum to 1, so the top stays within baseY ± amplitude; the second wave
  // is 0.37 of the wavelength.
  return baseY + amplitude * (0.7 * std::sin(x / wavelength + phase) + 0.3 * std::sin(x / (wavelength * 0.37) + 2.1 * phase));
}

void land(cairo_t* cr, const Ridge& ridge, const Rgb& top, const Rgb& bottom) {
  // The path starts and ends 10 px outside the picture, so the stroke along the sides and bottom
  // falls out of view; sampling every 6 px from -10 lands exactly on W + 10.
  cairo_move_to(cr, -10, H + 10);
  for (double x = -10; x <= W + 10; x += 6) cairo_line_to(cr, x, ridge.heightAt(x));
  cairo_line_to(cr, W + 10, H + 10);
  cairo_close_path(cr);
  // The gradient starts at baseY - amplitude, the highest the ridge can reach.
  setVerticalGradient(cr, ridge.baseY - ridge.amplitude, H, top, bottom);
  cairo_fill_preserve(cr);
  map::ink(cr, 2.5, 0.55);
  cairo_stroke(cr);
}

void sea(cairo_t* cr, double top, const Rgb& far, const Rgb& near, Rng& rng, const Rgb& glint) {
  cairo_rectangle(cr, 0, top, W, H - top);
  setVerticalGradient(cr, top, H, far, near);
  cairo_fill(cr);
  for (int i = 0; i < 90; ++i) {
    // Streaks lengthen toward the viewer: the factor runs from 0.5 at `top` to 1.5 at H, and their
    // height from 2 to 4.
    const double y = rng.uniform(top + 3, H), len = rng.uniform(12, 50) * (0.5 + (y - top) / (H - top));
    const double x = rng.uniform(0, W);
    roundedRect(cr, x - len / 2, y, len, 2 + 2 * (y - top) / (H - top), 1.5);
    setColour(cr, glint, rng.uniform(0.2, 0.5));
    cairo_fill(cr);
  }
}

void softClouds(Canvas& c, Rng& rng, int count, double minY, double maxY, const Rgb& colour, double alpha) {
  // The clouds are drawn inside the callback given to softLayer, which captures rng and the bounds
  // by reference.
  softLayer(c, 12, [&](cairo_t* cr) {
    for (int k = 0; k < count; ++k) {
      const double cx = rng.uniform(-60, W + 60), cy = rng.uniform(minY, maxY), s = rng.uniform(0.7, 1.5);
      for (int i = 0; i < 6; ++i) {
        // Six puffs spaced 36s apart; the middle pair has radius 36s and the ends 20s, and each is
        // raised by 0.3r so bigger puffs sit higher.
        const double r = (40 - std::abs(i - 2.5) * 8) * s;
        cairo_arc(cr, cx + (i - 2.5) * 36 * s, cy - r * 0.3, r, 0, 2 * M_PI);
        setColour(cr, colour, alpha);
        cairo_fill(cr);
      }
    }
  });
}

void rain(cairo_t* cr, Rng& rng, int count, double alpha) {
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // x starts 40 px left because each streak slants right by 0.35 of its length.
    const double x = rng.uniform(-40, W), y = rng.uniform(-20, H), len = rng.uniform(14, 30);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len * 0.35, y + len);
    setColour(cr, rgb8(200, 214, 240), alpha * rng.uniform(0.4, 1));
    cairo_stroke(cr);
  }
}

void grassTufts(cairo_t* cr, Rng& rng, const Ridge& ridge, int count, const Rgb& colour) {
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // Tufts start at least 8 px below the ridge top at their own x.
    const double x = rng.uniform(0, W), y = rng.uniform(ridge.heightAt(x) + 8, H);
    // Five blades, stroked together; the tip of the centre blade is 14 px up and the outer ones
    // 10.
    for (int b = -2; b <= 2; ++b) {
      cairo_move_to(cr, x + b * 2, y);
      cairo_curve_to(cr, x + b * 3, y - 6, x + b * 5, y - 10, x + b * 6, y - 14 + std::abs(b) * 2);
    }
    setColour(cr, colour, 0.7);
    cairo_stroke(cr);
  }
}

void flowers(cairo_t* cr, Rng& rng, double y0, double y1, int count) {
  const Rgb petals[4] = {rgb8(255, 240, 245), rgb8(255, 214, 90), rgb8(240, 110, 140), rgb8(170, 150, 240)};
  for (int i = 0; i < count; ++i) {
    // Flowers grow with depth, from radius 2 at y0 to 5 at y1.
    const double x = rng.uniform(0, W), y = rng.uniform(y0, y1), r = 2 + 3 * (y - y0) / (y1 - y0);
    for (int k = 0; k < 5; ++k) {
      // 1.2566 steps put five petals around the centre, squashed to 0.7 vertically.
      cairo_arc(cr, x + std::cos(k * 1.2566) * r, y + std::sin(k * 1.2566) * r * 0.7, r * 0.7, 0, 2 * M_PI);
      setColour(cr, petals[i % 4]);
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.5, 0, 2 * M_PI);
    setColour(cr, style::kHoney);
    cairo_fill(cr);
  }
}

void mound(cairo_t* cr, double x, double y, double w, double h, const Rgb& colour, bool inked) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 4, y - h, x + w / 4, y - h * 1.08, x + w / 2, y);
  cairo_close_path(cr);
  if (!inked) {
    setColour(cr, colour);
    cairo_fill(cr);
    return;
  }
  // The inked version hands the path to map::fillAndInk with a gradient from the peak y - h down
  // to the base y.
  map::fillAndInk(cr, y - h, y, lighten(colour, 0.15), darken(colour, 0.15), 2.5);
}

void vignette(cairo_t* cr, double strength) {
  // Clear inside radius H * 0.35, ramping to `strength` at W * 0.75; a corner, 640 px out, gets
  // about 0.74 of it.
  cairo_pattern_t* p = cairo_pattern_create_radial(W / 2.0, H / 2.0, H * 0.35, W / 2.0, H / 2.0, W * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, style::kInk.r * 0.4, style::kInk.g * 0.4, style::kInk.b * 0.4, strength);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

}  // namespace art::story
