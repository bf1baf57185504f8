#include "app/tutorial_link.h"

#include "puzzle/main_game.h"
#include "quest/profile_manager.h"
#include "tutorial/tutorial.h"

void createTutorial() {
  tutorial = new TTutorial([]() -> TProfile* { return profileManager ? profileManager->profile.get() : nullptr; });
  mainGame->tutor = tutorial;
}

void setupTutorial() { tutorial->setup(); }
