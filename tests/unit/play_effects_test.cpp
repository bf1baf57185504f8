// The effects and sounds of play: the sound each event makes, what it sets flying, and what a
// landing pick-up sounds like.
#include "app/play_effects.h"

#include "audio/global_snd.h"
#include "core/globals.h"
#include "effects/flying_rock.h"
#include "effects/particle.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records each sound id instead of playing it; the using line keeps any other playMySound
// overloads of the base visible.
class HeardSounds : public TGlobalSnd {
 public:
  using TGlobalSnd::playMySound;
  void playMySound(const std::string& id) override { heard.push_back(id); }
  std::vector<std::string> heard;
};

class PlayEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys::setFixedStep(true);
    delta = 1;
    globalSnd = &sounds;
    // The no-op deleter lets the screen share the fixture's own level without freeing it.
    screen.level = std::shared_ptr<TLevel>(&level, [](TLevel*) {});
    tile._level = &level;
    fillTile._level = &level;
    // The one hint slot the level gets, so a landing pick-up has somewhere to charge.
    slot->t = 1;  // used: it takes pick-ups
    level.hints.push_back(slot);
  }
  void TearDown() override {
    // These are globals; resetting them keeps the pointer to this fixture's sounds and any
    // leftover flights out of later tests.
    globalSnd = nullptr;
    flyingRocks.clear();
    flyingAddHints.clear();
    clearParticles();
    sys::setFixedStep(false);
  }

  HeardSounds sounds;
  TLevel level;
  TMainGame screen;
  TPlayEffects effects{screen};
  TATile tile;
  TTile fillTile;
  std::shared_ptr<THint> slot = std::make_shared<THint>();
};

TEST_F(PlayEffectsTest, EachEventMakesItsSoundAndSetsItsFlight) {
  struct Case {
    const char* what;
    std::function<void()> event;
    const char* sound;
    std::size_t rocks, pickups;
  };
  // Only an uncover by hand earns a pick-up, and only a mistake sends a rock.
  const Case cases[] = {
      {"a tile uncovered by hand", [&] { effects.tileUncovered(tile, true); }, "good", 0, 1},
      {"a tile uncovered by a hint", [&] { effects.tileUncovered(tile, false); }, "good", 0, 0},
      {"an empty tile broken", [&] { effects.emptyTileBroken(tile); }, "good", 0, 0},
      {"a mistake", [&] { effects.mistakeMade(tile); }, "wrong", 1, 0},
      {"a Fill stroke", [&] { effects.fillStroke(fillTile); }, "good", 0, 0},
      {"a hint released", [&] { effects.hintReleased(); }, "hint", 0, 0},
  };
  for (const Case& c : cases) {
    // Cleared per case so each count belongs to that event alone.
    sounds.heard.clear();
    flyingRocks.clear();
    flyingAddHints.clear();
    c.event();
    EXPECT_EQ(sounds.heard, std::vector<std::string>{c.sound}) << c.what;
    EXPECT_EQ(flyingRocks.size(), c.rocks) << c.what;
    EXPECT_EQ(flyingAddHints.size(), c.pickups) << c.what;
  }
}

TEST_F(PlayEffectsTest, APickupSoundsAsItChargesItsSlot) {
  effects.tileUncovered(tile, true);
  ASSERT_EQ(flyingAddHints.size(), 1u);
  // Frames run until the pick-up lands and leaves the list, capped at 300 frames.
  for (int f = 0; f < 300 && !flyingAddHints.empty(); ++f) {
    sys::advanceFixedFrame();
    updateFlyingAddHints();
  }
  EXPECT_EQ(sounds.heard, (std::vector<std::string>{"good", "hint-load"}));
  // One landed pick-up adds a quarter to the slot's load.
  EXPECT_FLOAT_EQ(slot->dMyLoad, 0.25f);
}

}  // namespace
