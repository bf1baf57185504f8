#pragma once
// The keys' focus on a GUI: one of its buttons, or one of the places a screen adds beside
// them (the map's stages, the stage screen's levels), moved in reading order by Tab and
// Shift+Tab, by the arrows in reading order or toward their side, and shown as a ring while
// the keys or the pad are in use.

#include <string>
#include <vector>

#include "gui/gui_object.h"
#include "gui/values.h"

class TGui;

// A place that can take the focus: its name and its box in logical units.
struct FocusSpot {
  std::string name;
  TDim box;
};
using FocusSpots = std::vector<FocusSpot>;

// The buttons of `gui` that can take the focus (shown, active, with a look for the mouse
// over them), in reading order: top to bottom, then left to right, buttons whose tops are
// within half a button's height of each other counting as one row.
std::vector<TGuiObjectPtr> focusOrder(const TGui& gui);
// Those buttons and the `extra` spots together, in the same reading order.
FocusSpots focusSpots(const TGui& gui, const FocusSpots& extra);

class TGuiFocus {
 public:
  // Puts the focus on the button or spot named `first`, or on the first in reading order when
  // there is none of that name; `screen` names the screen in the trace.
  void start(const TGui& gui, const std::string& first, const std::string& screen, const FocusSpots& extra = {});
  // Moves the focus to the button or spot named `name`, if there is one that can take it.
  void moveTo(const TGui& gui, const std::string& name, const FocusSpots& extra = {});
  // Moves the focus `step` places along the reading order, wrapping around.
  void move(const TGui& gui, int step, const FocusSpots& extra = {});
  // Moves the focus to the nearest place on the side of (dx, dy), -1 … 1 each, within 45
  // degrees of it; it stays where nothing lies there.
  void moveToward(const TGui& gui, int dx, int dy, const FocusSpots& extra = {});
  // Moves the focus to the next row of the reading order below (dy 1) or above (dy -1), onto
  // its place nearest across; it stays on the first and the last row.
  void moveToRow(const TGui& gui, int dy, const FocusSpots& extra = {});
  // A focused button that was hidden while another one was shown in its place (a switch's
  // on and off sides) hands the focus on to that one.
  void followReplacement(const TGui& gui, const FocusSpots& extra = {});
  // The button or spot with the focus, "" when there is none that can take it.
  const std::string& name() const { return name_; }
  bool on(const std::string& name) const;
  // The ring around the focused place, at `alpha`.
  void draw(const TGui& gui, float alpha, const FocusSpots& extra = {}) const;

 private:
  void focusOn(const FocusSpot& spot);

  std::string name_, screen_;
  TDim box_;  // where the focused place was last seen
};
