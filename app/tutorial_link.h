#pragma once
// The tutorial over the game screen, tutoring the current profile.

// Creates the tutorial and connects it to the game screen and the quest.
void createTutorial();
// Reads the tips; before the profiles, whose pending tips name them.
void readTutorialTips();
// Loads the tip band's pictures and fonts.
void setupTutorial();
