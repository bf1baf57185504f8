/*
 * launchRock creates a rock at a tile and adds it to flyingRocks, whose walks run each rock's
 * update and draw every frame. A rock first pops up in place, then flies on a quadratic Bézier
 * curve to the mistakes counter, shedding sparkles. On arrival it removes itself and tells its
 * goal.
 */
#include "effects/flying_rock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/curve.h"
#include "core/globals.h"
#include "effects/particle_emitters.h"
#include "platform/gfx.h"
#include "platform/system.h"

TEffectList<TFlyingRock> flyingRocks;
std::array<TImgPtr, 5> rockImages;

namespace {

constexpr float kQuarterTurn = 3.14159265358979f / 2;

}  // namespace

std::shared_ptr<TFlyingRock> launchRock(float x, float y, int size, TFlightGoal* goal) {
  auto rock = std::make_shared<TFlyingRock>();
  rock->x1 = rock->x = x;
  rock->y1 = rock->y = y;
  rock->x2 = TFlyingRock::kCounterX;
  rock->y2 = TFlyingRock::kCounterY;
  rock->size = size;
  rock->goal = goal;
  // The random point becomes the curve's control point, so the flight bows toward one of four
  // fixed positions.
  switch (sys::rnd(0, 3)) {
    case 0: rock->mx = 0, rock->my = 0; break;
    case 1: rock->mx = 0, rock->my = 768; break;
    case 2: rock->mx = 1024, rock->my = 0; break;
    default: rock->mx = 1024, rock->my = 768;
  }
  flyingRocks.add(rock);
  return rock;
}

void TFlyingRock::update() {
  if (state == 0) _update_Start();
  else _update_Fly();
}

void TFlyingRock::_update_Start() {
  // With delta 1, per reaches 1 after 50 updates. The sine eases the rise, so scale and alpha go
  // from 0 to 1 and the rock turns one full circle.
  per = std::min(per + 0.02f * delta, 1.0f);
  const float rise = std::sin(kQuarterTurn * per);
  s = rise;
  a = rise;
  rot = 360 * rise;
  // The clamp above makes per land exactly on 1, so this comparison is reached.
  if (per == 1) {
    state = 1;
    per = 0;
  }
}

void TFlyingRock::_update_Fly() {
  // With delta 1 the flight takes 100 updates; the sine easing makes the rock slow down as it
  // nears the counter.
  per = std::min(per + 0.01f * delta, 1.0f);
  rot += 5 * delta;
  const float t = std::sin(kQuarterTurn * per);
  x = quadraticBezier(t, x1, mx, x2);
  y = quadraticBezier(t, y1, my, y2);
  // Fades over the last tenth of the flight; at per 0.95 alpha is 0.5.
  if (per > 0.9f) a = (1 - per) / 0.1f;
  generate();
  if (per == 1) destroy();
}

void TFlyingRock::generate() {
  const int now = sys::millisecs();
  // A burst comes at most once per 5 ms of clock time, however often update runs.
  if (now <= timex) return;
  for (int i = 0; i < 10; ++i) {
    // When rnd(0, 3) gives 0 the sparkle is grey-white, otherwise red, with brightness from 200 to
    // 255.
    const float c = static_cast<float>(sys::rnd(200, 255));
    emitSparkle(x, y, sys::rnd(0, 3) == 0 ? TParticleRGB{c, c, c} : TParticleRGB{c, 0, 0});
  }
  timex = now + 5;
}

void TFlyingRock::destroy() {
  // Removed first: if counting the mistake ends the level, the rock is already gone.
  TFlightGoal* const told = goal;
  // The goal is read into a local first: outside a walk, removal may free this rock. A second
  // destroy finds no entry, so the goal is told once.
  if (flyingRocks.remove(this) && told) told->reached();
}

void TFlyingRock::draw() {
  gfx::setScale(s, s);
  gfx::setAlpha(a);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setColor(255, 255, 255);
  gfx::setRotation(rot);
  // The render state is already set when an out-of-range size returns here, so nothing is drawn.
  if (size < 0 || size >= static_cast<int>(rockImages.size())) return;
  if (const TImgPtr& image = rockImages[static_cast<std::size_t>(size)]) image->draw(x, y);
}

void updateFlyingRocks() {
  flyingRocks.each([](TFlyingRock& rock) { rock.update(); });
}

void drawFlyingRocks() {
  flyingRocks.each([](TFlyingRock& rock) { rock.draw(); });
}

void loadRockImages() {
  for (std::size_t i = 0; i < rockImages.size(); ++i) {
    // Image i is loaded from "gfx/effects/x" followed by i and ".png" under the data prefix; one
    // that fails to load stays empty.
    rockImages[i] = loadImg(dataPrefix + "gfx/effects/x" + std::to_string(i) + ".png", gfx::IMAGE_DEFAULT);
    if (rockImages[i]) midHandleImg(*rockImages[i]);
  }
}
