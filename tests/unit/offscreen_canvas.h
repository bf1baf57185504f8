#pragma once
// A real 1024 x 768 window (offscreen under the tests), cleared to black, with the drawing
// state reset, so a test can draw and read the pixels back.

#include "platform/gfx.h"

#include <gtest/gtest.h>

namespace drawtest {

inline void openCanvas() {
  ASSERT_TRUE(gfx::init());
  ASSERT_TRUE(gfx::openMode(1024, 768, false));
  gfx::setVirtualResolution(1024, 768);
  gfx::setViewport(0, 0, 1024, 768);
  gfx::setOrigin(0, 0);
  gfx::setClearColor(0, 0, 0);
  gfx::cls();
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
}

}  // namespace drawtest
