#include "app/loading_steps.h"

#include "app/quest_links.h"
#include "app/tutorial_link.h"

#include "audio/global_snd.h"
#include "core/options.h"
#include "platform/gfx.h"
#include "effects/flying_rock.h"
#include "effects/particle.h"
#include "menus/credits_screen.h"
#include "menus/editor_screen.h"
#include "menus/loading_screen.h"
#include "menus/settings_screen.h"
#include "menus/main_menu.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/main_game.h"
#include "quest/level_summary.h"
#include "quest/lose_screen.h"
#include "quest/map_screen.h"
#include "quest/pick_tryb.h"
#include "quest/pop_up.h"
#include "quest/profile_manager.h"
#include "quest/profile_name.h"
#include "quest/quest_continue.h"
#include "quest/stage_screen.h"
#include "resources/mouse.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"

namespace {
// A step whose screen has not been made yet: it still counts on the bar.
void nothingYet() {}

template <class Screen>
TLoadingScreen::Step setUp(Screen*& screen) {
  return [&screen] {
    if (screen) screen->setup();
  };
}
}  // namespace

void planLoadingSteps(TLoadingScreen& screen, LoadingFor purpose) {
  const auto questScreen = [purpose](auto*& made) -> TLoadingScreen::Step {
    if (purpose == LoadingFor::LevelAlone) return nothingYet;
    return setUp(made);
  };
  // The game screen's own set-up reads the tile pictures and the colour table as well, so
  // their two steps below have nothing left to do.
  screen.steps[0] = {setUp(mainGame)};
  screen.steps[1] = {nothingYet,       // the Fill-tile pictures
                     [] {              // the tips, the level catalogue and the players
                       readTutorialTips();
                       loadQuest();
                     },
                     questScreen(pickTryb),
                     questScreen(outro),
                     questScreen(intro),
                     questScreen(questContinue),
                     loadHintImage};
  screen.steps[2] = {loadCursorImage,  // with the colour table
                     questScreen(mapScreen), questScreen(stageScreen), loadRockImages};
  // The menu's pictures are decoded beside the rest of the loading and the fade, instead of
  // in the menu's first frame.
  const TLoadingScreen::Step menuSetUp = questScreen(mainMenu);
  const auto menuAndItsPictures = [menuSetUp] {
    menuSetUp();
    if (mainMenu) gfx::decodeAhead(mainMenu->pictures());
  };
  screen.steps[3] = {purpose == LoadingFor::Quest ? menuAndItsPictures : menuSetUp,
                     setUp(profileName),
                     setUp(popUp),
                     loadParticles,
                     [] {
                       if (globalSnd) globalSnd->setup();
                     },
                     [] { options.loadLastMusic(); }};
  screen.steps[4] = {setUp(levelSummary),
                     setUp(profileManager),
                     setUp(settingsScreen),
                     setUp(loseScreen),
                     setUp(editorScreen),
                     questScreen(credits),
                     setupTutorial};
}

void runLoadingStepsUnseen(const TLoadingScreen& screen) {
  for (const auto& part : screen.steps)
    for (const auto& step : part)
      if (step) step();
}
