#pragma once
// Script lines that play the board with the keyboard or the pad only: the cursor walked
// from tile to tile by direction presses, and the actions taken where it stands.

#include <string>
#include <utility>

// The script commands of one way to play: "key up" or "pad dpup", and so on.
struct BoardControls {
  std::string up, down, left, right, leftAction, rightAction;
};

inline const BoardControls kArrowKeys{"key up", "key down", "key left", "key right", "key space", "key x"};
inline const BoardControls kPadButtons{"pad dpup", "pad dpdown", "pad dpleft", "pad dpright", "pad a", "pad x"};

// Writes the script step by step, so that each move starts where the one before it ended.
class CursorWalk {
 public:
  explicit CursorWalk(BoardControls controls) : controls_(std::move(controls)) {}

  const std::string& script() const { return script_; }
  CursorWalk& add(const std::string& lines) {
    script_ += lines;
    return *this;
  }
  // The first direction shows the cursor on the top-left tile without moving it.
  CursorWalk& show() { return add(controls_.right + "\nframes 1\n"); }
  CursorWalk& to(int r, int c) {
    for (; row_ < r; ++row_) add(controls_.down + "\nframes 1\n");
    for (; row_ > r; --row_) add(controls_.up + "\nframes 1\n");
    for (; column_ < c; ++column_) add(controls_.right + "\nframes 1\n");
    for (; column_ > c; --column_) add(controls_.left + "\nframes 1\n");
    return *this;
  }
  CursorWalk& left(int r, int c) { return to(r, c).add(controls_.leftAction + "\nframes 3\n"); }
  CursorWalk& right(int r, int c) { return to(r, c).add(controls_.rightAction + "\nframes 3\n"); }
  // Keys only: Shift held from (r0, c0) while the cursor walks to (r1, c1), then let go.
  CursorWalk& shiftDrag(int r0, int c0, int r1, int c1) {
    return to(r0, c0).add("keydown lshift\nframes 2\n").to(r1, c1).add("keyup lshift\nframes 30\n");
  }
  // A direction key held for `frames`, long enough for its repeats to bring the cursor to
  // the board's edge at (r, c); without them it would stop one tile along.
  CursorWalk& holdToEdge(const std::string& key, int frames, int r, int c) {
    standsAt(r, c);
    return add("keydown " + key + "\nframes " + std::to_string(frames) + "\nkeyup " + key + "\nframes 1\n");
  }
  // Where the cursor stands after moves the script made by other means.
  CursorWalk& standsAt(int r, int c) {
    row_ = r;
    column_ = c;
    return *this;
  }

 private:
  BoardControls controls_;
  std::string script_;
  int row_ = 0, column_ = 0;
};
