// The map's living environment: where and how often lava sparks, volcano smoke, snow, clouds,
// fog and glints on the water appear. The painted map has its volcanoes, lava, snowfield, misty
// valleys and bay under these very points.

#include "effects/particle_emitters.h"
#include "platform/system.h"
#include "quest/map_geometry.h"
#include "quest/map_screen.h"

void TMapScreen::fillPositionTables() {
  fogDim = {{{500, 495}, {447, 490}, {421, 430}, {335, 451}, {310, 405}, {266, 450}, {210, 430}, {250, 370},
             {266, 414}, {180, 440}, {465, 410}, {92, 360},  {125, 314}, {116, 274}, {398, 477}, {310, 581},
             {383, 565}, {447, 600}, {428, 653}, {505, 615}, {390, 674}, {304, 652}, {524, 629}, {488, 665},
             {566, 615}, {619, 633}, {665, 675}, {600, 475}, {644, 497}, {664, 460}, {704, 476}, {733, 474},
             {784, 474}, {745, 433}}};
  lavaDim = {{{234, 261}, {237, 267}, {243, 265}, {246, 267}, {252, 268}, {257, 269}, {265, 268}, {273, 268},
              {281, 264}, {289, 258}, {294, 254}, {310, 247}, {317, 246}, {317, 241}, {322, 241}, {321, 235},
              {316, 231}, {266, 268}, {320, 239}, {316, 245}, {250, 265}, {246, 265}, {277, 267}, {543, 468},
              {546, 468}, {549, 469}, {552, 468}, {645, 511}, {649, 513}, {653, 514}, {657, 513}, {661, 515},
              {665, 513}, {669, 511}}};
  pox = {812, 991, 991, 770, 746, 823, 865, 850, 903, 814, 768};
  poy = {281, 287, 685, 688, 650, 525, 467, 425, 370, 350, 311};
}

namespace {

// True once the clock has passed `next`, which then moves `interval` past now.
bool due(int& next, int interval, int now) {
  if (now <= next) return false;
  next = now + interval;
  return true;
}

}  // namespace

void TMapScreen::_updateEnviroment() {
  const int now = sys::millisecs();
  if (due(lavATime, 10, now))
    for (int i = 0; i < 10; ++i) {
      const TDim& d = lavaDim[static_cast<std::size_t>(sys::rnd(0, 33))];
      emitLavaSpark(d.x, d.y);
    }
  if (due(vulcanoTime, 100, now)) {
    emitVolcanoSmoke1(548, 465);
    emitVolcanoSmoke2(656, 508);
  }
  if (due(snowTime, 50, now))
    for (int i = 0; i < 13; ++i) emitSnowFlake();
  if (due(cloudTime, 6000, now)) emitCloud();
  if (due(fogTime, 4000, now))
    for (const TDim& d : fogDim) {
      const int a = sys::rnd(-3, 3);
      const int b = sys::rnd(-3, 3);
      emitFogPuff(d.x + static_cast<float>(a), d.y + static_cast<float>(b));
    }
  if (due(waterTime, 600, now))
    for (int i = 0; i < 60; ++i) {
      const int x = 745 + sys::rnd(1, 256);
      const int y = 280 + sys::rnd(1, 400);
      sys::rnd(0, 50);  // drawn and not used, so the sequence of numbers stays the map's own
      if (pointInPolygon(x, y, pox, poy) == 1) emitWaterGlint(static_cast<float>(x), static_cast<float>(y));
    }
}
