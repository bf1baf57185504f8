/*
 * Creates and registers the map and stage screens and fills their link structures with functions
 * for the current profile, sounds and music. The map runs a stage through the stage screen's loop.
 * The catalogue and events are attached later by linkQuestMapScreens.
 */
#include "app/quest_screens.h"

#include "audio/global_snd.h"
#include "core/screens.h"
#include "quest/level_manager.h"
#include "quest/map_screen.h"
#include "quest/profile_manager.h"
#include "quest/stage_screen.h"

namespace {

// Null when the manager or its profile is absent.
TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

}  // namespace

void createQuestMapScreens() {
  mapScreen = new TMapScreen();
  stageScreen = new TStageScreen();
  screens::registerScreen("mapScreen", mapScreen);
  screens::registerScreen("stageScreen", stageScreen);
  mapScreen->links.profile = currentProfile;
  mapScreen->links.playSound = [](const std::string& id) {
    if (globalSnd) globalSnd->playMySound(id);
  };
  mapScreen->links.playMusic = [](const std::string& id) {
    if (globalSnd) globalSnd->playMyMusic(id);
  };
  mapScreen->links.runStage = [](const std::shared_ptr<TStage>& stage) { return stageScreen->mainloop(stage); };
  stageScreen->links.profile = currentProfile;
  stageScreen->links.map = mapScreen;
}

// The catalogue and the quest's events exist once the profiles are wired; the screens look
// them up when they run.
void linkQuestMapScreens(const TLevelManager* catalogue, TQuestEvents* events) {
  mapScreen->links.catalogue = catalogue;
  stageScreen->links.catalogue = catalogue;
  stageScreen->links.events = events;
}
