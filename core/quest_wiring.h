#pragma once
// Connects the quest (profiles, catalogue, dialogs) with the game screen and the flow.

void createQuestScreens();
void setupQuestScreens();
// From here on the game screen's won and lost levels go to the quest (a level played from the
// command line has no quest: it simply ends).
void connectGameToQuest();
