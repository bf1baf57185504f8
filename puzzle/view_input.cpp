/*
 * Each frame, the wheel and key hits become a zoom step count, and a middle-button drag becomes
 * whole-row and whole-column pan steps measured from an anchor that moves a pitch at a time.
 */
#include "puzzle/view_input.h"

#include "platform/input.h"
#include "resources/mouse.h"

#include <cmath>

void TViewInput::reset() {
  dragging_ = false;
  // Each read discards the input gathered so far, so the first update sees none of it.
  input::mouseWheel();
  input::keyHit(input::KEY_PLUS);
  input::keyHit(input::KEY_MINUS);
  input::keyHit(input::KEY_PAD_LEFTTRIGGER);
  input::keyHit(input::KEY_PAD_RIGHTTRIGGER);
}

ViewCommands TViewInput::update(const TMouse& mouse, float pitch) {
  ViewCommands commands;
  const int in = input::mouseWheel() + input::keyHit(input::KEY_PLUS) + input::keyHit(input::KEY_PAD_RIGHTTRIGGER);
  const int out = input::keyHit(input::KEY_MINUS) + input::keyHit(input::KEY_PAD_LEFTTRIGGER);
  commands.zoom = in - out;

  if (!mouse.midHolded) {
    dragging_ = false;
    return commands;
  }
  if (!dragging_) {
    dragging_ = true;
    dragX_ = mouse.x;
    dragY_ = mouse.y;
    // The first held frame only sets the anchor.
    return commands;
  }
  if (pitch <= 0) return commands;
  // Truncation toward zero: with pitch 32, 70 px right gives 2 columns, the anchor moves 64 px,
  // and 6 px wait for later frames.
  const int columns = static_cast<int>(std::trunc((mouse.x - dragX_) / pitch));
  const int rows = static_cast<int>(std::trunc((mouse.y - dragY_) / pitch));
  // Dragging the grid right brings the columns on its left into view.
  commands.panColumns = -columns;
  commands.panRows = -rows;
  dragX_ += static_cast<float>(columns) * pitch;
  dragY_ += static_cast<float>(rows) * pitch;
  return commands;
}
