/*
 * Turns board events into sounds and effects. Good moves, broken empty tiles and strokes play
 * "good", a mistake launches a rock and plays "wrong", and an earned pick-up flies toward the hint
 * slots. Two nested flight goals hold the game and are handed to launched rocks and pick-ups. When
 * one lands, the game gains a mistake or hint power.
 */
#include "app/play_effects.h"

#include "audio/global_snd.h"
#include "effects/flying_rock.h"
#include "effects/particle_emitters.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"

// Both goals keep references to the same game, so the game must outlive this object.
TPlayEffects::TPlayEffects(TMainGame& game) : game_(game), mistakesCounter_(game), hintSlots_(game) {}

void TPlayEffects::play(const std::string& soundId) {
  if (globalSnd) globalSnd->playMySound(soundId);
}

void TPlayEffects::tileUncovered(TATile& tile, bool earnsPickup) {
  play("good");
  if (!earnsPickup) return;
  launchAddHint(static_cast<float>(tile.x), static_cast<float>(tile.y),
                game_.level ? game_.level->getUnloadedHint() : nullptr, &hintSlots_);
}

void TPlayEffects::emptyTileBroken(TATile&) { play("good"); }

void TPlayEffects::mistakeMade(TATile& tile) {
  launchRock(static_cast<float>(tile.x), static_cast<float>(tile.y), tile.size, &mistakesCounter_);
  play("wrong");
}

void TPlayEffects::fillStroke(TTile&) { play("good"); }

// A revealed Fill tile plays no sound; it only flushes the game's pending clicks.
void TPlayEffects::fillTileRevealed(TTile&) { game_.flushClicks(); }

void TPlayEffects::hintReleased() { play("hint"); }

void TPlayEffects::aimSparkle(float x, float y) { emitTileSpark(x, y); }

void TPlayEffects::showSparkle(float x1, float y1, float x2, float y2, int r, int g, int b) {
  const TParticleRGB colour{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
  emitParticle(sys::rnd(0, 1), x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, colour, 1, 0, 0.5f, 1, 0, 360,
               gfx::BLEND_LIGHT, 0, 500);
}

void TPlayEffects::hintTrailSparkle(float x, float y, int r, int g, int b) {
  emitSparkle(x, y, TParticleRGB{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
}

void TPlayEffects::MistakesCounter::reached() { game_.AddMistake(); }

void TPlayEffects::HintSlots::reached() {
  game_.AddHintPower();
  play("hint-load");
}
