#include "app/quest_links.h"

#include "core/globals.h"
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

TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// The game screen's outcomes go to the quest's screens; the quest's levels go to the game screen.
class TQuestLinks : public TMainGameEvents, public TQuestEvents {
 public:
  std::string levelWon() override { return levelSummary->mainloop(); }
  bool levelLost() override {
    if (loseScreen->mainLoop(mainGame) == TLoseScreen::RESTART) return true;
    if (TProfile* profile = currentProfile()) profile->SetActScreen("STAGE-SCREEN");
    return false;
  }
  void levelToPlay(const std::shared_ptr<TLevel>& level) override { mainGame->setLevel(level); }
  void stageContinues() override {}
};

TQuestLinks links;
TQuestContext context;

}  // namespace

void createQuest() {
  levelManager = new TLevelManager();
  context.catalogue = levelManager;
  context.events = &links;
  profileManager = new TProfileManager(&context);
  context.profiles = profileManager;
}

void connectGameToQuest() { mainGame->events = &links; }

void setupQuest() {
  context.profilesFolder = dataFolder + "/Profiles";
  levelManager->setup();
  profileManager->loadProfiles();
}
