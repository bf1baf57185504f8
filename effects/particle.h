#pragma once
// Particles: short-lived sprites on a curved path whose alpha, scale and rotation change
// over their life. Their timing follows the millisecond clock, not the frame factor; a list
// moves its particles only while it is updated and drawn.

#include <memory>
#include <string>
#include <vector>

#include "effects/effect_list.h"
#include "gui/values.h"
#include "platform/gfx.h"

// A particle's colour: red, green and blue from 0 to 255, the GUI's colour record.
using TParticleRGB = TRGB;

class TParticle;
using TParticlePtr = std::shared_ptr<TParticle>;
using TParticleList = TEffectList<TParticle>;

class TParticle {
 public:
  float startA = 0, startS = 0, startR = 0;
  float a = 0, da = 0;
  float s = 0, ds = 0;
  float r = 0, dr = 0;
  int n = 0;
  TParticleRGB rgb;
  float x = 0, y = 0;
  int blend = gfx::BLEND_LIGHT;
  int reverseAlpha = 0;  // 1: alpha rises to the end value at half life and falls back
  int startTime = 0;     // dormant before this clock value
  int bornTime = 0;      // clock value of the first update after startTime
  int lifeTime = 1;
  float lifePer = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
  TParticleList* list = nullptr;
  float pomPer = 0;

  // Loads particleImages from "data/particles.dat".
  static void setup();

  void update();
  void Move(float dx, float dy);
  void draw();
  void destroy();

  // Both read the millisecond clock; these take it as given.
  void update(int now);
  void draw(int now);

 private:
  void _updateTime(int now);
  void _updateAlpha();
  void _updateScale();
  void _updatePosition();
  void _updateMove();
};

// Index = particle image number; a number whose image failed to load holds none.
extern std::vector<gfx::ImagePtr> particleImages;
// The default list: the map and the main game screen draw it.
extern TParticleList particles;

void loadParticles();

// Appends a new particle to `list` (the default list when none) and returns it; none when
// the start point is exactly (0, 0).
TParticlePtr emitParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, const TParticleRGB& rgb,
                          float startA, float endA, float startS, float endS, float startR, float endR, int blend,
                          int delay, int life, TParticleList* list = nullptr);

// Updates every particle of the list in order, then draws them grouped by blend mode and
// image so that each group goes to the graphics card as one batch. Leaves scale 1, alpha
// blending, white, alpha 1 and rotation 0.
void updateAndDrawParticles(TParticleList* list = nullptr);
void clearParticles(TParticleList* list = nullptr);
