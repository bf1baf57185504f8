#include "core/ekran.h"

#include "core/frame.h"
#include "core/globals.h"
#include "platform/gfx.h"

// The screen's GUI script draws and updates here once screens carry one.
void TEkran::_drawGUI() {}
void TEkran::_updateGui() {}

bool TEkran::guiObjectCentre(const std::string&, float&, float&) const { return false; }

void TEkran::_drawFade() {
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(fade);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::drawRect(-500, -500, 1524, 1268);
}

float stepToward(float value, float target, float step) {
  // Two separate tests, as a value that overshoots is put back on the target by the first.
  if (value < target) {
    value += step;
    if (value > target) value = target;
  }
  if (value > target) {
    value -= step;
    if (value < target) value = target;
  }
  return value;
}

void TEkran::_updateFade() { fade = stepToward(fade, dFade, fSpeed * delta); }
void TEkran::_updateAlpha() { alpha = stepToward(alpha, dAlpha, aSpeed * delta); }

void TEkran::_prepareDelta() {
  for (int i = 0; i < 101; ++i) updateDelta();
}
