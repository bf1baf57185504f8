/*
 * Fills the puzzle hooks with lambdas that forward board events to the effect emitters. Each hook
 * turns the puzzle's arguments into what its emitter takes: tile coordinates are cast to float,
 * and integer colour parts become a TParticleRGB.
 */
#include "app/effect_hooks.h"

#include "effects/flying_rock.h"
#include "effects/particle_emitters.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/flying_tile.h"
#include "puzzle/puzzle_hooks.h"

void installEffectHooks() {
  puzzleHooks.launchHintPickup = [](TATile& tile) {
    launchAddHint(static_cast<float>(tile.x), static_cast<float>(tile.y));
  };
  puzzleHooks.launchRock = [](TATile& tile) {
    ::launchRock(static_cast<float>(tile.x), static_cast<float>(tile.y), tile.size);
  };
  puzzleHooks.spawnHintSparkle = [](float x, float y) { emitTileSpark(x, y); };
  puzzleHooks.spawnShowSparkle = [](float x1, float y1, float x2, float y2, int r, int g, int b) {
    const TParticleRGB colour{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
    // The two end points are followed by their midpoint, e.g. (15, 25) for (10, 20) and (20, 30),
    // and the spark is drawn with light blending.
    emitParticle(sys::rnd(0, 1), x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, colour, 1, 0, 0.5f, 1, 0, 360,
                 gfx::BLEND_LIGHT, 0, 500);
  };
  // A flying tile counts as started once its started field is non-zero.
  puzzleHooks.flyingTileStarted = [](const TFlyingTile& flying) { return flying.started != 0; };
  puzzleHooks.spawnSparkle = [](float x, float y, int r, int g, int b) {
    emitSparkle(x, y, TParticleRGB{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
  };
  puzzleHooks.pickupsTravellingTo = [](const THint& slot) { return pickupsTravellingTo(slot); };
}
