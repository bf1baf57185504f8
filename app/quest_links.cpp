#include "app/quest_links.h"

#include "app/quest_screens.h"
#include "core/globals.h"
#include "core/quit.h"
#include "core/screens.h"
#include "platform/system.h"
#include "puzzle/main_game.h"
#include "puzzle/play_profile.h"
#include "quest/level_manager.h"
#include "quest/level_summary.h"
#include "quest/lose_screen.h"
#include "quest/pop_up.h"
#include "quest/profile_manager.h"
#include "quest/profile_name.h"
#include "quest/stage_screen.h"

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
  // The stage screen shows its stage again as it was, without fading in anew.
  void stageContinues() override { stageScreen->noPrepare = 1; }
};

// The profile manager's delete question is the usual pop-up.
class TPopUpQuestion : public TYesNoQuestion {
 public:
  int ask(const std::string& question, TEkran* owner) override { return askPopUp(question, owner); }
};

TQuestLinks links;
TPopUpQuestion popUpQuestion;
TQuestContext context;

}  // namespace

void createQuest() {
  levelManager = new TLevelManager();
  context.catalogue = levelManager;
  context.events = &links;
  profileManager = new TProfileManager(&context);
  context.profiles = profileManager;
  profileName = new TProfileName();
  profileName->manager = profileManager;
  profileManager->nameEntry = profileName;
  profileManager->question = &popUpQuestion;
  screens::registerScreen("profileManager", profileManager);
  screens::registerScreen("profileName", profileName);
  linkQuestMapScreens(levelManager, &links);
  onQuitSave([] { profileManager->saveProfiles(); });
}

void connectGameToQuest() {
  mainGame->events = &links;
  servePlayProfiles([]() -> TPlayProfile* { return currentProfile(); });
}

void useTutorialTips(TTutorialTips* tips) { context.tips = tips; }

void loadQuest() {
  context.profilesFolder = dataFolder + "/Profiles";
  levelManager->setup();
  profileManager->loadProfiles();
  // Told once, at start-up: what was damaged, restored or left out, and where it is kept.
  std::string problems;
  for (const std::string& problem : profileManager->loadProblems) problems += (problems.empty() ? "" : "\n") + problem;
  if (!problems.empty()) sys::messageBox(problems);
}
