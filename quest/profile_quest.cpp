// The quest steps: starting a quest, loading the current level and advancing after a win.
#include "core/globals.h"
#include "puzzle/level.h"
#include "quest/level_manager.h"
#include "quest/profile.h"

// The path depends on the mode. For example, picross level 3 gives
// "data/levelSA/level-tutorial-3.lvl" and the other mode gives "data/levels/l-tutorial3.lvl".
// Callers put dataPrefix in front.
std::string tutorialLevelPath(int tryb, int levelId) {
  if (tryb == TRYB_PICROSS) return "data/levelSA/level-tutorial-" + std::to_string(levelId) + ".lvl";
  return "data/levels/l-tutorial" + std::to_string(levelId) + ".lvl";
}

// Rewinds the chosen mode to the first tutorial level (stage 0, level 1), clears that mode's end
// flag and its stage records, reloads the tutorial lessons and loads the level.
std::string TProfile::startNew(int newTryb) {
  tryb = newTryb;
  *actLevelId() = 1;
  *actStageId() = 0;
  (newTryb == TRYB_PICROSS ? trybPicrossEnd : trybFillEnd) = 0;
  *actStages() = {};
  // The lessons are cleared first, so a quest started without tips carries none over from the
  // previous one.
  lekcjeTutoriala.clear();
  if (context_ && context_->tips) {
    lekcjeTutoriala = context_->tips->levelTips();
    context_->tips->clearActTip();
  }
  QUEST_LoadActLevel();
  if (context_ && context_->events) context_->events->levelToPlay(*actLevel());
  return "INTRO";
}

std::string TProfile::QUEST_StartNewPicross() { return startNew(TRYB_PICROSS); }
std::string TProfile::QUEST_StartNewFill() { return startNew(TRYB_FILL); }

void TProfile::QUEST_PrepareTutorialForActLevel() {
  if (!context_ || !context_->tips || !actLevelId()) return;
  for (const TTipPtr& tip : context_->tips->levelTips())
    if (tip->numerLevelu == *actLevelId() && !HaveTip(tip->id)) lekcjeTutoriala.push_back(tip);
}

void TProfile::loadTutorialLevel(int levelId, std::shared_ptr<TLevel>& into) {
  into = LoadLevel(dataPrefix + tutorialLevelPath(tryb, levelId));
  // Like every level, a lesson starts with the hand: its tips say which button to use.
  tool = 0;
}

// Stage 0 is the tutorial, whose levels come from files and not from the catalogue.
std::shared_ptr<TLevel> TProfile::levelOfPosition(int modeTryb, int stageId, int levelId) const {
  if (stageId == 0) return LoadLevel(dataPrefix + tutorialLevelPath(modeTryb, levelId));
  const TLevelManager* catalogue = context_ ? context_->catalogue : nullptr;
  return catalogue ? catalogue->LoadLevelByStageAndLevelId(levelId, stageId, modeTryb) : nullptr;
}

int TProfile::QUEST_LoadActLevel() {
  // Only the current mode's level slot is replaced; the other mode's level stays as it was.
  if (tryb == TRYB_PICROSS) levelPicross = levelOfPosition(TRYB_PICROSS, actStageId_Picross, actLevelId_Picross);
  else levelFill = levelOfPosition(TRYB_FILL, actStageId_Fill, actLevelId_Fill);
  tool = 0;
  // Returns 1 when a level was loaded for the current mode.
  return (tryb == TRYB_PICROSS ? levelPicross : levelFill) ? 1 : 0;
}

std::string TProfile::QUEST_RestartLevel() {
  QUEST_LoadActLevel();
  tool = 0;
  const std::shared_ptr<TLevel>* level = actLevel();
  // A position the catalogue no longer has gives no level to play: the map is the way on.
  if (!level || !playableLevel(*level, tryb)) return "MAP-SCREEN";
  if (context_ && context_->events) context_->events->levelToPlay(*level);
  return "MAIN-GAME";
}

bool TProfile::QUEST_NextIsEnding() const {
  const int* levelId = actLevelId();
  const int* stageId = actStageId();
  const TLevelManager* catalogue = context_ ? context_->catalogue : nullptr;
  // The tutorial (stage 0) is never the ending, and neither is a stage the catalogue does not
  // know.
  if (!levelId || *stageId == 0 || !catalogue || !catalogue->getStageById(*stageId, tryb)) return false;
  // For example, with 5 stages of 10 levels each, this is true only at level 10 of stage 5.
  return *levelId >= catalogue->CountLevelsForStage(*stageId, tryb) &&
         *stageId >= static_cast<int>(catalogue->stagesOf(tryb)->size());
}

int TProfile::QUEST_TutorialLevel() const {
  const int* stageId = actStageId();
  // 0 means outside the tutorial, since tutorial levels are numbered from 1.
  return stageId && *stageId == 0 ? *actLevelId() : 0;
}

std::string TProfile::QUEST_NextLevel() {
  int* levelId = actLevelId();
  int* stageId = actStageId();
  if (!levelId) return "";
  if (*stageId == 0) {
    // After the last tutorial level the quest moves to stage 1, level 1, which is reached through
    // the map.
    if (*levelId >= tutorialLevels(tryb)) {
      *stageId = 1;
      *levelId = 1;
      return "MAP-SCREEN";
    }
    ++*levelId;
    loadTutorialLevel(*levelId, *actLevel());
    if (context_ && context_->events) context_->events->levelToPlay(*actLevel());
    return "MAIN-GAME";
  }
  const TLevelManager* catalogue = context_ ? context_->catalogue : nullptr;
  if (!catalogue || !catalogue->getStageById(*stageId, tryb)) return "MAP-SCREEN";
  const int levels = catalogue->CountLevelsForStage(*stageId, tryb);
  // Inside a stage the next level is unlocked and played from the stage screen.
  if (*levelId < levels) {
    ++*levelId;
    QUEST_GetLevelData(*stageId, *levelId)->unlocked = 1;
    if (context_->events) context_->events->stageContinues();
    return "STAGE-SCREEN";
  }
  // The stage is finished: it is marked played and the quest moves on to the next stage.
  QUEST_GetStageData(*stageId)->played = 1;
  ++*stageId;
  // Past the last stage, the mode is marked ended and its position is rewound to stage 1, level 1.
  // The level is dropped and the outro plays.
  if (*stageId > static_cast<int>(catalogue->stagesOf(tryb)->size())) {
    (tryb == TRYB_PICROSS ? trybPicrossEnd : trybFillEnd) = 1;
    *stageId = 1;
    *levelId = 1;
    SetActScreen("MAP-SCREEN");
    actLevel()->reset();
    return "OUTRO";
  }
  // Moving into the next stage unlocks both the stage and its first level.
  QUEST_GetStageData(*stageId)->unlocked = 1;
  *levelId = 1;
  QUEST_GetLevelData(*stageId, 1)->unlocked = 1;
  return "MAP-SCREEN";
}
