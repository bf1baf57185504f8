#pragma once
// The two ways the program ends. Start-up registers what has to happen on the way out, so
// that this layer needs to know nothing of the subsystems above it.

#include <functional>

// Runs when the player quits, before anything is released: saving what the game keeps.
void onQuitSave(std::function<void()> save);
// Runs on every way out, before the audio device and the display close: releasing what
// still uses them.
void onShutdown(std::function<void()> release);

// Saves what the game keeps and ends the process at once (status 0). `reason` goes to the
// trace: "close" for the window's close button or Alt+F4, "script-end" after an input script.
[[noreturn]] void quitGame(const char* reason = "close");
// Ends the process with `status` at once, saving nothing.
[[noreturn]] void terminateNow(int status);
