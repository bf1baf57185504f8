/*
 * The global catalogue pointer lives here, with the reading of one mode's stage list from a stage
 * file and lookups by id within the list that tryb picks. Each lookup scans in order and takes the
 * first match. An unknown tryb or id gives null, or 0 levels.
 */
#include "quest/level_manager.h"

#include "core/globals.h"
#include "puzzle/level.h"
#include "resources/rcm_file.h"
#include "resources/txt_file.h"
#include "quest/saved_number.h"

TLevelManager* levelManager = nullptr;

std::vector<TStagePtr> readStageList(const TRCMFile& file, const TTxtFile& story) {
  std::vector<TStagePtr> stages;
  // Numbering runs across the whole file: if stage 1 has 3 levels, stage 2's first level gets
  // numer 4.
  int numer = 1;
  const int count = savedCount(file.getFloat("stages::i"), kMaxCatalogueStages);
  for (int k = 1; k <= count; ++k) {
    const std::string key = "stages::stage" + std::to_string(k);
    auto stage = std::make_shared<TStage>();
    stage->id = truncToInt(file.getFloat(key + "::id"));
    // The position key holds two values, read by index: 0 is x and 1 is y.
    stage->x = truncToInt(file.getFloat(key + "::position", 0));
    stage->y = truncToInt(file.getFloat(key + "::position", 1));
    stage->titleAddY = truncToInt(file.getFloat(key + "::titleAddY"));
    stage->imgPath = file.getString(key + "::img");
    stage->overImgPath = file.getString(key + "::overImg");
    stage->previewPath = file.getString(key + "::preview");
    const long long titleLine = 2LL * stage->id - 1;
    stage->title = getLine(story, titleLine >= 1 && titleLine <= story.lines() ? static_cast<int>(titleLine) : 0);
    const int levels = savedCount(file.getFloat(key + "::levels"), kMaxCatalogueLevels);
    for (int j = 1; j <= levels; ++j) {
      auto level = std::make_shared<TLevelData>();
      level->url = file.getString(key + "::level" + std::to_string(j));
      // A level's id is its place in the stage, so level ids restart at 1 in each stage.
      level->id = j;
      level->numer = numer++;
      stage->levels.push_back(level);
    }
    stages.push_back(stage);
  }
  return stages;
}

const std::vector<TStagePtr>* TLevelManager::stagesOf(int tryb) const {
  if (tryb == TRYB_FILL) return &stagesNormal;
  if (tryb == TRYB_PICROSS) return &stagesArizona;
  return nullptr;
}

TStagePtr TLevelManager::getStageById(int id, int tryb) const {
  if (const auto* stages = stagesOf(tryb))
    for (const TStagePtr& stage : *stages)
      if (stage->id == id) return stage;
  return nullptr;
}

int TLevelManager::CountLevelsForStage(int stageId, int tryb) const {
  TStagePtr stage = getStageById(stageId, tryb);
  return stage ? static_cast<int>(stage->levels.size()) : 0;
}

std::shared_ptr<TLevel> TLevelManager::LoadLevelByStageAndLevelId(int levelId, int stageId, int tryb) const {
  const auto* stages = stagesOf(tryb);
  if (!stages) return nullptr;
  for (const TStagePtr& stage : *stages) {
    if (stage->id != stageId) continue;
    for (const TLevelDataPtr& level : stage->levels)
      if (level->id == levelId) return LoadLevel(dataPrefix + level->url);
  }
  return nullptr;
}
