#pragma once
// The pick-up a right Picross move releases: it flies with a trail of green particles to a
// charging hint slot and adds a quarter of hint power when it gets there.

#include <memory>

#include "effects/effect_list.h"
#include "effects/flight_goal.h"
#include "resources/img.h"

class THint;

class TFlyingAddHint {
 public:
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float per = 0;
  float x = 0, y = 0;
  float rot = 0, a = 0, s = 0;
  float speed = 0.008f;  // progress per frame unit
  std::shared_ptr<THint> myHint;  // the slot it flies to
  TFlightGoal* goal = nullptr;    // told on arrival: the slot charges
  int partTime = 0;               // clock value of the next particle burst

  void draw();
  void update();
  void destroy();
  void GenerateParticles();
};

extern TEffectList<TFlyingAddHint> flyingAddHints;
extern TImgPtr hintImage;

// A pick-up from (x, y) to `slot`; none without a slot (the level's getUnloadedHint gives
// none when no slot can take another pick-up).
std::shared_ptr<TFlyingAddHint> launchAddHint(float x, float y, std::shared_ptr<THint> slot, TFlightGoal* goal);
void updateFlyingAddHints();
void drawFlyingAddHints();
void loadHintImage();
// Pick-ups already on their way to the slot, counted toward its projected load.
int pickupsTravellingTo(const THint& slot);
