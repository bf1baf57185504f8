#pragma once
// The tutorial over the game screen, tutoring the current profile.

// Creates the tutorial and connects it to the game screen.
void createTutorial();
// Loads its pictures, fonts and tips; before the profiles, whose pending tips name them.
void setupTutorial();
