#pragma once
// The effects and sounds of play: what happens on the board becomes the sound manager's
// sounds, rocks, hint pick-ups and sparkles; a rock or pick-up that lands counts on the game
// screen (a mistake, a quarter of hint charge).

#include "effects/flight_goal.h"
#include "puzzle/play_events.h"

#include <string>

class TMainGame;

class TPlayEffects : public TPlayEvents {
 public:
  explicit TPlayEffects(TMainGame& game);

  void tileUncovered(TATile& tile, bool earnsPickup) override;
  void emptyTileBroken(TATile& tile) override;
  void mistakeMade(TATile& tile) override;
  void fillStroke(TTile& tile) override;
  void fillTileRevealed(TTile& tile) override;
  void hintReleased() override;
  void aimSparkle(float x, float y) override;
  void showSparkle(float x1, float y1, float x2, float y2, int r, int g, int b) override;
  void hintTrailSparkle(float x, float y, int r, int g, int b) override;

 private:
  class MistakesCounter : public TFlightGoal {
   public:
    explicit MistakesCounter(TMainGame& game) : game_(game) {}
    void reached() override;

   private:
    TMainGame& game_;
  };
  class HintSlots : public TFlightGoal {
   public:
    explicit HintSlots(TMainGame& game) : game_(game) {}
    void reached() override;

   private:
    TMainGame& game_;
  };

  static void play(const std::string& soundId);

  TMainGame& game_;
  MistakesCounter mistakesCounter_;
  HintSlots hintSlots_;
};
