#pragma once
// A Picross hint on its way: it leaves the used slot, swings out toward a screen corner,
// lands on its target tile with a trail of sparkles and resolves that tile.

#include <memory>

#include "effects/effect_list.h"

class TATile;

class TFlyingHint {
 public:
  float x1 = 0, y1 = 0;  // start: the used slot's centre
  float x2 = 0, y2 = 0;  // end: the target tile's centre
  float mx = 0, my = 0;  // control point: a screen corner
  float per = 0;         // progress 0 .. 1
  float x = 0, y = 0;
  int bylo = 0;  // 1 once per has reached 1
  std::shared_ptr<TATile> docelowyTile;
  int timex = 0;  // clock value of the next sparkle burst

  void draw();
  void update();
  // Resolves the target tile and leaves the list.
  void destroy();
};

extern TEffectList<TFlyingHint> flyingHints;

void updateFlyingHints();
void drawFlyingHints();
// Whether a flying hint still in the list is aimed at the tile.
bool flyingHintTargets(const TATile& tile);
