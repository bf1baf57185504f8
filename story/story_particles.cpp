/*
 * Spawns the story sequences' particles. Each function makes one burst with randomised positions,
 * colours and delays and hands every particle to emitParticle with the caller's list. The scenes
 * call these functions on timers, so the burst sizes set how dense each stream looks.
 */
#include "story/story_particles.h"

#include <cmath>

#include "platform/system.h"

namespace {
using sys::rnd;

constexpr float PI = 3.14159265358979f;
// The five old stones of the first night.
constexpr float kStoneX[5] = {160, 270, 361, 709, 807};
constexpr float kStoneY[5] = {460, 448, 462, 472, 375};

float f(int value) { return static_cast<float>(value); }
}  // namespace

void emitGatheringLight(TParticleList& list) {
  for (int j = 0; j < 5; ++j) {
    // b is a radius from 0 to 32 and c an angle turned into radians, so each stone's particle
    // starts within 32 units of it.
    const float b = f(rnd(0, 32));
    const float c = f(rnd(0, 360)) * PI / 180;
    emitParticle(3, std::trunc(kStoneX[j] + b * std::cos(c)), std::trunc(kStoneY[j] + b * std::sin(c)),
                 f(523 + rnd(0, 35)), f(58 + rnd(0, 35)), 541, 264, {37, 111, 211}, 1, 0, 1, 2, 0, 360,
                 gfx::BLEND_LIGHT, rnd(0, 150), 3000, &list);
  }
  // The fire's flames: warm and faint each, so that together they glow as a fire, not a
  // white blob.
  for (int k = 0; k < 12; ++k) {
    // e is drawn once per flame, so the values derived from it for that flame share its height.
    const int e = 551 + rnd(-25, 25);
    emitParticle(rnd(0, 1), f(554 + rnd(-40, 40)), f(e), f(554 + rnd(-10, 10)), f(e - rnd(70, 110)), 554, f(e),
                 {255, f(rnd(120, 170)), f(rnd(40, 70))}, 0.35f, 0, 0.5f, 1.3f, 0, 0, gfx::BLEND_LIGHT, rnd(0, 100),
                 1500, &list);
  }
}

void emitChimneySmoke(TParticleList& list) {
  // Eight rounds of two chimneys give 16 puffs per call, which is 80 per second at the intro's 200
  // ms spacing.
  for (int round = 0; round < 8; ++round) {
    for (auto [x0, top] : {std::pair{780, 90}, std::pair{850, 170}}) {
      const int y0 = top + rnd(0, 30);
      const int q = 1100 + rnd(-50, 50);
      const int c = rnd(0, 100);
      TParticlePtr puff = emitParticle(rnd(5, 7), f(x0), f(y0), f(q), f(y0 - 180 - rnd(0, 50)), f(q), f(y0 - 120),
                                       {f(c), f(c), f(c)}, 0, 1, 0.25f, 0.5f, 0, 30, gfx::BLEND_ALPHA, rnd(0, 200), 4000, &list);
      // A puff that thickened to full opacity would vanish at once at the end of its life:
      // it thins out again instead.
      if (puff) puff->reverseAlpha = 1;
    }
  }
}

void emitBonfireSparks(TParticleList& list) {
  // Six rounds of two bonfires give 12 sparks per call, which is 480 per second at the outro's 25
  // ms spacing.
  for (int round = 0; round < 6; ++round) {
    for (int side : {0, 1}) {
      const float x1 = side == 0 ? f(400 + rnd(-40, 40)) : f(630 + rnd(-40, 40));
      const float mx = side == 0 ? f(200 + rnd(0, 100)) : f(824 - rnd(0, 100));
      emitParticle(rnd(0, 2), x1, f(330 + rnd(-30, 30)), f(512 + rnd(-200, 200)), f(rnd(60, 200)), mx,
                   f(100 + rnd(0, 50)), {f(rnd(230, 255)), f(rnd(100, 120)), f(rnd(40, 60))}, 1, 0, 0.5f, 2, 0, 360,
                   gfx::BLEND_LIGHT, rnd(0, 25), 4000, &list);
    }
  }
}

void emitFlagSparks(TParticleList& list, float x, float y, int w, int h) {
  for (int k = 0; k < 5; ++k) {
    // These are integer thirds and halves: for w = 90 a spark starts from 30 left of x to 15 right
    // of it.
    const float x1 = x - f(w / 3) + f(rnd(0, w / 2));
    const float y1 = y - f(h / 3) + f(rnd(0, h / 2));
    const bool left = rnd(0, 1) == 0;
    const float x2 = left ? x1 + 0.5f * f(rnd(-50, 0)) : x1 + 0.5f * f(rnd(0, 50));
    const float mx = left ? x1 - 0.5f * f(rnd(100, 150)) : x1 + 0.5f * f(rnd(100, 150));
    emitParticle(rnd(0, 1), x1, y1, x2, y1 + 0.5f * f(rnd(50, 200)), mx, y1 + 0.5f * f(rnd(50, 100)), {240, 120, 40},
                 1, 0, 0, 0.75f, 0, 360, gfx::BLEND_LIGHT, 0, 2000, &list);
  }
}
