// Paints the level backgrounds (1024 x 768 JPEGs) from the themes in background_themes.cpp.
// Soft shapes are drawn on a half-size layer, blurred and scaled up, which keeps this fast.

#include "backgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "generator.h"
#include "rng.h"
#include "style.h"

namespace art {

namespace {

constexpr int W = 1024, H = 768;

bool has(const Theme& t, Feature f) { return std::find(t.features.begin(), t.features.end(), f) != t.features.end(); }

struct Ridge {
  double phase[3];
  double at(const HillLayer& l, double x) const {
    return l.baseY + l.amplitude * (0.6 * std::sin(x / 230 + phase[0]) + 0.3 * std::sin(x / 97 + phase[1]) +
                                    0.1 * std::sin(x / 41 + phase[2]));
  }
};

// Jagged mountains: a sum of triangle waves.
double peakAt(const HillLayer& l, const Ridge& r, double x) {
  auto tri = [](double v) { return std::abs(v - std::floor(v) - 0.5) * 2; };
  return l.baseY + l.amplitude * (0.65 * tri(x / 300 + r.phase[0]) + 0.35 * tri(x / 130 + r.phase[1]) - 0.5);
}

void drawSky(cairo_t* cr, const Theme& t) {
  setVerticalGradient(cr, 0, H * 0.7, t.skyTop, t.skyHorizon);
  cairo_paint(cr);
  setRadialGlow(cr, t.glowX, t.glowY, t.glowRadius, t.glow, 0.85, 0.12);
  cairo_paint(cr);
}

void drawStars(cairo_t* cr, Rng& rng) {
  for (int i = 0; i < 260; ++i) {
    const double x = rng.uniform(0, W), y = rng.uniform(0, H * 0.62), r = rng.uniform(0.5, 1.6);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, {1, 1, 0.94}, rng.uniform(0.3, 0.95));
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; ++i) {
    const double x = rng.uniform(0, W), y = rng.uniform(0, H * 0.5), s = rng.uniform(4, 8);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + s, y);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x, y + s);
    cairo_stroke(cr);
  }
}

// A crisp moon in the glow: a pale disc with a few soft craters and a faint halo ring.
void drawMoon(cairo_t* cr, const Theme& t) {
  const double r = 46;
  cairo_arc(cr, t.glowX, t.glowY, r, 0, 2 * M_PI);
  setVerticalGradient(cr, t.glowY - r, t.glowY + r, rgb8(252, 250, 236), rgb8(214, 210, 226));
  cairo_fill(cr);
  for (auto [dx, dy, cr0] : {std::tuple{-14.0, -10.0, 9.0}, {12.0, 8.0, 12.0}, {-6.0, 20.0, 6.0}, {20.0, -18.0, 5.0}}) {
    cairo_arc(cr, t.glowX + dx, t.glowY + dy, cr0, 0, 2 * M_PI);
    setColour(cr, rgb8(190, 186, 206), 0.45);
    cairo_fill(cr);
  }
  cairo_arc(cr, t.glowX, t.glowY, r + 10, 0, 2 * M_PI);
  cairo_set_line_width(cr, 3);
  setColour(cr, {1, 1, 1}, 0.08);
  cairo_stroke(cr);
}

void drawClouds(Canvas& main, Rng& rng) {
  softLayer(main, 10, [&](cairo_t* cr) {
    for (int c = 0; c < 6; ++c) {
      const double cx = rng.uniform(-50, W), cy = rng.uniform(60, 330), scale = rng.uniform(0.6, 1.3);
      for (int i = 0; i < 7; ++i) {
        const double x = cx + (i - 3) * 34 * scale + rng.uniform(-10, 10);
        const double r = (34 - std::abs(i - 3) * 6) * scale * rng.uniform(0.8, 1.2);
        cairo_arc(cr, x, cy - r * 0.4, r, 0, 2 * M_PI);
        setVerticalGradient(cr, cy - r * 1.4, cy + r * 0.6, {1, 1, 1}, rgb8(226, 222, 236), 0.75);
        cairo_fill(cr);
      }
    }
  });
}

void drawRays(Canvas& main, const Theme& t) {
  softLayer(main, 24, [&](cairo_t* cr) {
    for (int i = 0; i < 7; ++i) {
      const double a = M_PI * (0.28 + 0.07 * i);
      const double spread = 0.035 + 0.01 * (i % 3);
      cairo_move_to(cr, t.glowX, t.glowY);
      cairo_line_to(cr, t.glowX + std::cos(a - spread) * 1400, t.glowY + std::sin(a - spread) * 1400);
      cairo_line_to(cr, t.glowX + std::cos(a + spread) * 1400, t.glowY + std::sin(a + spread) * 1400);
      cairo_close_path(cr);
      setColour(cr, t.glow, 0.16);
      cairo_fill(cr);
    }
  });
}

void drawSea(cairo_t* cr, const Theme& t, double top, Rng& rng) {
  setVerticalGradient(cr, top, H, mix(t.skyHorizon, t.skyTop, 0.5), darken(t.skyTop, 0.3));
  cairo_rectangle(cr, 0, top, W, H - top);
  cairo_fill(cr);
  for (int i = 0; i < 60; ++i) {
    const double y = rng.uniform(top + 4, H * 0.9);
    const double spread = (y - top) * 0.5 + 30;
    const double x = t.glowX + rng.uniform(-spread, spread);
    const double len = rng.uniform(20, 70);
    setColour(cr, t.glow, rng.uniform(0.15, 0.45) * (1 - (y - top) / (H - top)));
    cairo_rectangle(cr, x - len / 2, y, len, rng.uniform(1.5, 3));
    cairo_fill(cr);
  }
}

void drawRidge(cairo_t* cr, const HillLayer& l, const Ridge& r, bool jagged) {
  cairo_move_to(cr, 0, H);
  for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, jagged ? peakAt(l, r, x) : r.at(l, x));
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  setVerticalGradient(cr, l.baseY - l.amplitude, H, l.top, l.bottom);
  cairo_fill(cr);
}

void drawSnowCaps(cairo_t* cr, const HillLayer& l, const Ridge& r) {
  cairo_save(cr);
  cairo_move_to(cr, 0, H);
  for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, peakAt(l, r, x));
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  cairo_clip(cr);
  const double snowLine = l.baseY - l.amplitude * 0.12;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, W, 0);
  for (double x = W; x >= 0; x -= 16) cairo_line_to(cr, x, snowLine + 10 * std::sin(x / 23));
  cairo_close_path(cr);
  setVerticalGradient(cr, l.baseY - l.amplitude, snowLine, {1, 1, 1}, rgb8(220, 230, 246), 0.92);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawTreesOn(cairo_t* cr, const HillLayer& l, const Ridge& r, Rng& rng, bool pines) {
  const int count = pines ? 26 : 12;
  for (int i = 0; i < count; ++i) {
    const double x = rng.uniform(0, W), y = r.at(l, x) + 6, s = rng.uniform(0.7, 1.3) * (pines ? 1 : 1.2);
    const Rgb dark = darken(l.bottom, 0.25), light = mix(l.top, {1, 1, 0.8}, 0.1);
    if (pines) {
      for (int k = 0; k < 3; ++k) {
        const double w = (24 - k * 6) * s, top = y - (20 + k * 14) * s - 12 * s;
        cairo_move_to(cr, x - w, y - k * 14 * s);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + w, y - k * 14 * s);
        cairo_close_path(cr);
      }
      setVerticalGradient(cr, y - 70 * s, y, light, dark);
      cairo_fill(cr);
    } else {
      cairo_rectangle(cr, x - 3 * s, y - 26 * s, 6 * s, 28 * s);
      setColour(cr, darken(l.bottom, 0.4));
      cairo_fill(cr);
      cairo_arc(cr, x, y - 40 * s, 22 * s, 0, 2 * M_PI);
      setRadialGlow(cr, x - 8 * s, y - 50 * s, 34 * s, lighten(l.top, 0.15), 1, 0.1);
      cairo_fill_preserve(cr);
      setColour(cr, dark, 0.35);
      cairo_fill(cr);
      cairo_arc(cr, x - 6 * s, y - 46 * s, 9 * s, 0, 2 * M_PI);
      setColour(cr, {1, 1, 1}, 0.12);
      cairo_fill(cr);
    }
  }
}

void drawRows(cairo_t* cr, const HillLayer& l, const Ridge& r) {
  const double vanishX = 420, top = r.at(l, vanishX);
  for (int i = -14; i <= 14; ++i) {
    cairo_move_to(cr, vanishX + i * 6, top);
    cairo_line_to(cr, vanishX + i * 150 - 40, H);
    cairo_line_to(cr, vanishX + i * 150 + 40, H);
    cairo_close_path(cr);
  }
  setVerticalGradient(cr, top, H, rgb8(150, 110, 200), rgb8(110, 60, 160), 0.75);
  cairo_fill(cr);
}

void drawBokeh(Canvas& main, const Theme& t, Rng& rng, bool embers) {
  softLayer(main, embers ? 4 : 6, [&](cairo_t* cr) {
    const int n = embers ? 70 : 28;
    for (int i = 0; i < n; ++i) {
      const double x = rng.uniform(0, W), y = rng.uniform(embers ? 200 : 40, H);
      const double r = embers ? rng.uniform(2, 5) : rng.uniform(10, 38);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      const Rgb c = embers ? rgb8(255, static_cast<int>(rng.uniform(120, 200)), 60) : lighten(t.glow, 0.3);
      setColour(cr, c, embers ? rng.uniform(0.5, 0.95) : rng.uniform(0.08, 0.2));
      cairo_fill(cr);
    }
  });
}

void drawBubbles(cairo_t* cr, Rng& rng) {
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, W), y = rng.uniform(40, H - 60), r = rng.uniform(3, 12);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
  }
}

void drawLavaCracks(cairo_t* cr, const HillLayer& l, const Ridge& r, Rng& rng) {
  for (int i = 0; i < 9; ++i) {
    double x = rng.uniform(40, W - 40), y = peakAt(l, r, x) + 8;
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 6; ++k) {
      x += rng.uniform(-14, 14);
      y += rng.uniform(14, 30);
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, rng.uniform(1.5, 3));
    setColour(cr, rgb8(255, 130, 50), 0.8);
    cairo_stroke(cr);
  }
}

// Darkens the edges and calms the middle a little, so the play area stays readable.
void finish(cairo_t* cr) {
  cairo_pattern_t* v = cairo_pattern_create_radial(420, 384, 200, 420, 384, 760);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  setColour(cr, style::kInk, 0.14);
  cairo_paint(cr);
}

// Relative luminance (sRGB) of a pixel of an RGB24 / ARGB32 surface.
double pixelLuminance(std::uint32_t p) {
  auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(((p >> 16) & 255) / 255.0) + 0.7152 * lin(((p >> 8) & 255) / 255.0) +
         0.0722 * lin((p & 255) / 255.0);
}

// The yellow Picross clues stand above and left of the grid. Where a background is bright
// there, a soft band of ink calms it until the brightest tenth of the area gives the clues
// a contrast of at least 3.2:1; dark backgrounds are left as they are.
void calmClueBand(Canvas& c) {
  auto bandPath = [](cairo_t* cr) {
    roundedRect(cr, 70, -40, 760, 290, 60);
    roundedRect(cr, -40, 30, 320, 760, 60);
  };
  Canvas band(W, H);
  bandPath(band.cr());
  setColour(band.cr(), {0, 0, 0});
  cairo_fill(band.cr());
  band.blur(28);
  cairo_surface_flush(c.surface());
  cairo_surface_flush(band.surface());

  // Sample the area the band covers, with how strongly the band lies on each sample.
  const unsigned char* pixels = cairo_image_surface_get_data(c.surface());
  const unsigned char* mask = cairo_image_surface_get_data(band.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  struct Sample {
    std::uint32_t pixel;
    double weight;
  };
  std::vector<Sample> samples;
  for (int y = 0; y < H; y += 3)
    for (int x = 0; x < W; x += 3) {
      const double weight = (reinterpret_cast<const std::uint32_t*>(mask + y * stride)[x] >> 24) / 255.0;
      if (weight > 0.9) samples.push_back({reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x], weight});
    }
  const double yellow = 0.2126 + 0.7152;  // luminance of the clue colour (255, 255, 0)
  auto brightTenth = [&](double alpha) {
    std::vector<double> lum;
    for (const Sample& s : samples) {
      const double keep = 1 - alpha * s.weight;
      const std::uint32_t p = s.pixel;
      const Rgb ink = style::kInk;
      auto ch = [&](int shift, double inkChannel) {
        return static_cast<std::uint32_t>(std::lround(((p >> shift) & 255) * keep + inkChannel * 255 * (1 - keep)));
      };
      lum.push_back(pixelLuminance((ch(16, ink.r) << 16) | (ch(8, ink.g) << 8) | ch(0, ink.b)));
    }
    std::sort(lum.begin(), lum.end());
    return lum.empty() ? 0.0 : lum[lum.size() * 9 / 10];
  };
  double alpha = 0;
  while (alpha < 0.6 && (yellow + 0.05) / (brightTenth(alpha) + 0.05) < 3.2) alpha += 0.05;
  if (alpha == 0) return;
  cairo_t* cr = c.cr();
  setColour(cr, style::kInk, alpha);
  cairo_mask_surface(cr, band.surface(), 0, 0);
}

void paint(Canvas& c, const Theme& t) {
  cairo_t* cr = c.cr();
  Rng rng(t.seed);
  drawSky(cr, t);
  if (has(t, Feature::Stars)) drawStars(cr, rng);
  if (has(t, Feature::Moon)) drawMoon(cr, t);
  if (has(t, Feature::Rays)) drawRays(c, t);
  if (has(t, Feature::Clouds)) drawClouds(c, rng);
  for (std::size_t i = 0; i < t.hills.size(); ++i) {
    const HillLayer& l = t.hills[i];
    const Ridge ridge{{rng.uniform(0, 6.28), rng.uniform(0, 6.28), rng.uniform(0, 6.28)}};
    const bool jagged = i == 0 && has(t, Feature::Peaks);
    if (has(t, Feature::Sea) && i == 0) {
      // Far islands, cut at the horizon by the sea.
      drawRidge(cr, l, ridge, false);
      drawSea(cr, t, l.baseY + l.amplitude * 0.3, rng);
      continue;
    }
    drawRidge(cr, l, ridge, jagged);
    if (jagged) {
      if (has(t, Feature::Embers))
        drawLavaCracks(cr, l, ridge, rng);
      else
        drawSnowCaps(cr, l, ridge);
    }
    const bool secondToLast = i + 2 == t.hills.size() || (t.hills.size() == 1);
    if (secondToLast && has(t, Feature::Trees)) drawTreesOn(cr, l, ridge, rng, false);
    if (secondToLast && has(t, Feature::Pines)) drawTreesOn(cr, l, ridge, rng, true);
    if (i + 1 == t.hills.size() && has(t, Feature::Rows)) drawRows(cr, l, ridge);
  }
  if (has(t, Feature::Bubbles)) drawBubbles(cr, rng);
  if (has(t, Feature::Bokeh)) drawBokeh(c, t, rng, false);
  if (has(t, Feature::Embers)) drawBokeh(c, t, rng, true);
  finish(cr);
}

}  // namespace

void paintLandscape(Canvas& c, const Theme& t) { paint(c, t); }

void generateBackgrounds(Context& ctx) {
  for (const Theme& t : backgroundThemes()) {
    Canvas c(W, H);
    paint(c, t);
    calmClueBand(c);
    ctx.out.jpeg(c, "gfx/backgrounds/" + t.file, 90);
    if (t.file == "background_2.jpg") {
      // The credits' backdrop: the same dusk under a dark veil, so that light text reads
      // anywhere on it.
      cairo_set_source_rgba(c.cr(), 0.06, 0.03, 0.08, 0.7);
      cairo_paint(c.cr());
      ctx.out.jpeg(c, "gfx/backgrounds/credits.jpg", 90);
    }
  }
}

}  // namespace art
