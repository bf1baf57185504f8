#pragma once
// Listeners for the tests of the board. RecordedPlay writes down what play reports, each event
// under the sound the game gives it ("good", "wrong", "hint"), and counts the rest; the flight
// goals stand where rocks and pick-ups land.

#include "effects/flight_goal.h"
#include "puzzle/level.h"
#include "puzzle/play_events.h"

#include <string>
#include <vector>

namespace puzzletest {

class RecordedPlay : public TPlayEvents {
 public:
  struct Sparkle {
    float x, y;
    int r, g, b;
  };

  std::vector<std::string> sounds;
  int rocks = 0, pickups = 0;
  int revealed = 0;      // Fill tiles a hint painted
  int aimSparkles = 0;   // on tiles a hint is aimed at
  int showSparkles = 0;  // around the tile the "show" help points out
  std::vector<Sparkle> trail;  // behind Picross hints in flight

  void tileUncovered(TATile&, bool earnsPickup) override {
    sounds.push_back("good");
    if (earnsPickup) ++pickups;
  }
  void emptyTileBroken(TATile&) override { sounds.push_back("good"); }
  void mistakeMade(TATile&) override {
    ++rocks;
    sounds.push_back("wrong");
  }
  void fillStroke(TTile&) override { sounds.push_back("good"); }
  void fillTileRevealed(TTile&) override { ++revealed; }
  void hintReleased() override { sounds.push_back("hint"); }
  void aimSparkle(float, float) override { ++aimSparkles; }
  void showSparkle(float, float, float, float, int, int, int) override { ++showSparkles; }
  void hintTrailSparkle(float x, float y, int r, int g, int b) override { trail.push_back({x, y, r, g, b}); }
};

// Counts the rocks or pick-ups that reach it.
class CountedArrivals : public TFlightGoal {
 public:
  int count = 0;
  void reached() override { ++count; }
};

// A pick-up that lands charges the level, as on the game screen.
class LevelCharge : public TFlightGoal {
 public:
  explicit LevelCharge(TLevel& level) : level_(level) {}
  void reached() override { level_.AddHintPower(); }

 private:
  TLevel& level_;
};

}  // namespace puzzletest
