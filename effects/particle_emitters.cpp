/*
 * Builds each recurring effect by choosing start, end and control points, colours and ranges for
 * emitParticle. Random jitter comes from sys::rnd and sys::rndf, and every particle goes to the
 * default list. The curve runs from the start point to the end point and bends toward the control
 * point; alpha, scale and rotation move from their start values to their end values over the life
 * in milliseconds.
 */
#include "effects/particle_emitters.h"

#include <cmath>

#include "platform/system.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Shorthand for a random integer from sys::rnd, returned as a float.
float ri(int a, int b) { return static_cast<float>(sys::rnd(a, b)); }

TParticleRGB grey(float c) { return TParticleRGB{c, c, c}; }

// Smoke from a vent drifts to the right and bends toward the control point.
void emitVolcanoSmoke(float x, float y, float reachX, float riseY, float controlX, float controlY) {
  const int n = sys::rnd(8, 9);
  // The end lies reachX further along x and riseY less in y, jittered; alpha falls from 0.5 to 0
  // while scale grows from 0.15 to 1 over four seconds.
  const float endX = x + reachX + ri(-20, 30);
  const float endY = y - riseY + ri(-5, 5);
  const TParticleRGB colour = grey(ri(160, 220));
  const float endR = 180 + ri(-90, 90);
  // Each puff starts up to 250 ms late, so puffs emitted together spread out.
  emitParticle(n, x, y, endX, endY, controlX, controlY, colour, 0.5f, 0, 0.15f, 1, 0, endR, gfx::BLEND_ALPHA,
               sys::rnd(0, 250), 4000);
}

}  // namespace

void emitUnlockSpark(float x, float y, int angle, float k) {
  const float c = std::cos(static_cast<float>(angle) * kDegrees), s = std::sin(static_cast<float>(angle) * kDegrees);
  // The start lies 20·k along the angle and the end 90·k, each jittered by 3. For example, angle 0
  // and k 1 give a path from x+20 to x+90 on the same y.
  const float x1 = x + 20 * k * c + ri(-3, 3);
  const float y1 = y + 20 * k * s + ri(-3, 3);
  const float x2 = x + 90 * k * c + ri(-3, 3);
  const float y2 = y + 90 * k * s + ri(-3, 3);
  const float mx = (x1 + x2) / 2 + ri(-3, 3);
  const float my = (y1 + y2) / 2 + ri(-3, 3);
  const float g = ri(200, 255);
  // Half the sparks are yellow and half green, of one random brightness.
  const TParticleRGB colour = sys::rnd(0, 1) == 1 ? TParticleRGB{g, g, 0} : TParticleRGB{0, g, 0};
  const float endR = 360 + ri(0, 180);
  emitParticle(0, x1, y1, x2, y2, mx, my, colour, 1, 0, 0.5f, 1, 0, endR, gfx::BLEND_LIGHT, 0,
               static_cast<int>(1000 * k));
}

void emitSparkle(float x, float y, const TParticleRGB& colour) {
  const int n = sys::rnd(0, 1);
  const float x1 = x + sys::rndf(-5, 5);
  const float y1 = y + sys::rndf(-5, 5);
  const float x2 = x + ri(-15, 15);
  const float y2 = y + ri(-15, 15);
  // Starts within 5 of the point and ends within 15, with the curve bent toward the point itself;
  // it fades in 500 ms while growing and making one turn.
  emitParticle(n, x1, y1, x2, y2, x, y, colour, 1, 0, 0.5f, 1, 0, 360, gfx::BLEND_LIGHT, 0, 500);
}

void emitTileSpark(float x, float y) {
  const TParticleRGB cyan{0, 255, 255};
  // Start, end and control all equal the point, so the spark grows from 0.1 to 1 in place while it
  // fades.
  emitParticle(sys::rnd(0, 2), x, y, x, y, x, y, cyan, 1, 0, 0.1f, 1, 0, 0, gfx::BLEND_LIGHT, 0, 500);
}

void emitVolcanoSmoke1(float x, float y) { emitVolcanoSmoke(x, y, 120, 20, 570, 430); }
void emitVolcanoSmoke2(float x, float y) { emitVolcanoSmoke(x, y, 150, 50, 692, 478); }

void emitSnowFlake() {
  // A flake whose q is 0 would start at (0, 0) and is not created.
  const float q = ri(0, 1024);
  // The flake drifts 30 left and falls 0.2·q; for q 500 it ends at (470, 100).
  const float x2 = q - 30, y2 = 0.2f * q;
  emitParticle(sys::rnd(0, 1), q, 0, x2, y2, (q + x2) / 2, y2 / 2, grey(255), 1, 0, 0.5f, 0.5f, 0, 360,
               gfx::BLEND_ALPHA, 0, 1000);
}

void emitCloud() {
  const int n = sys::rnd(5, 7);
  const gfx::Image* image =
      n < static_cast<int>(particleImages.size()) ? particleImages[static_cast<std::size_t>(n)].get() : nullptr;
  // x runs from -w to 1024+w, so the whole image starts and ends outside that span; with no image,
  // w is 0. The start's y of at least 80 keeps it from being (0, 0).
  const float w = image ? static_cast<float>(image->width()) : 0;
  const float y = ri(80, 500);
  const float g = sys::rndf(2, 2.5f);
  // Alpha stays 1 and scale stays g, between 2 and 2.5; life is 41 to 50 seconds.
  emitParticle(n, -w, y, w + 1024, y, 512, y, grey(255), 1, 1, g, g, 0, 0, gfx::BLEND_ALPHA, 0,
               40000 + 1000 * sys::rnd(1, 10));
}

void emitFogPuff(float x, float y) {
  const int n = sys::rnd(8, 9);
  const float endR = 180 + ri(1, 180);
  const int life = 5000 + 1000 * sys::rnd(3, 5);
  auto p = emitParticle(n, x, y, x, y, x, y, grey(200), 0, 0.5f, 1, 1, 0, endR, gfx::BLEND_ALPHA, 0, life);
  // With reverseAlpha the puff fades in to 0.5 by half its 8 to 10 second life and back out; the
  // null check covers a start at (0, 0).
  if (p) p->reverseAlpha = 1;
}

void emitLavaSpark(float x, float y) {
  const float x1 = x + ri(-2, 2);
  const float y1 = y + ri(-2, 2);
  const float x2 = x + ri(-2, 2);
  const float y2 = y + ri(-2, 2);
  const float mx = x + ri(-2, 2);
  const float my = y + ri(-2, 2);
  const float c = ri(150, 250);
  TParticleRGB colour;
  switch (sys::rnd(0, 2)) {
    case 0: colour = TParticleRGB{c, c, 0}; break;
    case 1: colour = TParticleRGB{c, 0, 0}; break;
    // The third colour is c, c halved and truncated, and 0.2·c: c 200 gives (200, 100, 40).
    default: colour = TParticleRGB{c, static_cast<float>(static_cast<int>(c) / 2), 0.2f * c};
  }
  const float endR = 360 + ri(1, 180);
  emitParticle(4, x1, y1, x2, y2, mx, my, colour, 1, 0, 0.2f, 0.2f, 0, endR, gfx::BLEND_LIGHT, 0, 500);
}

void emitWaterGlint(float x, float y) {
  const float endR = ri(90, 180);
  const int delay = sys::rnd(1, 600);
  // Each glint starts 1 to 600 ms late and shrinks from 0.5 to 0 over one second.
  emitParticle(0, x, y, x, y, x, y, grey(255), 1, 0, 0.5f, 0, 0, endR, gfx::BLEND_LIGHT, delay, 1000);
}
