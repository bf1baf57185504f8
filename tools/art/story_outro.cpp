// The outro's scene pictures (1024 x 768 JPEGs, drawn centred 60 units above the screen's
// middle): the feast's two bonfires where the sparks rise, the morning whose rays hang from
// the sun, the circle where the druid holds up the scroll, the village feast and the farewell.

#include <cmath>
#include <string>
#include <vector>

#include "generator.h"
#include "map_features.h"
#include "story_figures.h"
#include "story_scenery.h"
#include "style.h"

namespace art {

namespace {

using namespace story;

// The feast at night: two bonfires on the hilltop, druids dancing between them.
void paintFeast(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0xfea5);
  sky(cr, {{0, rgb8(16, 18, 50)}, {0.5, rgb8(50, 44, 100)}, {1, rgb8(30, 24, 50)}});
  stars(cr, rng, 260, 380);
  // The valley below with the village's lights.
  land(cr, {400, 16, 1.5, 160}, rgb8(40, 44, 80), rgb8(20, 24, 44));
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(20, W - 20), y = rng.uniform(412, 436);
    cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
    setColour(cr, rgb8(255, 210, 120), 0.9);
    cairo_fill(cr);
  }
  const Ridge hill{440, 10, 0.6, 300};
  land(cr, hill, rgb8(58, 84, 60), rgb8(22, 34, 28));
  setRadialGlow(cr, 515, 470, 420, rgb8(255, 150, 70), 0.35, 0.1);
  cairo_paint(cr);
  grassTufts(cr, rng, hill, 90, rgb8(120, 110, 60));
  // Sparks rise from the flames at screen (400, 330) and (630, 330).
  for (double x : {400.0, 630.0}) bonfire(cr, x, 330 + kShift + 50, 80);
  const double dancers[6] = {300, 470, 515, 560, 720, 780};
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_translate(cr, dancers[i], 520);
    cairo_rotate(cr, (i % 2 ? 0.12 : -0.12));
    druidSilhouette(cr, 0, 0, 110 + 8 * (i % 3), rgb8(24, 18, 30));
    cairo_restore(cr);
  }
  for (double x : {120.0, 210.0, 830.0, 910.0}) oldStone(cr, x, 510, 90, 0.6);
  // Friends watching from the foreground, lit from the fires.
  for (auto [x, h] : {std::pair{90.0, 300.0}, {230.0, 250.0}, {800.0, 260.0}, {950.0, 310.0}})
    druidSilhouette(cr, x, 720, h, rgb8(30, 20, 28));
  vignette(cr, 0.5);
  ctx.out.jpeg(c, "gfx/outro/outro-1.jpg");
}

// Morning over the islands: the sun (where the rays hang) rises over the sea, the four flags
// fly home, and the land has its colours back.
void paintMorning(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0x3012);
  sky(cr, {{0, rgb8(100, 150, 220)}, {0.3, rgb8(250, 200, 170)}, {0.42, rgb8(255, 226, 170)}});
  sun(cr, 512, 140 + kShift, 46, rgb8(255, 220, 150));
  softClouds(c, rng, 5, 80, 260, rgb8(255, 236, 220), 0.6);
  sea(cr, 320, rgb8(120, 180, 220), rgb8(40, 110, 180), rng, rgb8(255, 236, 190));
  // Islands: a green one, a warm hill, a snowy peak.
  const double isles[3][3] = {{170, 330, 200}, {760, 340, 260}, {950, 326, 120}};
  const Rgb isleColours[3] = {rgb8(110, 190, 90), rgb8(220, 150, 90), rgb8(150, 170, 200)};
  for (int i = 0; i < 3; ++i) mound(cr, isles[i][0], isles[i][1] + 8, isles[i][2], 56, isleColours[i], true);
  // The flags fly in toward the sun.
  const double flying[4][3] = {{290, 250, -0.2}, {390, 190, 0.1}, {630, 190, -0.1}, {735, 245, 0.25}};
  for (int i = 0; i < 4; ++i) flyingBanner(cr, flying[i][0], flying[i][1], flying[i][2], 52, i);
  // The meadow in the foreground, in flower again.
  const Ridge meadow{600, 36, 1.0, 240};
  land(cr, meadow, rgb8(140, 210, 100), rgb8(70, 150, 60));
  flowers(cr, rng, 620, H, 120);
  grassTufts(cr, rng, meadow, 90, rgb8(50, 120, 50));
  tree(cr, 80, 640, 220, rgb8(90, 170, 80));
  tree(cr, 960, 660, 250, rgb8(80, 160, 90));
  vignette(cr, 0.25);
  ctx.out.jpeg(c, "gfx/outro/outro-2.jpg");
}

// The circle on a golden afternoon: room in the middle for the druid with the scroll, sky for
// the four flags circling above.
void paintCircle(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0xc1c1);
  sky(cr, {{0, rgb8(110, 170, 230)}, {0.5, rgb8(220, 226, 220)}, {0.75, rgb8(255, 220, 160)}});
  softClouds(c, rng, 6, 60, 340, {1, 1, 1}, 0.55);
  land(cr, {520, 30, 2.0, 200}, rgb8(120, 170, 140), rgb8(90, 140, 110));
  for (int i = 0; i < 8; ++i) {
    const double x = 70 + i * 126;
    if (std::abs(x - 512) < 100) continue;
    oldStone(cr, x, 600 + 10 * std::sin(i * 1.1), 110 + 20 * std::cos(i * 1.9), 0.5);
  }
  const Ridge ground{610, 10, 0.8, 260};
  land(cr, ground, rgb8(150, 210, 100), rgb8(80, 150, 60));
  setRadialGlow(cr, 512, 660, 260, rgb8(255, 240, 180), 0.5, 0.1);
  cairo_paint(cr);
  flowers(cr, rng, 640, H, 90);
  grassTufts(cr, rng, ground, 100, rgb8(50, 120, 50));
  vignette(cr, 0.3);
  ctx.out.jpeg(c, "gfx/outro/outro-3.jpg");
}

// The village feast in the evening: lanterns, bunting in the flags' colours, the bell tower.
void paintVillageFeast(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0xf357);
  sky(cr, {{0, rgb8(60, 60, 130)}, {0.4, rgb8(230, 130, 140)}, {0.65, rgb8(255, 190, 130)}});
  stars(cr, rng, 60, 150, 0.6);
  const Ridge street{560, 6, 0.1, 400};
  map::tower(cr, 512, 470, 10, rgb8(140, 60, 70));
  const double houses[5][2] = {{120, 220}, {300, 200}, {720, 210}, {900, 230}, {1030, 180}};
  const Rgb roofs[5] = {rgb8(170, 70, 60), rgb8(90, 100, 160), rgb8(110, 150, 80), rgb8(160, 90, 140), rgb8(180, 120, 60)};
  for (int i = 0; i < 5; ++i) cottage(cr, houses[i][0], 560, houses[i][1], roofs[i], true);
  land(cr, street, rgb8(200, 170, 130), rgb8(150, 110, 80));
  // Bunting between the houses, little pennants in the four colours.
  for (int line = 0; line < 2; ++line) {
    const double y0 = 230 + 60 * line;
    cairo_move_to(cr, 0, y0);
    cairo_curve_to(cr, 300, y0 + 80, 700, y0 + 80, W, y0);
    map::ink(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 24; ++k) {
      const double t = (k + 0.5) / 24, x = W * t, y = y0 + 4 * 80 * 0.75 * t * (1 - t);
      cairo_move_to(cr, x - 12, y);
      cairo_line_to(cr, x + 12, y);
      cairo_line_to(cr, x, y + 26);
      cairo_close_path(cr);
      map::fillAndInk(cr, y, y + 26, lighten(bannerColour(k % 4), 0.2), bannerColour(k % 4), 1.2);
    }
  }
  // Lanterns, and villagers dancing in the square.
  for (int i = 0; i < 9; ++i) {
    const double x = 60 + i * 115, y = 340 + 30 * std::sin(i * 0.8);
    setRadialGlow(cr, x, y, 60, rgb8(255, 200, 100), 0.5, 0.1);
    cairo_paint(cr);
    map::ellipsePath(cr, x, y, 12, 15);
    map::fillAndInk(cr, y - 15, y + 15, rgb8(255, 236, 160), rgb8(240, 150, 60), 1.5);
  }
  for (int i = 0; i < 8; ++i) {
    const double x = 150 + i * 100 + rng.uniform(-20, 20);
    // Their feet stay above the caption band, which covers the picture below about 640.
    druid(cr, x, 615 + rng.uniform(-10, 15), 110 + rng.uniform(0, 25),
          {bannerColour(i % 4), style::kCream, i % 3 == 0 ? Headwear::Wreath : Headwear::Bare,
           i % 2 ? Carried::Lantern : Carried::Branch, 0, rgb8(110, 70, 40), 1});
  }
  vignette(cr, 0.35);
  ctx.out.jpeg(c, "gfx/outro/outro-4.jpg");
}

// Farewell: at sunset the friend and the eldest druid sit on the hill, the four flags flying
// above the islands and the scroll whole again beside them.
void paintFarewell(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0xfa2e);
  sky(cr, {{0, rgb8(70, 70, 150)}, {0.35, rgb8(240, 140, 130)}, {0.55, rgb8(255, 200, 120)}});
  sun(cr, 300, 380, 54, rgb8(255, 170, 90));
  softClouds(c, rng, 5, 80, 280, rgb8(255, 200, 190), 0.5);
  sea(cr, 420, rgb8(240, 160, 130), rgb8(90, 80, 140), rng, rgb8(255, 220, 160));
  for (auto [x, w] : {std::pair{160.0, 220.0}, {520.0, 160.0}, {820.0, 260.0}}) mound(cr, x, 426, w, 40, rgb8(110, 80, 120), false);
  const Ridge hill{560, 50, 3.4, 300};
  land(cr, hill, rgb8(120, 150, 90), rgb8(50, 70, 50));
  for (int i = 0; i < 4; ++i) {
    const double x = 600 + 90 * i;
    bannerOnPole(cr, x, hill.heightAt(x) + 30, 240 - 20 * i, 76, i, 0.4);
  }
  // The two friends, seen from behind, sitting side by side.
  druidSilhouette(cr, 330, hill.heightAt(330) + 90, 120, rgb8(40, 30, 50));
  druidSilhouette(cr, 420, hill.heightAt(420) + 90, 90, rgb8(50, 36, 60));
  cairo_arc(cr, 420, hill.heightAt(420) - 6, 14, 0, 2 * M_PI);
  setColour(cr, rgb8(50, 36, 60));
  cairo_fill(cr);
  scroll(cr, 150, hill.heightAt(200) - 40, 120, true);
  flowers(cr, rng, 660, H, 60);
  vignette(cr, 0.35);
  ctx.out.jpeg(c, "gfx/outro/outro-5.jpg");
}

}  // namespace

void generateOutroPictures(Context& ctx) {
  paintFeast(ctx);
  paintMorning(ctx);
  paintCircle(ctx);
  paintVillageFeast(ctx);
  paintFarewell(ctx);
}

}  // namespace art
