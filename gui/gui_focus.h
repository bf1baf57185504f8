#pragma once
// The keys' focus on a GUI: one of its buttons, moved in reading order by Tab, Shift+Tab
// and the arrows, shown as a ring while the keys or the pad are in use.

#include <string>
#include <vector>

#include "gui/gui_object.h"

class TGui;

// The buttons of `gui` that can take the focus (shown, active, with a look for the mouse
// over them), in reading order: top to bottom, then left to right, buttons whose tops are
// within half a button's height of each other counting as one row.
std::vector<TGuiObjectPtr> focusOrder(const TGui& gui);

class TGuiFocus {
 public:
  // Puts the focus on the button named `first`, or on the first in reading order when there
  // is no such button; `screen` names the screen in the trace.
  void start(const TGui& gui, const std::string& first, const std::string& screen);
  // Moves the focus `step` buttons along the reading order, wrapping around.
  void move(const TGui& gui, int step);
  // The button with the focus, "" when the GUI has none that can take it.
  const std::string& name() const { return name_; }
  // The ring around the focused button, at `alpha`.
  void draw(const TGui& gui, float alpha) const;

 private:
  void focusOn(const std::string& name);

  std::string name_, screen_;
};
