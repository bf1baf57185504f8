// The intro's scene pictures (1024 x 768 JPEGs, drawn centred 60 units above the screen's
// middle). The game's particles and sprites fly at fixed screen points, so each painting puts
// what they belong to exactly there: the five old stones and the fire of the first night, the
// two chimneys of the storm, the druids' ground and the flags' sky.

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
using map::Pt;

// Screen points of the game's intro, moved into the picture.
Pt onPicture(double x, double screenY) { return {x, screenY + kShift}; }

// The first night: five old stones sing blue light up into the floating scroll, druids
// gathered round the fire in the middle.
void paintFirstNight(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0x1a7e);
  sky(cr, {{0, rgb8(10, 14, 44)}, {0.5, rgb8(34, 44, 104)}, {0.8, rgb8(66, 58, 120)}, {1, rgb8(40, 30, 70)}});
  stars(cr, rng, 320, 470);
  moon(cr, 160, 110, 34);
  // Where the streams gather, above the scroll.
  const Pt gather = onPicture(540, 75);
  setRadialGlow(cr, gather.x, gather.y, 230, rgb8(90, 150, 255), 0.45, 0.05);
  cairo_paint(cr);
  land(cr, {440, 28, 0.4, 150}, rgb8(40, 52, 104), rgb8(26, 30, 70));
  // The valley: its rim runs under the five stones and dips to the fire in the middle.
  const std::vector<Pt> rim = {{-20, 572}, {160, 566}, {270, 552}, {361, 568}, {470, 610}, {554, 648},
                               {650, 620}, {709, 580}, {807, 484}, {900, 496}, {1044, 530}};
  cairo_move_to(cr, -20, H + 20);
  map::smoothPath(cr, rim, false);
  cairo_line_to(cr, 1044, H + 20);
  cairo_close_path(cr);
  setVerticalGradient(cr, 480, H, rgb8(44, 78, 92), rgb8(16, 28, 40));
  cairo_fill_preserve(cr);
  map::ink(cr, 2.5, 0.6);
  cairo_stroke(cr);
  const double stones[5][2] = {{160, 460}, {270, 448}, {361, 462}, {709, 472}, {807, 375}};
  const double heights[5] = {80, 70, 76, 84, 66};
  for (int i = 0; i < 5; ++i) {
    const Pt at = onPicture(stones[i][0], stones[i][1]);
    oldStone(cr, at.x, at.y + heights[i] * 0.55, heights[i], 1);
  }
  // The fire and the druids round it.
  const Pt fire = onPicture(554, 551);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI * (0.15 + 0.7 * i / 7.0);
    const double x = fire.x + std::cos(a) * 150 * (i % 2 ? 1 : -1);
    druidSilhouette(cr, x, fire.y + 40 + std::sin(a) * 20, 70 + 6 * (i % 3), rgb8(20, 22, 42));
  }
  bonfire(cr, fire.x, fire.y + 32, 62);
  grassTufts(cr, rng, {600, 0, 0, 100}, 60, rgb8(80, 120, 120));
  vignette(cr, 0.5);
  ctx.out.jpeg(c, "gfx/story/story-1.jpg");
}

// A bright day long ago: the four flags fly over the druids' hill and the scroll between them.
void paintFlagsOfOld(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0x3f1a);
  sky(cr, {{0, rgb8(96, 160, 226)}, {0.55, rgb8(190, 224, 246)}, {1, rgb8(230, 240, 236)}});
  sun(cr, 170, 120, 44, rgb8(255, 236, 170));
  softClouds(c, rng, 6, 60, 300, {1, 1, 1}, 0.8);
  sea(cr, 430, rgb8(120, 180, 220), rgb8(60, 130, 190), rng, {1, 1, 1});
  for (auto [x, w] : {std::pair{130.0, 180.0}, {880.0, 240.0}}) mound(cr, x, 436, w, 40, rgb8(110, 170, 120), false);
  const Ridge hill{540, 40, 2.6, 260};
  land(cr, hill, rgb8(136, 200, 96), rgb8(70, 140, 60));
  flowers(cr, rng, 580, H, 70);
  grassTufts(cr, rng, hill, 80, rgb8(50, 110, 50));
  for (double x : {180.0, 260.0, 780.0, 860.0}) oldStone(cr, x, hill.heightAt(x) + 40, 70, 0);
  const double poles[4] = {290, 400, 630, 740};
  for (int i = 0; i < 4; ++i) bannerOnPole(cr, poles[i], hill.heightAt(poles[i]) + 24, 260, 80, i, 0.35);
  // The scroll on its stone between the flags, and two druids beside it.
  const double sx = 515, sy = hill.heightAt(515) + 20;
  roundedRect(cr, sx - 40, sy - 70, 80, 80, 8);
  map::fillAndInk(cr, sy - 70, sy + 10, rgb8(190, 190, 196), rgb8(120, 120, 132), 2.5);
  scroll(cr, sx - 62, sy - 170, 124, true);
  druid(cr, 255, hill.heightAt(255) + 150, 150,
        {rgb8(70, 120, 70), style::kCream, Headwear::Hood, Carried::Lantern, 0.12, rgb8(200, 200, 200), 1});
  druid(cr, 800, hill.heightAt(800) + 160, 160,
        {rgb8(236, 230, 214), style::kHoney, Headwear::Wreath, Carried::Staff, 0.28, rgb8(246, 246, 246), 1});
  vignette(cr, 0.3);
  ctx.out.jpeg(c, "gfx/story/story-3.jpg");
}

// The storm: rain over the village, smoke blown from its two chimneys, the flags torn away.
void paintStorm(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0x57a2);
  sky(cr, {{0, rgb8(26, 24, 44)}, {0.5, rgb8(58, 54, 84)}, {1, rgb8(40, 40, 56)}});
  softClouds(c, rng, 10, -20, 260, rgb8(20, 18, 34), 0.9);
  softClouds(c, rng, 6, 40, 200, rgb8(84, 80, 110), 0.5);
  land(cr, {420, 40, 1.2, 180}, rgb8(46, 58, 70), rgb8(30, 36, 48));
  const Ridge ground{470, 24, 0.3, 220};
  land(cr, ground, rgb8(52, 76, 60), rgb8(24, 36, 30));
  // Empty poles on the hill, bent by the wind.
  for (int i = 0; i < 4; ++i) {
    const double x = 120 + 70 * i, y = ground.heightAt(x) + 30;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 4, y - 80, x + 14, y - 150, x + 30, y - 200);
    map::ink(cr, 7);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, style::kWood);
    cairo_stroke(cr);
  }
  // The flags, torn off and blown away to the right.
  const double torn[4][3] = {{420, 160, 0.3}, {520, 100, -0.2}, {610, 220, 0.5}, {330, 70, -0.5}};
  for (int i = 0; i < 4; ++i) flyingBanner(cr, torn[i][0], torn[i][1], 0.9 + torn[i][2], 62, i);
  // The village; the two chimneys stand where the smoke comes from.
  const Pt chimneyA = onPicture(780, 118), chimneyB = onPicture(850, 198);
  cottage(cr, 560, ground.heightAt(560) + 40, 150, rgb8(110, 70, 90), true);
  cottage(cr, 720, 400, 200, rgb8(150, 70, 60), true, chimneyA.x, chimneyA.y);
  cottage(cr, 880, 470, 180, rgb8(90, 90, 130), true, chimneyB.x, chimneyB.y);
  tree(cr, 440, ground.heightAt(440) + 60, 150, rgb8(50, 80, 60));
  rain(cr, rng, 700, 0.45);
  vignette(cr, 0.55);
  ctx.out.jpeg(c, "gfx/story/story-2.jpg");
}

// The lightning: a glow over the storm's sky and the bolt itself, added to the picture.
void paintLightning(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  setRadialGlow(cr, 300, 80, 700, rgb8(190, 210, 255), 0.55, 0.05);
  cairo_paint(cr);
  Rng rng(0xb017);
  std::vector<Pt> bolt{{360, -10}};
  while (bolt.back().y < 400) bolt.push_back({bolt.back().x + rng.uniform(-40, 24), bolt.back().y + rng.uniform(30, 60)});
  for (auto [width, alpha] : {std::pair{26.0, 0.18}, {12.0, 0.4}, {4.0, 1.0}}) {
    cairo_move_to(cr, bolt[0].x, bolt[0].y);
    for (const Pt& p : bolt) cairo_line_to(cr, p.x, p.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, rgb8(230, 240, 255), alpha);
    cairo_stroke(cr);
  }
  ctx.out.png(c, "gfx/story/light.png");
}

// The flags scattered over the islands at dusk: one caught on the windy peak, one frozen in
// the hollow's ice, one carried into the clouds by birds, one on the star island far out.
void paintScattered(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0x5ca7);
  sky(cr, {{0, rgb8(40, 40, 100)}, {0.35, rgb8(120, 90, 150)}, {0.55, rgb8(240, 150, 120)}, {0.6, rgb8(250, 190, 140)}});
  stars(cr, rng, 120, 200, 0.7);
  softClouds(c, rng, 4, 120, 260, rgb8(250, 200, 200), 0.5);
  sea(cr, 450, rgb8(110, 100, 150), rgb8(40, 50, 100), rng, rgb8(255, 200, 160));
  Rng peaks(0x9e4);
  map::mountain(cr, 210, 470, 300, 330, rgb8(120, 110, 130), 0.3, peaks);
  banner(cr, 214, 130, 56, 72, 0, 0.6, 0.5);
  // The frost hollow: a snowy hill with the flag under ice.
  mound(cr, 490, 520, 260, 100, rgb8(226, 232, 248), true);
  banner(cr, 490, 420, 56, 72, 1, 0, 0.5);
  roundedRect(cr, 450, 410, 80, 100, 14);
  setColour(cr, rgb8(200, 230, 255), 0.45);
  cairo_fill_preserve(cr);
  map::ink(cr, 2, 0.5);
  cairo_stroke(cr);
  // Birds carry a flag up into the clouds.
  for (int i = 0; i < 3; ++i) map::bird(cr, 640 + 30 * i, 130 - 12 * i, 3);
  flyingBanner(cr, 690, 170, -0.3, 56, 2, 0.5);
  // The star island far out.
  mound(cr, 885, 560, 210, 58, rgb8(70, 96, 80), true);
  map::observatory(cr, 850, 528, 3);
  bannerOnPole(cr, 930, 536, 90, 48, 3, 0.3);
  // The empty scroll in the foreground, its pictures gone.
  scroll(cr, 40, 470, 170, false);
  vignette(cr, 0.5);
  ctx.out.jpeg(c, "gfx/story/story-5.jpg");
}

// The druids' gathering ground at twilight: the ring of old stones, trees on both sides, the
// altar where the scroll will lie, and an open sky for the flags.
void paintGatheringGround(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  Rng rng(0x6a7b);
  sky(cr, {{0, rgb8(26, 40, 86)}, {0.45, rgb8(80, 90, 150)}, {0.7, rgb8(200, 140, 150)}, {1, rgb8(220, 170, 140)}});
  stars(cr, rng, 160, 320, 0.8);
  land(cr, {520, 18, 0.9, 200}, rgb8(70, 86, 110), rgb8(50, 60, 80));
  for (int i = 0; i < 9; ++i) {
    const double x = 90 + i * 105;
    oldStone(cr, x, 560 + 6 * std::sin(i * 1.3), 80 + 14 * std::cos(i * 2.1), 0);
  }
  const Ridge ground{570, 8, 0.2, 300};
  land(cr, ground, rgb8(92, 136, 80), rgb8(40, 70, 44));
  setRadialGlow(cr, 512, 700, 520, rgb8(255, 200, 120), 0.25, 0.1);
  cairo_paint(cr);
  for (auto [x, h] : {std::pair{40.0, 330.0}, {130.0, 260.0}, {900.0, 280.0}, {990.0, 340.0}})
    tree(cr, x, 600 + h * 0.1, h, rgb8(50, 96, 60));
  // The altar, under the point where the scroll appears.
  roundedRect(cr, 600, 540, 140, 70, 10);
  map::fillAndInk(cr, 540, 610, rgb8(180, 180, 190), rgb8(110, 110, 124), 2.5);
  grassTufts(cr, rng, ground, 110, rgb8(40, 80, 40));
  flowers(cr, rng, 620, H, 40);
  vignette(cr, 0.45);
  ctx.out.jpeg(c, "gfx/story/druidsBack.jpg");
}

// The patient friend: a table by the window at night, a picture puzzle half solved by
// candlelight, four coloured stars in the window.
void paintPatientFriend(Context& ctx) {
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  sky(cr, {{0, rgb8(70, 44, 40)}, {1, rgb8(40, 24, 26)}});
  // The round window.
  cairo_arc(cr, 760, 250, 190, 0, 2 * M_PI);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setVerticalGradient(cr, 60, 440, rgb8(16, 22, 60), rgb8(60, 60, 120));
  cairo_fill(cr);
  Rng rng(0x4f5);
  stars(cr, rng, 140, 440);
  for (int i = 0; i < 4; ++i) {
    const double x = 650 + 70 * i, y = 170 + 40 * std::sin(i * 1.7);
    setRadialGlow(cr, x, y, 36, bannerColour(i), 0.9, 0.15);
    cairo_paint(cr);
  }
  cairo_restore(cr);
  cairo_set_line_width(cr, 26);
  setColour(cr, style::kWood);
  cairo_stroke_preserve(cr);
  map::ink(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 760, 60);
  cairo_line_to(cr, 760, 440);
  cairo_move_to(cr, 570, 250);
  cairo_line_to(cr, 950, 250);
  cairo_set_line_width(cr, 10);
  setColour(cr, style::kWoodDark);
  cairo_stroke(cr);
  // The table.
  cairo_rectangle(cr, 0, 470, W, H - 470);
  map::fillAndInk(cr, 470, H, style::kWoodLight, style::kWoodDark, 3);
  // The puzzle sheet: a heart half uncovered, clues along two sides.
  const double gx = 250, gy = 330, step = 30;
  cairo_save(cr);
  roundedRect(cr, gx - 110, gy - 100, 10 * step + 150, 10 * step + 130, 10);
  map::fillAndInk(cr, gy - 100, gy + 10 * step + 30, rgb8(252, 242, 214), rgb8(226, 200, 150), 3);
  const char* heart[10] = {"..........", ".XX....XX.", "XXXX..XXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                           ".XXXXXXXX.", "..XXXXXX..", "...XXXX...", "....XX....", ".........."};
  for (int r = 0; r < 10; ++r)
    for (int col = 0; col < 10; ++col) {
      roundedRect(cr, gx + col * step + 1, gy + r * step + 1, step - 2, step - 2, 4);
      const bool solved = r < 6 || col < 4;
      if (heart[r][col] == 'X' && solved) setColour(cr, style::kRose);
      else if (solved) setColour(cr, rgb8(246, 236, 210));
      else setColour(cr, style::kSand);
      cairo_fill(cr);
    }
  // The clues are those of the heart: runs of filled cells along each row and column.
  auto runs = [&](auto filled) {
    std::string clue;
    int run = 0;
    for (int k = 0; k <= 10; ++k) {
      if (k < 10 && filled(k)) {
        ++run;
        continue;
      }
      if (run > 0) clue += (clue.empty() ? "" : " ") + std::to_string(run);
      run = 0;
    }
    return clue.empty() ? std::string("0") : clue;
  };
  ctx.face.use(cr, 20);
  setColour(cr, style::kInk);
  for (int col = 0; col < 10; ++col) {
    const std::string clue = runs([&](int r) { return heart[r][col] == 'X'; });
    const TextBox box = measure(cr, clue);
    cairo_move_to(cr, gx + col * step + (step - box.advance) / 2, gy - 14);
    cairo_show_text(cr, clue.c_str());
  }
  for (int r = 0; r < 10; ++r) {
    const std::string clue = runs([&](int col) { return heart[r][col] == 'X'; });
    const TextBox box = measure(cr, clue);
    cairo_move_to(cr, gx - 14 - box.advance, gy + r * step + 22);
    cairo_show_text(cr, clue.c_str());
  }
  cairo_restore(cr);
  // The pencil and the candle.
  cairo_save(cr);
  cairo_translate(cr, 640, 640);
  cairo_rotate(cr, -0.5);
  roundedRect(cr, -110, -9, 200, 18, 4);
  map::fillAndInk(cr, -9, 9, style::kHoneyLight, style::kHoney, 2.5);
  cairo_move_to(cr, 90, -9);
  cairo_line_to(cr, 120, 0);
  cairo_line_to(cr, 90, 9);
  cairo_close_path(cr);
  map::fillAndInk(cr, -9, 9, rgb8(240, 210, 170), rgb8(200, 160, 120), 2);
  cairo_restore(cr);
  setRadialGlow(cr, 880, 480, 360, rgb8(255, 200, 110), 0.45, 0.05);
  cairo_paint(cr);
  roundedRect(cr, 860, 500, 40, 110, 8);
  map::fillAndInk(cr, 500, 610, style::kCream, style::kSand, 2.5);
  map::ellipsePath(cr, 880, 480, 10, 22);
  setColour(cr, rgb8(255, 220, 120));
  cairo_fill(cr);
  map::ellipsePath(cr, 880, 486, 5, 11);
  setColour(cr, {1, 1, 0.9});
  cairo_fill(cr);
  vignette(cr, 0.5);
  ctx.out.jpeg(c, "gfx/story/story-4.jpg");
}

}  // namespace

void generateIntroPictures(Context& ctx) {
  paintFirstNight(ctx);
  paintFlagsOfOld(ctx);
  paintStorm(ctx);
  paintLightning(ctx);
  paintScattered(ctx);
  paintGatheringGround(ctx);
  paintPatientFriend(ctx);
}

}  // namespace art
