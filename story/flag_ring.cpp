/*
 * Geometry and drawing of the flags on their ring. flagRingPoint places four points 90 degrees
 * apart on an ellipse. TFlagBuffer collects flag draws, sorts them by y and draws them in that
 * order, with depth drawing lower flags larger.
 */
#include "story/flag_ring.h"

#include <algorithm>
#include <cmath>

const TFlagRingShape flagRingShape{};

namespace {
constexpr float PI = 3.14159265358979f;
// The point every flag flies to (nominal; on screen 60 units higher).
constexpr int SCROLL_MOUTH_X = 618, SCROLL_MOUTH_Y = 421;
}  // namespace

// The angle is in degrees: rot 0 and i 1 give theta 90 and the point (cx, cy + height).
TRingPoint flagRingPoint(const TFlagRingShape& ring, float rot, int i) {
  const float theta = (rot + 90.0f * static_cast<float>(i)) * PI / 180.0f;
  return {ring.cx + ring.width * std::cos(theta), ring.cy + ring.height * std::sin(theta)};
}

float TBO::depth() const {
  const float top = flagRingShape.cy - flagRingShape.height;
  // The factor runs from 0.7 at the ring's top to 1.0 at twice that y.
  return 0.7f + 0.3f * (y - top) / top;
}

void TBO::draw(float alphaFactor) const {
  if (!img) return;
  const float k = depth();
  gfx::setScale(0.8f * k * s, 0.8f * k * s);
  gfx::setAlpha(alphaFactor * a);
  gfx::drawImage(*img, x, y);
}

// The difference is truncated, so flags less than 1 apart compare equal and stable_sort keeps
// their insertion order.
int sortFunc(const TBO& a, const TBO& b) { return static_cast<int>(a.y - b.y); }

void TFlagBuffer::AddObject(const gfx::ImagePtr& img, float x, float y, float a, float s) {
  buffer.push_back(std::make_shared<TBO>(TBO{img, x, y, a, s}));
}

void TFlagBuffer::sort() {
  std::stable_sort(buffer.begin(), buffer.end(), [](const TBOPtr& a, const TBOPtr& b) { return sortFunc(*a, *b) < 0; });
}

void TFlagBuffer::draw(float alphaFactor) const {
  for (const TBOPtr& flag : buffer) flag->draw(alphaFactor);
}

// i is a coordinate and p a fraction of the way to the mouth: FlyVX(418, 0.1) gives 20.
float FlyVX(int i, float p) { return p * static_cast<float>(SCROLL_MOUTH_X - i); }
float FlyVY(int i, float p) { return p * static_cast<float>(SCROLL_MOUTH_Y - i); }
