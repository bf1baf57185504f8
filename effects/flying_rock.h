#pragma once
// The rock a wrong Picross move releases: it pops up at the tile, flies with sparkles to the
// mistakes counter and counts the mistake only when it gets there.

#include <array>
#include <memory>

#include "effects/effect_list.h"
#include "effects/flight_goal.h"
#include "resources/img.h"

class TFlyingRock {
 public:
  static constexpr float kCounterX = 940, kCounterY = 380;  // the mistakes counter

  int state = 0;  // 0 popping up, 1 flying
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float per = 0;
  float x = 0, y = 0;
  int size = 0;  // tile size index, selects the image
  float rot = 0, a = 0, s = 0;
  int timex = 0;  // clock value of the next sparkle burst
  TFlightGoal* goal = nullptr;  // the mistakes counter, told on arrival

  void draw();
  void update();
  void destroy();

 private:
  void _update_Start();
  void _update_Fly();
  void generate();
};

extern TEffectList<TFlyingRock> flyingRocks;
extern std::array<TImgPtr, 5> rockImages;

std::shared_ptr<TFlyingRock> launchRock(float x, float y, int size, TFlightGoal* goal);
void updateFlyingRocks();
void drawFlyingRocks();
void loadRockImages();
