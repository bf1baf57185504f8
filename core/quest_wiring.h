#pragma once
// Connects the quest (profiles, catalogue, dialogs) with the game screen and the flow.

void createQuestScreens();
void setupQuestScreens();
