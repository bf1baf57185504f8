#pragma once
// The keys that mean the same on every screen: Escape asks to go back, Enter (and Space) for
// the focused or default button, Tab and the arrows move the focus; the pad's buttons arrive
// as those keys, its Start as a command of its own. This is the one place that turns keys into
// such commands; what a command does is each screen's own (TEkran::keyCommand).

enum class KeyCommand { NONE, BACK, DEFAULT, START };

// This frame's command, taken from the keys hit since the last call (their hits are used up).
// Enter with Alt held belongs to the display switch; Escape wins when both were hit, then
// Enter, then the pad's Start. Space is Enter too unless `spacePresses` is false (where Space
// is typed); the pad's A, which arrives as Space, presses there all the same.
KeyCommand takeKeyCommand(bool spacePresses = true);

// This frame's moves of the focus, from the keys hit since the last call.
struct FocusKeys {
  int tab = 0;         // +1 for Tab, -1 for Shift+Tab
  int dx = 0, dy = 0;  // the arrows: -1 left or up, +1 right or down
  bool operator==(const FocusKeys&) const = default;
};
FocusKeys takeFocusKeys();
