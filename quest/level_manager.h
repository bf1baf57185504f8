#pragma once
// The quest's fixed description: for each mode its stages in map order, each with its map
// marker, title, preview picture and levels. Read once while loading and never written; the
// player's progress lives in the profile, which asks here for stages and levels by id.

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "resources/img.h"

class TLevel;
class TRCMFile;
class TTxtFile;

constexpr int TRYB_FILL = 0;
constexpr int TRYB_PICROSS = 1;

class TLevelData {
 public:
  int id = 0;        // position within its stage, from 1
  std::string url;   // level file path as the stage file writes it
  int unlocked = 0;  // copies of the profile's answers, refreshed by the stage screen
  int played = 0;
  int numer = 0;     // running number within the whole mode, from 1
  gfx::ImagePtr thumbnail;  // the solved picture, made by the stage screen once played
};
using TLevelDataPtr = std::shared_ptr<TLevelData>;

class TStage {
 public:
  int id = 0;
  std::vector<TLevelDataPtr> levels;
  int x = 0, y = 0;  // centre of the map marker
  TImgPtr img;
  TImgPtr overImg;
  std::string title;
  int titleAddY = 0;
  gfx::ImagePtr preview;
  int finished = 0;  // every level played: the map shows its seal
  TImgPtr finishedSeal;
  // Display state of the map screen's unlock animation.
  int unlocked = 0;
  float unlockPer = 0;
  float dUnlockPer = 0;
  int timex = 0;
  float rot = 0;
  float rotPart = 51;
  int soundWas = 0;

  // Picture paths as the stage file names them.
  std::string imgPath, overImgPath, previewPath;
};
using TStagePtr = std::shared_ptr<TStage>;

class TLevelManager {
 public:
  std::vector<TStagePtr> stagesNormal;   // Fill
  std::vector<TStagePtr> stagesArizona;  // Picross

  virtual ~TLevelManager() = default;

  void setup();
  void _setupNormalStages(const TTxtFile& story);
  void _setupArizonaStages(const TTxtFile& story);

  TStagePtr getStageById(int id, int tryb) const;
  int CountLevelsForStage(int stageId, int tryb) const;
  // Level first, then stage.
  std::shared_ptr<TLevel> LoadLevelByStageAndLevelId(int levelId, int stageId, int tryb) const;

  // The mode's stage list; null for a tryb that is neither 0 nor 1.
  const std::vector<TStagePtr>* stagesOf(int tryb) const;
};

extern TLevelManager* levelManager;

// One mode's stages from a stage file, titles from the story text; no pictures are loaded.
std::vector<TStagePtr> readStageList(const TRCMFile& file, const TTxtFile& story);
// Loads a stage's marker images (handles at their centres) and its preview.
void loadStagePictures(TStage& stage);
