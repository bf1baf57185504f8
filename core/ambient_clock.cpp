/*
 * Passes each delta straight through under a fixed step; otherwise it gathers them and releases
 * the whole sum once it reaches kStep.
 */
#include "core/ambient_clock.h"

#include "platform/system.h"

float TAmbientClock::advance(float frameDelta) {
  if (sys::fixedStep()) return frameDelta;
  gathered_ += frameDelta;
  if (gathered_ < kStep) return 0;
  const float step = gathered_;
  gathered_ = 0;
  return step;
}
