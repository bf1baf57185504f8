// Reading the catalogue while the game loads: both stage files, with the stages' pictures.
#include "core/globals.h"
#include "quest/level_manager.h"
#include "resources/img.h"
#include "resources/rcm_file.h"
#include "resources/txt_file.h"

namespace {

// The stage file is read first, and then the pictures for each stage in list order.
std::vector<TStagePtr> setupStages(const std::string& path, const TTxtFile& story) {
  auto file = loadRCMFile(dataPrefix + path);
  std::vector<TStagePtr> stages = readStageList(*file, story);
  for (const TStagePtr& stage : stages) loadStagePictures(*stage);
  return stages;
}

}  // namespace

void loadStagePictures(TStage& stage) {
  stage.img = loadImg(dataPrefix + stage.imgPath, gfx::IMAGE_DEFAULT);
  stage.overImg = loadImg(dataPrefix + stage.overImgPath, gfx::IMAGE_DEFAULT);
  if (stage.overImg) midHandleImg(*stage.overImg);
  // A plain picture, never an atlas rectangle.
  stage.preview = loadImgFrom(dataPrefix + stage.previewPath, "", gfx::IMAGE_DEFAULT)->image;
  if (stage.img) midHandleImg(*stage.img);
  // Every stage asks for the same seal picture and mid-handles it for drawing at the marker.
  stage.finishedSeal = loadImg(dataPrefix + "gfx/stages/finished.png", gfx::IMAGE_DEFAULT);
  if (stage.finishedSeal) midHandleImg(*stage.finishedSeal);
}

void TLevelManager::setup() {
  // One story text serves both modes, so the titles of Fill and Picross stages come from the same
  // lines by stage id.
  auto story = loadTxt(dataPrefix + "txt/#LANG#/story.txt");
  _setupNormalStages(*story);
  _setupArizonaStages(*story);
}

void TLevelManager::_setupNormalStages(const TTxtFile& story) { stagesNormal = setupStages("data/stagesNormal.dat", story); }

void TLevelManager::_setupArizonaStages(const TTxtFile& story) { stagesArizona = setupStages("data/stagesA.dat", story); }

