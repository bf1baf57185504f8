/*
 * Builds the tutorial with a callback that yields the current profile, or null when there is no
 * profile manager, then hands it to the game screen and the tips.
 */
#include "app/tutorial_link.h"

#include "app/quest_links.h"
#include "puzzle/main_game.h"
#include "quest/profile_manager.h"
#include "tutorial/tutorial.h"

void createTutorial() {
  tutorial = new TTutorial([]() -> TProfile* { return profileManager ? profileManager->profile.get() : nullptr; });
  mainGame->tutor = tutorial;
  useTutorialTips(tutorial);
}

void readTutorialTips() { tutorial->readTips(); }

void setupTutorial() { tutorial->setup(); }
