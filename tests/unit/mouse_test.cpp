/*
 * Tests TMouse's rectangle hit tests, its clear(), and update(), which turns input events injected
 * into the platform layer into one snapshot of position and button counts per poll. The letterbox
 * offset is global, so the test restores it at the end.
 */
#include <gtest/gtest.h>

#include "core/letterbox.h"
#include "platform/input.h"
#include "resources/mouse.h"

namespace {

// Both edges count: x from 10 to 110 and y from 20 to 70 are inside, and 0.1 past any edge is
// outside.
TEST(Mouse, RectanglesIncludeAllFourEdges) {
  TMouse m;
  struct Case {
    float x, y;
    int inside;
  } cases[] = {
      {10, 20, 1}, {110, 70, 1}, {60, 45, 1}, {110, 20, 1}, {10, 70, 1},
      {9.9f, 45, 0}, {110.1f, 45, 0}, {60, 19.9f, 0}, {60, 70.1f, 0},
  };
  struct Dim {
    float x, y, w, h;
  } dim{10, 20, 100, 50};
  for (const Case& c : cases) {
    m.x = c.x;
    m.y = c.y;
    EXPECT_EQ(m.inRect(10, 20, 100, 50), c.inside) << c.x << "," << c.y;
    // inDim must give the same answer as inRect for the same x, y, w and h.
    EXPECT_EQ(m.inDim(dim), c.inside) << c.x << "," << c.y;
  }
}

TEST(Mouse, ClearForgetsButtonsOnly) {
  TMouse m;
  m.x = 5;
  m.y = 6;
  m._v = 1;
  m.leftPressed = m.rightPressed = m.midPressed = 1;
  m.leftHolded = m.rightHolded = m.midHolded = 1;
  // Only the six button fields must reset; position and `_v` survive.
  m.clear();
  EXPECT_EQ((std::vector<int>{m.leftPressed, m.rightPressed, m.midPressed, m.leftHolded, m.rightHolded,
                              m.midHolded}),
            std::vector<int>(6, 0));
  EXPECT_EQ(m.x, 5);
  EXPECT_EQ(m.y, 6);
  EXPECT_EQ(m._v, 1);
}

TEST(Mouse, UpdateTakesOneSnapshotOfPositionAndButtons) {
  // Polling and updating first drain any events queued by earlier tests, so the counts below start
  // from zero.
  input::poll();
  TMouse m;
  m.update();  // forget whatever earlier tests left behind
  // The horizontal letterbox offset is subtracted: 50 - 100 gives x = -50.
  offsetX = 100;
  offsetY = 0;
  input::injectMouseMove(50, 300);
  input::injectMouseButton(input::MOUSE_LEFT, true);
  input::injectMouseButton(input::MOUSE_LEFT, false);
  input::injectMouseButton(input::MOUSE_LEFT, true);
  input::injectMouseButton(input::MOUSE_RIGHT, true);
  input::poll();
  m.update();
  EXPECT_FLOAT_EQ(m.x, -50);  // over the left border
  EXPECT_FLOAT_EQ(m.y, 300);
  // Two downs before one poll count as two presses, while the held state follows the last event.
  EXPECT_EQ(m.leftPressed, 2);  // two presses in one slow frame
  EXPECT_EQ(m.leftHolded, 1);
  EXPECT_EQ(m.rightPressed, 1);
  EXPECT_EQ(m.rightHolded, 1);
  EXPECT_EQ(m.midPressed, 0);
  input::injectMouseButton(input::MOUSE_LEFT, false);
  input::injectMouseButton(input::MOUSE_RIGHT, false);
  input::poll();
  m.update();
  EXPECT_EQ(m.leftPressed, 0);  // a press is seen in one frame only
  EXPECT_EQ(m.leftHolded, 0);
  EXPECT_EQ(m.rightHolded, 0);
  // The offset is global; resetting it keeps later tests' mouse positions unshifted.
  offsetX = 0;
}

}  // namespace
