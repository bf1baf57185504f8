#pragma once
// --bench-idle N: the game starts as a player would (the studio mark clicked away), then the
// first screen after the loading (the main menu, or the level of --level) is left untouched
// for N frames; it prints to standard error how many of them were drawn and how much
// processor time they took, and ends.

// Installs the watcher on the display's frames; call before the window opens.
void startIdleBench(int frames);
