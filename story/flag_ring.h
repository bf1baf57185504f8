#pragma once
// The four flags that circle above the druids: points on an ellipse, drawn back to front so
// that a flag lower on the screen (nearer) covers the ones behind it and looks larger.

#include <memory>
#include <vector>

#include "platform/gfx.h"

// The ring's shape, in nominal coordinates (the scene is drawn 60 units higher).
struct TFlagRingShape {
  float cx = 512, cy = 250;          // centre
  float width = 330, height = 50;    // half-axes
};
extern const TFlagRingShape flagRingShape;

// Nominal position of flag i (0..3) when the ring is turned by `rot` degrees.
struct TRingPoint {
  float x, y;
};
TRingPoint flagRingPoint(const TFlagRingShape& ring, float rot, int i);

// One flag sprite of the current frame.
class TBO {
 public:
  gfx::ImagePtr img;
  float x = 0, y = 0;  // drawing position, already shifted up
  float a = 0;         // alpha
  float s = 0;         // scale

  // The depth factor at this y: 1 at the ring's centre line, less further up.
  float depth() const;
  void draw(float alphaFactor) const;
};
using TBOPtr = std::shared_ptr<TBO>;

// Negative when a is drawn before b: by y, truncated.
int sortFunc(const TBO& a, const TBO& b);

// The flags of one frame, drawn in depth order.
class TFlagBuffer {
 public:
  std::vector<TBOPtr> buffer;

  void clear() { buffer.clear(); }
  void AddObject(const gfx::ImagePtr& img, float x, float y, float a, float s);
  void sort();
  void draw(float alphaFactor) const;
};

// Where a flag flying into the scroll is after progress p, offset from its ring position.
float FlyVX(int i, float p);
float FlyVY(int i, float p);
