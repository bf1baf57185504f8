#pragma once
// The keys that mean the same on every screen: Escape asks to go back, Enter for the
// screen's default button. This is the one place that turns keys into such commands; what a
// command does is each screen's own (TEkran::keyCommand).

enum class KeyCommand { NONE, BACK, DEFAULT };

// This frame's command, taken from the keys hit since the last call (their hits are used up).
// Enter with Alt held belongs to the display switch; Escape wins when both were hit.
KeyCommand takeKeyCommand();
