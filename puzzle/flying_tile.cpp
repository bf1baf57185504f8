/*
 * Flies copies of puzzle tiles along quadratic Bézier curves. Each copy waits until its start time
 * and then spends its lifetime moving while its scale, alpha and rotation change linearly.
 * newFlight fills the shared fields. flyTile and flyATile bind the copy to a Fill tile or a
 * Picross tile through a weak pointer, point the tile's _flyingTile back at the copy and add it to
 * flyingTiles. Each frame updateFlyingTiles advances every copy, and drawFlyingTiles shows waiting
 * Picross copies at their start before drawing the copies in flight.
 */
#include "puzzle/flying_tile.h"

#include <algorithm>

#include "effects/curve.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/tile.h"

TEffectList<TFlyingTile> flyingTiles;

namespace {

float lerpTo(float from, float to, float t) { return from + (to - from) * t; }

void setFlightLook(float scale, float alpha, float rotation) {
  gfx::setScale(scale, scale);
  gfx::setAlpha(alpha);
  gfx::setRotation(rotation);
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

TFlyingTilePtr newFlight(float x1, float y1, float x2, float y2, float mx, float my, float startScale, float endScale,
                         float startAlpha, float endAlpha, float startRot, float endRot, int lifeMs, int delayMs) {
  auto f = std::make_shared<TFlyingTile>();
  f->x1 = x1;
  f->y1 = y1;
  f->x2 = x2;
  f->y2 = y2;
  f->mx = mx;
  f->my = my;
  f->stScale = startScale;
  f->dScale = endScale;
  f->stAlpha = startAlpha;
  f->dAlpha = endAlpha;
  f->stRot = startRot;
  f->dRot = endRot;
  // A flight of no length would divide by zero; it lasts one millisecond instead.
  f->lifeTime = std::max(lifeMs, 1);
  // Only the earliest start is fixed here. Elapsed time counts from the first update at or after
  // it, so a late first frame does not skip the start of the flight.
  f->startTime = sys::millisecs() + delayMs;
  return f;
}

}  // namespace

TFlyingTilePtr flyTile(const std::shared_ptr<TTile>& tile, float x1, float y1, float x2, float y2, float mx, float my,
                       float startScale, float endScale, float startAlpha, float endAlpha, float startRot,
                       float endRot, int lifeMs, int delayMs) {
  auto f = newFlight(x1, y1, x2, y2, mx, my, startScale, endScale, startAlpha, endAlpha, startRot, endRot, lifeMs,
                     delayMs);
  f->_tile = tile;
  if (tile) tile->_flyingTile = f;
  flyingTiles.add(f);
  return f;
}

TFlyingTilePtr flyATile(const std::shared_ptr<TATile>& tile, float x1, float y1, float x2, float y2, float mx,
                        float my, float startScale, float endScale, float startAlpha, float endAlpha,
                        float startRot, float endRot, int lifeMs, int delayMs) {
  auto f = newFlight(x1, y1, x2, y2, mx, my, startScale, endScale, startAlpha, endAlpha, startRot, endRot, lifeMs,
                     delayMs);
  f->_aTile = tile;
  if (tile) tile->_flyingTile = f;
  flyingTiles.add(f);
  return f;
}

void TFlyingTile::update() { update(sys::millisecs()); }

void TFlyingTile::update(int now) {
  if (now < startTime) return;
  // Set before the first frame is computed, so draw and _drawNormal switch over on the same frame.
  started = 1;
  // Zero marks the clock as not yet taken. Example: delay 200 ms and life 500 ms, with the first
  // update 16 ms late, means progress is 0 there and 1 at 500 ms after that update.
  if (time == 0) time = now;
  _updatePer(now);
  _updateAlpha();
  _updateScale();
  _updateRotation();
  _updatePosition();
}

void TFlyingTile::_updatePer(int now) {
  // Example: 250 ms after the first update of a 500 ms flight, per is 0.5. Progress is clamped, so
  // late frames stop at the end point.
  per = std::clamp(static_cast<float>(now - time) / static_cast<float>(lifeTime), 0.0f, 1.0f);
  if (per < 1) return;
  // One more update at the end point, then the copy goes.
  if (bylo == 1) destroy();
  bylo = 1;
}

void TFlyingTile::_updateAlpha() { alpha = lerpTo(stAlpha, dAlpha, per); }
void TFlyingTile::_updateScale() { scale = lerpTo(stScale, dScale, per); }
void TFlyingTile::_updateRotation() { rot = lerpTo(stRot, dRot, per); }

void TFlyingTile::_updatePosition() {
  x = quadraticBezier(per, x1, mx, x2);
  y = quadraticBezier(per, y1, my, y2);
}

void TFlyingTile::_drawNormal() {
  // Before its first update in flight; "started" rather than the clock, so that the frame on
  // which the flight begins does not show the tile twice.
  if (started) return;
  // A Picross tile that no longer exists shows nothing while the flight waits.
  auto tile = _aTile.lock();
  if (!tile) return;
  setFlightLook(stScale, stAlpha, stRot);
  tile->drawAsFlying(x1, y1);
}

void TFlyingTile::draw() {
  if (!started) return;
  setFlightLook(scale, alpha, rot);
  // When both links are alive, the Picross tile is the one drawn.
  if (auto tile = _aTile.lock()) {
    tile->drawAsFlying(x, y);
  } else if (auto fill = _tile.lock()) {
    fill->drawAsFlying(x, y);
  }
}

void TFlyingTile::destroy() {
  // A Picross tile keeps its link and stays hidden: it has fallen off the screen.
  if (auto fill = _tile.lock())
    if (fill->_flyingTile.get() == this) fill->_flyingTile.reset();
  flyingTiles.remove(this);
}

void updateFlyingTiles() {
  flyingTiles.each([](TFlyingTile& f) { f.update(); });
}

void drawFlyingTiles() {
  // Two passes draw the waiting copies beneath every copy already in flight.
  flyingTiles.each([](TFlyingTile& f) { f._drawNormal(); });
  flyingTiles.each([](TFlyingTile& f) { f.draw(); });
}
