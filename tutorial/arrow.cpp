/*
 * Animates and draws a tutorial arrow. update moves the visibility a toward dA and swings the
 * pulse phase p between 0 and 1; draw turns those into scale and alpha, and drawPosition into an
 * offset back from the shown point along the arrow's axis.
 */
#include "tutorial/arrow.h"

#include <cmath>
#include <numbers>

#include "core/ekran.h"
#include "platform/frame_delta.h"

std::array<gfx::ImagePtr, 2> arrowImages;

namespace {
float sinDegrees(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }
float cosDegrees(float degrees) { return std::cos(degrees * std::numbers::pi_v<float> / 180.0f); }
}  // namespace

void TArrow::update() {
  a = stepToward(a, dA, 0.05f * delta);
  p = stepToward(p, dP, 0.05f * delta);
  // Once the phase reaches its goal, the goal flips between 0 and 1, so the phase keeps swinging.
  if (p == dP) dP = dP == 0 ? 1.0f : 0.0f;
}

void TArrow::drawPosition(float& px, float& py) const {
  const float s = sinDegrees(90 * p);
  const gfx::ImagePtr& image = arrowImages[n == 1 ? 1 : 0];
  // s = sin(90 p) runs from 0 to 1; half the height is scaled from 0.7 to 1 to match the vertical
  // scale draw sets. With no picture loaded it counts as 0.
  const float halfLength = image ? static_cast<float>(image->height()) / 2 * (0.7f + 0.3f * s) : 0;
  const float back = kGap + kBob * (1 - s) + halfLength;
  // At rot 0, cos 90 = 0 and sin 90 = 1, so the centre sits straight above the point by back, and
  // the picture hangs down toward it.
  px = x - cosDegrees(rot + 90) * back;
  py = y - sinDegrees(rot + 90) * back;
}

void TArrow::draw() const {
  const gfx::ImagePtr& image = arrowImages[n == 1 ? 1 : 0];
  if (!image) return;
  const float s = sinDegrees(90 * p), v = sinDegrees(90 * a);
  gfx::setColor(255, 255, 255);
  // Horizontal scale 0.9 to 1 and vertical scale 0.7 to 1, both following the pulse.
  gfx::setScale(0.9f + 0.1f * s, 0.7f + 0.3f * s);
  gfx::setAlpha(v);
  gfx::setRotation(rot);
  gfx::setBlend(gfx::BLEND_ALPHA);
  float px = 0, py = 0;
  drawPosition(px, py);
  gfx::drawImage(*image, px, py, 0);
}
