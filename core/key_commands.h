#pragma once
// The keys that mean the same on every screen: Escape asks to go back, Enter (and Space) for
// the focused or default button, Tab and the arrows move the focus. This is the one place that turns keys into such commands; what a
// command does is each screen's own (TEkran::keyCommand).

enum class KeyCommand { NONE, BACK, DEFAULT };

// This frame's command, taken from the keys hit since the last call (their hits are used up).
// Enter with Alt held belongs to the display switch; Escape wins when both were hit.
// Space is Enter too unless `spacePresses` is false (where Space is typed).
KeyCommand takeKeyCommand(bool spacePresses = true);

// This frame's move of the focus, from the keys hit since the last call: +1 for Tab, the
// right and the down arrow, -1 for Shift+Tab, the left and the up arrow, 0 for none.
int takeFocusStep();
