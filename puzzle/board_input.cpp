/*
 * Turns keys into board commands and a simulated pointer. Each frame, update() first lets the
 * mouse reclaim control if it moved or clicked, then clamps the cursor into the current grid. It
 * reads direction keys with auto-repeat, then turns Shift, Space or Enter, and X or Delete into
 * drag, left-click and right-click flags. drivePointer later writes those flags into the mouse
 * while the keys are in use. The click flags last one frame, because update clears them before
 * reading keys again.
 */
#include "puzzle/board_input.h"

#include <algorithm>

#include "platform/input.h"
#include "resources/mouse.h"

namespace {
// A held direction key moves once, waits a little, then moves ten times a second.
constexpr float kRepeatDelayFrames = 18, kRepeatFrames = 6;

struct Direction {
  int key;
  int dRow, dColumn;
};
// Arrows and WASD map to the same steps; rows grow downward and columns rightward.
constexpr Direction kDirections[] = {
    {input::KEY_UP, -1, 0}, {input::KEY_DOWN, 1, 0}, {input::KEY_LEFT, 0, -1}, {input::KEY_RIGHT, 0, 1},
    {'W', -1, 0},           {'S', 1, 0},             {'A', 0, -1},             {'D', 0, 1},
};

bool hit(int key) { return input::keyHit(key) > 0; }
}  // namespace

void TBoardInput::reset() {
  active_ = false;
  row_ = column_ = 0;
  repeat_ = {};
  leftPress_ = rightPress_ = dragging_ = dragStarts_ = false;
}

void TBoardInput::takeMouseBack(const TMouse& mouse) {
  // Any change of mouse position, or a mouse click, hands control back: the cursor hides and the
  // drag and repeat are dropped. The position is stored even when inactive, so each frame compares
  // against the previous one.
  const bool moved = mouse.x != lastMouseX_ || mouse.y != lastMouseY_;
  lastMouseX_ = mouse.x;
  lastMouseY_ = mouse.y;
  if (active_ && (moved || mouse.leftPressed || mouse.rightPressed)) {
    active_ = false;
    dragging_ = false;
    repeat_ = {};
  }
}

void TBoardInput::moveCursor(int dRow, int dColumn, int rows, int columns) {
  if (!active_) {
    active_ = true;  // the first direction only shows the cursor where it is
    return;
  }
  // Clamped to the grid: moving left at column 0 stays at 0.
  row_ = std::max(0, std::min(rows - 1, row_ + dRow));
  column_ = std::max(0, std::min(columns - 1, column_ + dColumn));
}

void TBoardInput::readDirections(int rows, int columns, float frames) {
  for (const Direction& d : kDirections)
    if (hit(d.key)) {
      moveCursor(d.dRow, d.dColumn, rows, columns);
      repeat_ = {d.key, 0, kRepeatDelayFrames};
    }
  if (repeat_.key == 0) return;
  // Letting go of the key stops the repeat.
  if (!input::keyDown(repeat_.key)) {
    repeat_ = {};
    return;
  }
  repeat_.untilNext -= frames;
  if (repeat_.untilNext > 0) return;
  // Adding rather than resetting keeps the leftover: with 6 frames remaining, a long frame of 8
  // leaves 4. It still moves at most once per frame.
  repeat_.untilNext += kRepeatFrames;
  for (const Direction& d : kDirections)
    if (d.key == repeat_.key) moveCursor(d.dRow, d.dColumn, rows, columns);
}

BoardCommands TBoardInput::update(TMouse& mouse, int rows, int columns, float frames) {
  takeMouseBack(mouse);
  // The grid may have a different size than last frame, so the cursor is clamped before it is
  // used.
  row_ = std::max(0, std::min(rows - 1, row_));
  column_ = std::max(0, std::min(columns - 1, column_));
  leftPress_ = rightPress_ = dragStarts_ = false;
  readDirections(rows, columns, frames);

  // Shift held is the left button held: the line from where it went down is applied as it
  // is let go, as a mouse drag is.
  const bool shift = input::keyDown(input::KEY_SHIFT);
  const bool shiftHit = hit(input::KEY_SHIFT);
  // A Shift hit counts even if Shift is already up. The drag starts now and ends at the next
  // frame's check.
  if ((shift || shiftHit) && !dragging_) {
    dragging_ = dragStarts_ = active_ = true;
  } else if (!shift && dragging_) {
    dragging_ = false;
  }
  if (hit(input::KEY_SPACE) || hit(input::KEY_ENTER)) leftPress_ = active_ = true;
  if (hit('X') || hit(input::KEY_DELETE)) rightPress_ = active_ = true;

  BoardCommands commands;
  commands.switchTool = hit(input::KEY_TAB);
  if (hit(input::KEY_PAD_LEFTSHOULDER)) commands.shoulder = -1;
  if (hit(input::KEY_PAD_RIGHTSHOULDER)) commands.shoulder = 1;
  commands.takeHint = hit('H');
  commands.pickCross = hit('C');
  for (int digit = 0; digit <= 9; ++digit)
    if (hit(input::KEY_0 + digit)) commands.colourKey = digit == 0 ? 9 : digit - 1;
  return commands;
}

void TBoardInput::drivePointer(TMouse& mouse, float x, float y) const {
  if (!active_) return;
  mouse.x = x;
  mouse.y = y;
  // leftPressed is set only on the frame a click or drag starts. leftHolded lasts through a click
  // frame and the whole drag, so letting go of Shift releases the button.
  mouse.leftPressed = leftPress_ || dragStarts_ ? 1 : 0;
  mouse.leftHolded = leftPress_ || dragging_ ? 1 : 0;
  mouse.rightPressed = mouse.rightHolded = rightPress_ ? 1 : 0;
}
