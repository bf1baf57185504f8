/*
 * Launches pick-ups that fly from a point to a hint slot, keeps them in the global flyingAddHints
 * list, and moves and draws them each frame. update advances progress, eases it onto a quadratic
 * Bézier through one of four random control points, and throws particle bursts at most every 10
 * ms. It fades the pick-up over the last fifth of the flight and calls destroy on arrival, which
 * removes the pick-up and tells its goal. Drawing needs hintImage, which loadHintImage sets.
 * pickupsTravellingTo counts pick-ups by the slot they hold.
 */
#include "puzzle/flying_add_hint.h"

#include <algorithm>
#include <cmath>

#include "effects/curve.h"
#include "core/globals.h"
#include "effects/particle.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle/hint.h"

TEffectList<TFlyingAddHint> flyingAddHints;
TImgPtr hintImage;

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

}  // namespace

std::shared_ptr<TFlyingAddHint> launchAddHint(float x, float y, std::shared_ptr<THint> slot, TFlightGoal* goal) {
  // Without a slot nothing is created or added to the list.
  if (!slot) return nullptr;
  auto pickup = std::make_shared<TFlyingAddHint>();
  pickup->a = 1;
  pickup->s = 1;
  pickup->x1 = x;
  pickup->y1 = y;
  pickup->x2 = slot->x;
  pickup->y2 = slot->y;
  // The per-pick-up speed is random, so pick-ups launched together arrive at different times.
  pickup->speed = sys::rndf(0.005f, 0.01f);
  switch (sys::rnd(0, 3)) {
    case 0: pickup->mx = 0, pickup->my = 0; break;
    case 1: pickup->mx = 1024, pickup->my = 0; break;
    case 2: pickup->mx = 1024, pickup->my = 768; break;
    default: pickup->mx = 0, pickup->my = 768;
  }
  pickup->myHint = std::move(slot);
  pickup->goal = goal;
  flyingAddHints.add(pickup);
  return pickup;
}

void TFlyingAddHint::update() {
  // std::min lands progress exactly on 1.0f, which is the value the end test below compares
  // against.
  per = std::min(per + speed * delta, 1.0f);
  rot += 5 * delta;
  // A quarter sine wave eases the flight, fast at the start and slow at arrival. Example: per 0.5
  // gives t of about 0.707.
  const float t = std::sin(90 * kDegrees * per);
  x = quadraticBezier(t, x1, mx, x2);
  y = quadraticBezier(t, y1, my, y2);
  const int now = sys::millisecs();
  // Bursts follow the clock, not the frame, so slow and fast frames alike spawn at most one burst
  // per 10 ms.
  if (now > partTime) {
    partTime = now + 10;
    GenerateParticles();
  }
  // Example: at per 0.9, a = 0.1 / 0.2 = 0.5, and it reaches 0 at per 1.
  if (per >= 0.8f) a = (1 - per) / 0.2f;
  if (per == 1) destroy();
}

void TFlyingAddHint::GenerateParticles() {
  for (int i = 0; i < 10; ++i) {
    const float angle = static_cast<float>(sys::rnd(0, 380)) * kDegrees;
    const float reach = static_cast<float>(sys::rnd(2, 10));
    const float px = x + sys::rndf(-4, 4);
    const float py = y + sys::rndf(-4, 4);
    const float c = static_cast<float>(sys::rnd(200, 255));
    // About one burst particle in four is grey-white; the rest are green.
    const TParticleRGB colour = sys::rnd(0, 3) == 0 ? TParticleRGB{c, c, c} : TParticleRGB{0, c, 0};
    const int n = sys::rnd(0, 1);
    emitParticle(n, px, py, px + reach * std::cos(angle), py + reach * std::sin(angle), px, py, colour, 1, 0, 0.5f, 1,
                 0, 360, gfx::BLEND_LIGHT, 0, 500);
  }
}

void TFlyingAddHint::destroy() {
  // Counted only by a pick-up still in the list: an emptied list drops its pick-ups.
  TFlightGoal* const told = goal;
  if (flyingAddHints.remove(this) && told) told->reached();
}

void TFlyingAddHint::draw() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_LIGHT);
  gfx::setRotation(rot);
  gfx::setScale(s, s);
  gfx::setAlpha(a);
  if (hintImage) hintImage->draw(x, y);
}

void updateFlyingAddHints() {
  flyingAddHints.each([](TFlyingAddHint& pickup) { pickup.update(); });
}

void drawFlyingAddHints() {
  flyingAddHints.each([](TFlyingAddHint& pickup) { pickup.draw(); });
}

void loadHintImage() {
  hintImage = loadImg(dataPrefix + "gfx/effects/hint.png", gfx::IMAGE_DEFAULT);
  if (hintImage) midHandleImg(*hintImage);
}

int pickupsTravellingTo(const THint& slot) {
  int count = 0;
  flyingAddHints.each([&](TFlyingAddHint& pickup) {
    // The match is by slot address, not by slot contents.
    if (pickup.myHint.get() == &slot) ++count;
  });
  return count;
}
