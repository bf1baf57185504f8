#pragma once
// A pulsing arrow a tip points with at a point on the screen: drawn pointing down at angle 0,
// it bobs 25 pixels along its own axis toward the point and stretches as it does, one pulse
// every 40 frame units. Its tip stops short of the point, so it never covers what it shows.

#include <array>

#include "platform/gfx.h"

// The two arrow pictures (mid-handled); every arrow the tutorial makes uses the first.
extern std::array<gfx::ImagePtr, 2> arrowImages;

class TArrow {
 public:
  float x = 0, y = 0;  // the point it shows
  float p = 0;         // pulse phase 0 .. 1
  float dP = 1;        // the phase's goal, 0 or 1
  float a = 0;         // visibility
  float dA = 1;        // 1 while its tip runs, 0 once the tip is erased
  float rot = 0;       // degrees
  int n = 0;           // index into arrowImages

  TArrow(float atX, float atY, float angle) : x(atX), y(atY), rot(angle) {}

  void update();
  void draw() const;
  // Where the picture's centre is drawn now: back from the point along the arrow's axis by
  // the gap left before its tip, the pulse and half the picture's stretched length.
  void drawPosition(float& px, float& py) const;

  static constexpr float kGap = 5;    // between the tip and the point at the closest
  static constexpr float kBob = 25;
};
