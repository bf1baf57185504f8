#pragma once
// What the player asks of the view of a large grid: zooming with the wheel, + and - or the
// pad's triggers, and panning by dragging the grid with the middle button.

class TMouse;

struct ViewCommands {
  int zoom = 0;                       // steps to larger tiles (+) or smaller ones (-)
  int panRows = 0, panColumns = 0;    // whole rows and columns to move the view by
};

class TViewInput {
 public:
  // Forgets a drag and the wheel turned before the level started.
  void reset();
  // Reads this frame's wheel, keys and middle button; a drag moves the view a tile for every
  // `pitch` pixels the pointer travels, the grid following the pointer.
  ViewCommands update(const TMouse& mouse, float pitch);

 private:
  bool dragging_ = false;
  float dragX_ = 0, dragY_ = 0;  // where the pointer was when the view last moved
};
