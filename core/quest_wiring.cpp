/*
 * Builds the quest's screens and joins them to the game screen through one object that implements
 * both event interfaces. createQuestScreens must run first. It allocates and registers each screen
 * and the level manager, then the profile manager, whose context already points at that object.
 * setupQuestScreens then sets the profiles folder, sets up the catalogue and the screens, and
 * loads the profiles. connectGameToQuest routes the game screen's events to the same object.
 */
#include "core/quest_wiring.h"

#include "core/globals.h"
#include "core/screens.h"
#include "menus/main_menu.h"
#include "puzzle/main_game.h"
#include "quest/level_manager.h"
#include "quest/level_summary.h"
#include "quest/lose_screen.h"
#include "quest/pick_tryb.h"
#include "quest/pop_up.h"
#include "quest/profile_manager.h"
#include "quest/quest_continue.h"

namespace {

// Null while no profile manager exists, or when it holds no profile.
TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// The game screen's outcomes go to the quest's screens; the quest's levels go to the game screen.
class TQuestLinks : public TMainGameEvents, public TQuestEvents {
 public:
  void levelEntered() override {
    // Entering a level records the game screen as the profile's current one and saves the profiles
    // at once.
    if (TProfile* profile = currentProfile()) profile->SetActScreen("MAIN-GAME");
    if (profileManager) profileManager->saveProfiles();
  }
  std::string levelWon() override { return levelSummary->mainloop(); }
  bool levelLost() override {
    // RESTART replays the level. Any other answer sends the profile back to the stage screen.
    if (loseScreen->mainLoop(mainGame) == TLoseScreen::RESTART) return true;
    if (TProfile* profile = currentProfile()) profile->SetActScreen("STAGE-SCREEN");
    return false;
  }
  std::string paused() override { return ""; }
  void levelToPlay(const std::shared_ptr<TLevel>& level) override { mainGame->setLevel(level); }
  void stageContinues() override {}
};

TQuestLinks links;
TQuestContext context;

// registerScreen also makes name the screen's id.
template <class Screen>
void create(Screen*& object, const char* name) {
  object = new Screen();
  screens::registerScreen(name, object);
}

}  // namespace

void createQuestScreens() {
  create(mainMenu, "mainMenu");
  create(levelSummary, "levelSummary");
  levelManager = new TLevelManager();
  create(loseScreen, "loseScreen");
  create(pickTryb, "pickTryb");
  create(popUp, "popUp");
  create(questContinue, "questContinue");
  context.catalogue = levelManager;
  context.events = &links;
  // The context is complete before the profile manager receives it.
  profileManager = new TProfileManager(&context);
}

void connectGameToQuest() { mainGame->events = &links; }

void setupQuestScreens() {
  context.profilesFolder = dataFolder + "/Profiles";
  levelManager->setup();
  for (TEkran* screen : std::initializer_list<TEkran*>{pickTryb, questContinue, mainMenu, popUp, levelSummary, loseScreen})
    screen->setup();
  profileManager->loadProfiles();
}
