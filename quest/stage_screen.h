#pragma once
// The stage screen: one stage of the quest on a panel (its preview and title) with a grid of
// level buttons (played, open, locked; the current level marked). The first visit of a stage
// tells its story over the grid until the first "PLAY". Opened from the map it cross-fades in
// over the map; run by the flow after a won level it fades in from black.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "quest/records_text.h"
#include "quest/stage_grid.h"
#include "quest/stage_story.h"
#include "resources/img.h"

class TStage;
class TLevelData;
class TProfile;
class TLevelManager;
class TMapScreen;
class TQuestEvents;

// What the stage screen reaches beyond itself; start-up fills it.
struct TStageLinks {
  std::function<TProfile*()> profile;
  const TLevelManager* catalogue = nullptr;
  TMapScreen* map = nullptr;
  TQuestEvents* events = nullptr;  // told which level is to be played
};

class TStageScreen : public TEkran {
 public:
  std::shared_ptr<TStage> stage;
  gfx::ImagePtr back;
  std::array<TImgPtr, 3> levelImg;
  std::array<TImgPtr, 2> levelImgOver;
  std::array<TImgPtr, 2> levelImgAct;
  gfx::FontPtr storyFont, recordsFont;
  TRecordsText recordsText;
  std::shared_ptr<TLevelData> overLevel;
  int actStageId = 0;
  TStoryPartPtr actStory;
  gfx::FontPtr titleFont;
  gfx::FontPtr numberFont;
  std::string stageTitle;
  int maxA = 0;
  int stepW = 0, stepH = 0;
  int startX = 0, startY = 0;
  float drawS = 1;
  float storyA = 0;
  float dStoryA = 0;
  int noPrepare = 0;

  std::vector<TStoryPartPtr> storyParts;
  TStageLinks links;

  void setup() override;
  void draw() override;
  void update() override;
  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _drawLevels();
  void _drawLevelNumber(int number, float x, float y);
  virtual void _drawStory();
  void _drawLevelRecords();  // the records of the played level under the mouse
  virtual void _updateLevels();
  virtual void _updateStoryAlpha();
  virtual void _prepareSelf();
  virtual void _prepareLevels();
  virtual void _prepareStory();
  virtual void prepare(std::shared_ptr<TStage> which);
  virtual std::string mainloop(std::shared_ptr<TStage> which);
  virtual void CheatNext();
  virtual void pickLevel(const std::shared_ptr<TLevelData>& level);
  virtual void goMap();
  virtual void goPlay();
  virtual void MarkStoryRead();
  virtual int FindFirstUnplayedLevel() const;

  // The open levels take the focus beside "PLAY" and "MAP"; the arrows move it toward their
  // side, Enter plays the focused level.
  FocusSpots focusSpots() const override;
  void focusArrow(int dx, int dy) override;
  bool pressSpot(const std::string& name) override;

  // The grid centre of the level at position p.
  int levelX(int p) const { return startX + stepW * (p % (maxA + 1)); }
  int levelY(int p) const { return startY + stepH * (p / (maxA + 1)); }

 private:
  TProfile* profile() const;
  // The picture of the level's button, or null for a locked level.
  const TImgPtr& buttonImg(const TLevelData& level) const;
  // Where the p-th level's button stands; nothing for a level without a button.
  std::optional<TDim> levelBox(int p, const TLevelData& level) const;
  std::shared_ptr<TLevelData> focusedLevel() const;
};

extern TStageScreen* stageScreen;
