#pragma once
// A flying copy of a puzzle tile: carried from one point to another along a curve while its
// scale, alpha and rotation change. Fill levels fly their tiles in; a lost Picross level
// drops its tiles off the screen.

#include <memory>

#include "effects/effect_list.h"

class TTile;
class TATile;

class TFlyingTile {
 public:
  std::weak_ptr<TTile> _tile;    // a Fill tile, or
  std::weak_ptr<TATile> _aTile;  // a Picross tile
  float dRot = 0, rot = 0, stRot = 0;
  float scale = 0, dScale = 0, stScale = 0;
  float alpha = 0, dAlpha = 0, stAlpha = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  float x = 0, y = 0;
  float per = 0;
  int lifeTime = 0;
  int startTime = 0;
  int time = 0;     // clock value of the first update at or after startTime
  int bylo = 0;     // 1 once per has reached 1
  int started = 0;  // 1 once the flight has started

  void update(int now);
  void update();
  // A waiting Picross tile is shown at its start point in its start state.
  void _drawNormal();
  void draw();
  void destroy();

 private:
  void _updatePer(int now);
  void _updateAlpha();
  void _updateScale();
  void _updateRotation();
  void _updatePosition();
};

using TFlyingTilePtr = std::shared_ptr<TFlyingTile>;

extern TEffectList<TFlyingTile> flyingTiles;

TFlyingTilePtr flyTile(const std::shared_ptr<TTile>& tile, float x1, float y1, float x2, float y2, float mx, float my,
                       float startScale, float endScale, float startAlpha, float endAlpha, float startRot,
                       float endRot, int lifeMs, int delayMs);
TFlyingTilePtr flyATile(const std::shared_ptr<TATile>& tile, float x1, float y1, float x2, float y2, float mx,
                        float my, float startScale, float endScale, float startAlpha, float endAlpha,
                        float startRot, float endRot, int lifeMs, int delayMs);

void updateFlyingTiles();
// First the waiting Picross tiles at their start, then every copy in flight.
void drawFlyingTiles();
