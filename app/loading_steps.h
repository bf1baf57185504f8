#pragma once
// The one-time set-up of every screen and manager, in the order the loading screen runs it.

class TLoadingScreen;

enum class LoadingFor {
  Quest,       // the whole game
  LevelAlone,  // one level from the command line: the screens only the quest reaches stay unmade
};

// Hands the loading screen the work of its five parts.
void planLoadingSteps(TLoadingScreen& screen, LoadingFor purpose);
// Runs the same work without drawing anything (a level played from the command line).
void runLoadingStepsUnseen(const TLoadingScreen& screen);
