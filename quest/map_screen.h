#pragma once
// The quest map: the painted land of the current mode's quest with a ship sailing past, the
// stages the player has opened (a flag, a marker and a title each), and a living environment of
// lava sparks, volcano smoke, snow, clouds, fog and glints on the water. A click on a marker
// opens the stage screen over the map; "PLAY" opens the first unfinished stage, "MENU" goes back
// to the main menu.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "gui/values.h"
#include "platform/gfx.h"
#include "quest/stage_marker.h"
#include "resources/img.h"

class TStage;
class TProfile;
class TLevelManager;

// What the map reaches beyond itself; start-up fills it.
struct TMapLinks {
  std::function<TProfile*()> profile;  // the current player's profile
  const TLevelManager* catalogue = nullptr;
  // Runs the stage screen for a stage, nested in the map's frame; returns where the flow goes.
  std::function<std::string(const std::shared_ptr<TStage>&)> runStage;
  std::function<void(const std::string&)> playSound;
  std::function<void(const std::string&)> playMusic;
};

class TMapScreen : public TEkran {
 public:
  TImgPtr back;
  TImgPtr kompas;
  TImgPtr ship;
  std::array<TImgPtr, 2> flaga;
  std::shared_ptr<TStage> overStage;
  std::vector<std::shared_ptr<TStage>> stages;
  TImgPtr frameLeft, frameRight, frameUp;
  gfx::FontPtr font;
  std::array<TDim, 34> fogDim{};
  std::array<TDim, 34> lavaDim{};
  std::vector<int> pox, poy;
  float shipPer = 0;
  int vulcanoTime = 0, snowTime = 0, cloudTime = 0, fogTime = 0, waterTime = 0, lavATime = 0;
  int noPrepare = 0;

  TMapLinks links;

  TMapScreen();

  void setup() override;
  void draw() override;
  void update() override;
  virtual void _drawBack();
  virtual void _drawFlag(TStage& stage);
  virtual void _drawStages();
  virtual void _drawFrames();
  virtual void _drawTitles();
  virtual void _updateStages();
  virtual void _updateEnviroment();
  virtual void _prepareSelf();
  virtual void _prepareStages();
  virtual void prepare();
  virtual std::string mainloop();
  virtual void goToStage(const std::shared_ptr<TStage>& stage);
  virtual void goPlay();
  virtual void goMenu();

  // The open stages take the focus beside "PLAY" and "MENU"; the arrows move it toward their
  // side, Enter opens the focused stage.
  FocusSpots focusSpots() const override;
  void focusArrow(int dx, int dy) override;
  bool pressSpot(const std::string& name) override;

  // The current mode's stages of the catalogue, shown or not.
  const std::vector<std::shared_ptr<TStage>>& catalogueStages() const;
  TStageMarkerWorld markerWorld() const;

 private:
  void fillPositionTables();
  TProfile* profile() const;
  std::shared_ptr<TStage> focusedStage() const;
};

extern TMapScreen* mapScreen;
