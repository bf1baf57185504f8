#pragma once
// Connects the quest (profiles, catalogue, dialogs) with the game screen and the flow.

class TTutorialTips;

// The catalogue and the profile manager, with the links between them and the screens.
void createQuest();
// Once the data folder exists: reads the catalogue and the player profiles (the screens of
// the profiles are set up with the others).
void loadQuest();
// From here on the game screen's won and lost levels go to the quest (a level played from the
// command line has no quest: it simply ends).
void connectGameToQuest();
// New quests take their pending tips from `tips`, and saved profiles find theirs there.
void useTutorialTips(TTutorialTips* tips);
