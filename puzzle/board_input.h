#pragma once
// The one place where the mouse, the keys and the pad become what the board does. The rules
// of the game screen read one pointer, the mouse's position and buttons: while the keys or
// the pad are in use, the board input puts that pointer on the cursor's tile and presses its
// buttons as the keys say; as soon as the mouse moves or clicks, it is the mouse's again.

class TMouse;

// What the keys ask of the board this frame besides the pointer.
struct BoardCommands {
  bool switchTool = false;  // Tab (Picross)
  int shoulder = 0;         // -1 or +1: the pad's left or right shoulder, tool or colour
  int colourKey = -1;       // 0 … 9: keys 1 … 9 and 0, the colours in palette order (Fill)
  bool pickCross = false;   // C (Fill)
  bool takeHint = false;    // H, Y
};

class TBoardInput {
 public:
  // A new level: the cursor hidden on the top-left tile, no key held.
  void reset();
  // Reads this frame's keys for a board of rows × columns; `mouse` has just been updated
  // from the system. `frames` is the frame's length in sixtieths of a second.
  BoardCommands update(TMouse& mouse, int rows, int columns, float frames);
  // While the keys are in use: the pointer onto the cursor's tile at (x, y), with the
  // buttons the keys hold or press this frame.
  void drivePointer(TMouse& mouse, float x, float y) const;
  // Shows the cursor without a key, as an aimed hint taken by key needs it.
  void showCursor() { active_ = true; }
  // Where the hidden cursor shows at the next key (a large grid's view keeps it in sight).
  void placeCursor(int row, int column) {
    if (!active_) row_ = row, column_ = column;
  }

  bool cursorShown() const { return active_; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  struct Repeat {
    int key = 0;         // the direction key held, 0 for none
    float heldFor = 0;   // frames since it went down
    float untilNext = 0; // frames until it moves the cursor again
  };
  void takeMouseBack(const TMouse& mouse);
  void moveCursor(int dRow, int dColumn, int rows, int columns);
  void readDirections(int rows, int columns, float frames);

  bool active_ = false;
  int row_ = 0, column_ = 0;
  float lastMouseX_ = -1, lastMouseY_ = -1;
  Repeat repeat_;
  bool leftPress_ = false, rightPress_ = false;  // a click this frame, let go the next
  bool dragging_ = false;                        // Shift held: the left button held
  bool dragStarts_ = false;
};
