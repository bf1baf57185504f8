#pragma once
// The one-time set-up of every screen and manager, in the order the loading screen runs it.

class TLoadingScreen;

// Hands the loading screen the work of its five parts.
void planLoadingSteps(TLoadingScreen& screen);
// Runs the same work without drawing anything (a level played from the command line).
void runLoadingStepsUnseen(const TLoadingScreen& screen);
