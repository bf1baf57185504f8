#pragma once
// --bench-startup: the game starts as a player would see it, clicks the studio mark away as
// soon as a click counts, and prints to standard error when the first frame and the first
// frame of the main menu were shown (milliseconds since the process started) and its peak
// resident memory; it ends at the menu's first frame.

// Installs the watcher on the display's frames; call before the window opens.
void startStartupBench();

// Called between frames while the studio mark shows: the player keeps clicking, pressing and
// letting go on alternate frames.
void clickAtTheStudioMark();

// Milliseconds since this process was started by the system (10 ms steps); -1 if unknown.
double msSinceProcessStart();
// Peak resident memory of this process in kilobytes (VmHWM); -1 if unknown.
long peakResidentKb();
