/*
 * installEffectHooks fills puzzleHooks with calls into the effects. They launch hint pick-ups and
 * rocks from a tile's position, emit tile sparks and coloured sparkles, tell whether a flying tile
 * has started, and pass on pickupsTravellingTo for a slot. Tile coordinates are converted to
 * floats.
 */
#include "effects/effect_hooks.h"

#include "effects/effect_target.h"
#include "effects/flying_add_hint.h"
#include "effects/flying_rock.h"
#include "effects/flying_tile.h"
#include "effects/particle_emitters.h"
#include "puzzle/atile.h"
#include "puzzle/puzzle_hooks.h"

TEffectTarget effectTarget;

void installEffectHooks() {
  puzzleHooks.launchHintPickup = [](TATile& tile) {
    launchAddHint(static_cast<float>(tile.x), static_cast<float>(tile.y));
  };
  puzzleHooks.launchRock = [](TATile& tile) {
    ::launchRock(static_cast<float>(tile.x), static_cast<float>(tile.y), tile.size);
  };
  puzzleHooks.spawnHintSparkle = [](float x, float y) { emitTileSpark(x, y); };
  puzzleHooks.flyingTileStarted = [](const TFlyingTile& flying) { return flying.started != 0; };
  // The puzzle gives integer colour channels; they become the float record the particle code
  // takes.
  puzzleHooks.spawnSparkle = [](float x, float y, int r, int g, int b) {
    emitSparkle(x, y, TParticleRGB{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
  };
  puzzleHooks.pickupsTravellingTo = [](const THint& slot) { return pickupsTravellingTo(slot); };
}
