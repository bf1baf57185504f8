// Particle images. The game tints them, so they are white or grey with soft alpha:
//   p0 soft dot, p1 four-point sparkle, p2 dot with halo, p3 streak, p4 ember,
//   p5..p7 cumulus puffs (map clouds, intro smoke), p8 and p9 round smoke/fog puffs.

#include <algorithm>
#include <cmath>
#include <string>

#include "generator.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

void softDot(Canvas& c, double inner) {
  const double m = c.width() / 2.0;
  setRadialGlow(c.cr(), m, m, m, {1, 1, 1}, 1, inner);
  cairo_paint(c.cr());
}

void sparkle(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  setRadialGlow(cr, m, m, m * 0.6, {1, 1, 1}, 0.6);
  cairo_paint(cr);
  fourPointStarPath(cr, m, m, m * 0.22, m * 0.98, 0.3);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

void haloDot(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  setRadialGlow(cr, m, m, m, {1, 1, 1}, 0.45, 0.2);
  cairo_paint(cr);
  cairo_arc(cr, m, m, m * 0.3, 0, 2 * M_PI);
  setColour(cr, {1, 1, 1});
  cairo_fill(cr);
}

void streak(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  cairo_save(cr);
  cairo_translate(cr, m, m);
  cairo_scale(cr, 1.0, 0.32);
  setRadialGlow(cr, 0, 0, m, {1, 1, 1}, 1, 0.2);
  cairo_arc(cr, 0, 0, m, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A puff built from overlapping circles, lit from above, edges softened by a blur.
void puff(Canvas& c, std::uint64_t seed, int lobes, double flatness, double shade, double alpha) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Rng rng(seed);
  const double base = h * (flatness > 0.5 ? 0.72 : 0.62);
  for (int i = 0; i < lobes; ++i) {
    const double t = (i + 0.5) / lobes;
    const double x = w * (0.2 + 0.6 * t) + rng.uniform(-w * 0.04, w * 0.04);
    const double bulge = std::sin(t * M_PI);
    const double r = h * (0.16 + 0.2 * bulge) * rng.uniform(0.85, 1.15);
    // A lobe cut off by the canvas would give the puff a straight top edge.
    const double y = std::max(base - r * (0.4 + 0.5 * bulge) * (1 - flatness * 0.3), r + h / 10);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    const double g = 1 - shade;
    setVerticalGradient(cr, y - r, y + r, {1, 1, 1}, {g, g, g}, alpha);
    cairo_fill(cr);
  }
  c.blur(static_cast<int>(std::max(2.0, h / 24)));
}

void smoke(Canvas& c, std::uint64_t seed) {
  cairo_t* cr = c.cr();
  const double d = c.width(), m = d / 2;
  Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    const double a = rng.uniform(0, 2 * M_PI), off = rng.uniform(0, d * 0.16);
    const double r = d * rng.uniform(0.16, 0.24);
    const double x = m + std::cos(a) * off, y = m + std::sin(a) * off;
    setRadialGlow(cr, x, y, r, rgb8(236, 236, 236), 0.55, 0.3);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  c.blur(static_cast<int>(d / 24));
}

}  // namespace

void generateParticles(Context& ctx) {
  auto save = [&](Canvas& c, int n) { ctx.out.png(c, "gfx/particles/p" + std::to_string(n) + ".png"); };
  {
    Canvas c(32, 32);
    softDot(c, 0.12);
    save(c, 0);
  }
  {
    Canvas c(32, 32);
    sparkle(c);
    save(c, 1);
  }
  {
    Canvas c(32, 32);
    haloDot(c);
    save(c, 2);
  }
  {
    Canvas c(32, 32);
    streak(c);
    save(c, 3);
  }
  {
    Canvas c(32, 32);
    softDot(c, 0.35);
    save(c, 4);
  }
  const struct {
    int w, h, lobes;
    double flatness;
  } clouds[] = {{160, 96, 6, 0.3}, {128, 80, 5, 0.5}, {144, 88, 7, 0.7}};
  for (int i = 0; i < 3; ++i) {
    Canvas c(clouds[i].w, clouds[i].h);
    puff(c, 0xc10d0 + i, clouds[i].lobes, clouds[i].flatness, 0.22, 0.96);
    save(c, 5 + i);
  }
  for (int i = 0; i < 2; ++i) {
    Canvas c(128, 128);
    smoke(c, 0x5a0e0 + i);
    save(c, 8 + i);
  }
}

}  // namespace art
