#pragma once
// The druids of the intro's gathering: ten figures standing in five rows, further rows
// smaller, every other one facing the other way. At the end they leave one after another
// while the last of them walks to the scroll.

#include <array>
#include <memory>
#include <vector>

#include "platform/gfx.h"

class TDruid {
 public:
  float sc = 0;      // scale
  int dir = 1;       // 1 as painted, -1 mirrored
  int x = 0, y = 0;  // nominal position of the feet
  gfx::ImagePtr image;
  float a = 1, da = 1;
  int time = 0;      // clock time at which the druid starts to leave
  float p = 0;       // progress of the walk, 0 .. 1
  float odlX = 380;  // length of the walk in x
  int startX = 0;    // x where the walk began; 0 = not begun

  // One step of the walk; true when this step reached the end.
  bool moveMe(float frameFactor);
  void draw(float sceneAlpha, int shiftUp) const;
};
using TDruidPtr = std::shared_ptr<TDruid>;

constexpr int DRUID_PICTURES = 7;
constexpr int DRUID_PAIRS = 5;

class TDruidGathering {
 public:
  std::vector<TDruidPtr> listaDruidow;  // drawn in this order; the last one walks

  // Places the ten druids, pair by pair from the back, with the pictures in turn.
  void lineUp(const std::array<gfx::ImagePtr, DRUID_PICTURES>& pictures);
  // The druids leave 1.7 s apart from `now`; the walker starts 2 s before its turn.
  void ResetDruids(int now);
  // While they stand: a druid fading out goes on fading and is gone at 0.
  void update2(float frameFactor);
  // While they leave; true when the walker's step this frame reached the end of the walk.
  bool update(int now, float frameFactor);
  const TDruid* walker() const { return listaDruidow.empty() ? nullptr : listaDruidow.back().get(); }
  // Draws the druids up to (not including) `end`.
  void draw(std::size_t end, float sceneAlpha, int shiftUp) const;

 private:
  void destroy(const TDruid* druid);
};
