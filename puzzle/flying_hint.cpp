/*
 * Moves hints from a used slot to a target tile along a quadratic Bézier, with progress rising by
 * 0.007 per delta. draw asks the tile's level events for sparkle bursts at most every 5 ms. On the
 * update after arrival, destroy resolves the target tile and removes the hint from flyingHints.
 * flyingHintTargets lets other code see whether a tile is still awaiting a hint.
 */
#include "puzzle/flying_hint.h"

#include <algorithm>

#include "effects/curve.h"
#include "core/globals.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/play_events.h"

TEffectList<TFlyingHint> flyingHints;

void TFlyingHint::update() {
  // Resolving waits one update past arrival, so the hint is drawn at the tile at least once first.
  if (bylo) {
    destroy();
    return;
  }
  per = std::min(per + 0.007f * delta, 1.0f);
  x = quadraticBezier(per, x1, mx, x2);
  y = quadraticBezier(per, y1, my, y2);
  if (per >= 1) bylo = 1;
}

void TFlyingHint::destroy() {
  // A tile the player resolved meanwhile ignores the call.
  if (docelowyTile) docelowyTile->Resolve();
  flyingHints.remove(this);
}

void TFlyingHint::draw() {
  const int now = sys::millisecs();
  // Bursts follow the clock, so at most one comes every 5 ms whatever the frame rate.
  if (now <= timex) return;
  // Without a tile or a level nothing sparkles, but the burst timer still moves on.
  TPlayEvents* const told = docelowyTile && docelowyTile->_level ? docelowyTile->_level->events : nullptr;
  for (int i = 0; i < 10; ++i) {
    const bool white = sys::rnd(0, 3) == 0;
    const int v = sys::rnd(200, 255);
    if (told) told->hintTrailSparkle(x, y, v, white ? v : 0, v);
  }
  timex = now + 5;
}

void updateFlyingHints() {
  flyingHints.each([](TFlyingHint& hint) { hint.update(); });
}

void drawFlyingHints() {
  flyingHints.each([](TFlyingHint& hint) { hint.draw(); });
}

bool flyingHintTargets(const TATile& tile) {
  bool aimed = false;
  flyingHints.each([&](TFlyingHint& hint) {
    if (hint.docelowyTile.get() == &tile) aimed = true;
  });
  return aimed;
}
