/*
 * Runs the quest map screen. setup loads the pictures, font and GUI. prepare sets the fade, builds
 * the shown stages from the catalogue filtered by the profile's unlocks, and saves. mainloop runs
 * frames and handles PLAY and MENU while the screen is fully shown, until a fade-out completes,
 * then returns wynik. Each update moves the markers through markerWorld, picks the lit stage and
 * emits the environment. Drawing layers the back and ship, the flags and markers, the GUI,
 * particles, titles, the frame and the fade.
 */
#include "quest/map_screen.h"

#include <cmath>
#include <cstdio>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "effects/particle.h"
#include "effects/particle_emitters.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "quest/level_manager.h"
#include "quest/profile.h"
#include "resources/font.h"
#include "resources/mouse.h"

TMapScreen* mapScreen = nullptr;

namespace {

TImgPtr loadPicture(const std::string& path) { return loadImg(dataPrefix + path, gfx::IMAGE_DEFAULT); }

// Lets catalogueStages return a reference when there is no profile or no catalogue.
const std::vector<std::shared_ptr<TStage>> kNoStages;

// Stage 3 is "STAGE3"; focusSpots, focusedStage and pressSpot must all build the same name.
std::string focusName(const TStage& stage) { return "STAGE" + std::to_string(stage.id); }

}  // namespace

// Fills the tables at construction so the environment has its points even before setup.
TMapScreen::TMapScreen() { fillPositionTables(); }

void TMapScreen::setup() {
  backButton = "MENU";
  defaultButton = "PLAY";
  back = loadPicture("gfx/gui/map/back.jpg");
  kompas = loadPicture("gfx/gui/map/compass.png");
  ship = loadPicture("gfx/gui/map/ship.png");
  if (ship) midHandleImg(*ship);
  for (int i = 0; i < 2; ++i) {
    flaga[static_cast<std::size_t>(i)] = loadPicture("gfx/gui/map/flaga" + std::to_string(i) + ".png");
    // Both flags share one handle, so the lit flag is drawn exactly over the plain one.
    if (flaga[static_cast<std::size_t>(i)]) setImgHandle(*flaga[static_cast<std::size_t>(i)], 6, 103);
  }
  frameLeft = loadPicture("gfx/gui/map/frameLeft.png");
  frameRight = loadPicture("gfx/gui/map/frameRight.png");
  frameUp = loadPicture("gfx/gui/map/frameUp.png");
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 20);
  gui = std::make_shared<TGui>();
  gui->LoadMe(dataPrefix + "gfx/gui/map/" + language + "/mapScreen.gui");
  fillPositionTables();
}

TProfile* TMapScreen::profile() const { return links.profile ? links.profile() : nullptr; }

const std::vector<std::shared_ptr<TStage>>& TMapScreen::catalogueStages() const {
  const TProfile* p = profile();
  if (!p || !links.catalogue) return kNoStages;
  const auto* list = links.catalogue->stagesOf(p->tryb);
  return list ? *list : kNoStages;
}

TStageMarkerWorld TMapScreen::markerWorld() const {
  TStageMarkerWorld world;
  world.now = [] { return sys::millisecs(); };
  world.delta = [] { return delta; };
  world.playSound = links.playSound;
  world.emitSpark = [](float x, float y, int angle, float reach) { emitUnlockSpark(x, y, angle, reach); };
  // Replaying an unlock with U works only when cheats are on.
  world.replayUnlockKey = [] { return cheatsEnabled && input::keyHit('U') > 0; };
  return world;
}

// ---------------------------------------------------------------- preparing

void TMapScreen::_prepareSelf() {
  // noPrepare skips the fade-in once and is used up here. Otherwise the screen starts black (fade
  // 1) and clears toward 0.
  if (noPrepare == 1) {
    noPrepare = 0;
    alpha = 1;
    dAlpha = 1;
  } else {
    fade = 1;
    dFade = 0;
    alpha = 1;
    dAlpha = 1;
  }
  if (TProfile* p = profile()) p->SetActScreen("MAP-SCREEN");
}

void TMapScreen::_prepareStages() {
  stages.clear();
  TProfile* p = profile();
  if (!p) return;
  for (const auto& stage : catalogueStages()) {
    // Only unlocked stages are shown.
    if (!p->QUEST_StageUnlocked(stage->id)) continue;
    // An unlock not yet shown starts at unlockPer 0 and rises toward 1, so its flag fades in; one
    // already shown appears at once.
    if (p->QUEST_StageUnlockShowed(stage->id)) {
      stage->unlockPer = 1;
      stage->dUnlockPer = 1;
    } else {
      stage->unlockPer = 0;
      stage->dUnlockPer = 1;
    }
    // A stage object already unlocked in this run stays fully shown whatever the profile says.
    if (stage->unlocked == 1) stage->unlockPer = 1;
    stage->unlocked = 1;
    // Recorded as shown, and saved by prepare, so the next visit does not animate it again.
    p->QUEST_UnlockShowDone(stage->id);
    stage->finished = p->QUEST_StageFinished(stage->id) != 0;
    stages.push_back(stage);
  }
}

void TMapScreen::prepare() {
  _prepareSelf();
  _prepareStages();
  if (TProfile* p = profile()) p->Save();
  if (links.playMusic) links.playMusic("title");
  _prepareDelta();
}

// ---------------------------------------------------------------- the loop

std::string TMapScreen::mainloop() {
  prepare();
  screens::Visit visit("mapScreen", this);
  for (;;) {
    runFrame();
    // Buttons act only when the screen is fully shown (fade 0).
    if (fade == 0 && gui) {
      if (gui->clickedItem("PLAY")) goPlay();
      if (gui->clickedItem("MENU")) goMenu();
    }
    // The loop ends once a fade-out has reached black.
    if (dFade == 1 && fade == 1) break;
  }
  std::puts("EXITING MAP SCREEN");
  // Particles are cleared so they do not carry into the next screen.
  clearParticles();
  return wynik;
}

void TMapScreen::update() {
  updateCommon();
  _updateFade();
  _updateStages();
  _updateEnviroment();
  _updateGui();
}

void TMapScreen::draw() {
  _drawBack();
  _drawStages();
  _drawGUI();
  updateAndDrawParticles();
  _drawTitles();
  _drawFrames();
  _drawFade();
}

// ---------------------------------------------------------------- stages and actions

void TMapScreen::_updateStages() {
  overStage = nullptr;
  const TProfile* p = profile();
  const TStageMarkerWorld world = markerWorld();
  // Every catalogue stage's marker is updated, but only an unlocked one can become overStage.
  for (const auto& stage : catalogueStages())
    if (updateStage(*stage, world) == 1 && p && p->QUEST_StageUnlocked(stage->id)) overStage = stage;
  if (mouse.leftPressed && overStage) goToStage(overStage);
  // While the keys or the pad are in use, the focused stage is the one lit.
  if (input::lastDevice() != input::Device::MOUSE) overStage = focusedStage();
}

FocusSpots TMapScreen::focusSpots() const {
  FocusSpots spots;
  for (const auto& stage : stages) {
    if (!stage->img) continue;
    const float w = imgWidth(*stage->img), h = imgHeight(*stage->img);
    TDim box;
    box.x = static_cast<float>(stage->x) - w / 2;
    box.y = static_cast<float>(stage->y) - h / 2;
    box.w = w;
    box.h = h;
    spots.push_back({focusName(*stage), box});
  }
  return spots;
}

void TMapScreen::focusArrow(int dx, int dy) { focus.moveToward(*gui, dx, dy, focusSpots()); }

std::shared_ptr<TStage> TMapScreen::focusedStage() const {
  for (const auto& stage : stages)
    if (focus.on(focusName(*stage))) return stage;
  return nullptr;
}

bool TMapScreen::pressSpot(const std::string& name) {
  for (const auto& stage : stages)
    if (focusName(*stage) == name) {
      goToStage(stage);
      return true;
    }
  return false;
}

void TMapScreen::goToStage(const std::shared_ptr<TStage>& stage) {
  // Without a runStage link the result is "MAP-SCREEN" and the map stays.
  const std::string result = links.runStage ? links.runStage(stage) : "MAP-SCREEN";
  if (result == "MAIN-GAME") {
    wynik = "MAIN-GAME";
    // With fade set straight to 1 the loop's exit test holds at once, so there is no fade-out into
    // the game.
    fade = 1;
    dFade = 1;
  }
  // The map went on running behind the stage screen, so its skipped fade-in has been used up:
  // a later visit (after "MENU", say) fades in again.
  noPrepare = 0;
}

void TMapScreen::goPlay() {
  const TProfile* p = profile();
  if (!p) return;
  for (const auto& stage : stages) {
    // Picks the first shown stage that is unlocked and unfinished; if there is none, PLAY does
    // nothing.
    if (stage->unlocked == 1 && p->QUEST_StageFinished(stage->id) == 0) {
      goToStage(stage);
      return;
    }
  }
}

void TMapScreen::goMenu() {
  if (TProfile* p = profile()) {
    p->SetActScreen("MAP-SCREEN");
    p->Save();
  }
  wynik = "MAIN-MENU";
  // Starts a fade-out; mainloop ends when fade reaches 1.
  dFade = 1;
}

// ---------------------------------------------------------------- drawing

void TMapScreen::_drawBack() {
  plainDrawingState();
  if (back) drawImg(*back, 0, 0);
  const float p0x = 991, p0y = 338, p2x = 816, p2y = 308;
  // The control point is the midpoint, so the curve is the straight line p0 + t(p2 - p0).
  const float p1x = (p0x + p2x) / 2, p1y = (p0y + p2y) / 2;
  // The sine eases the ship so it slows as it nears (816, 308).
  const float t = std::sin(static_cast<float>(M_PI) / 2 * shipPer);
  shipPer += 0.001f * delta;
  if (shipPer > 1) shipPer = 1;
  if (shipPer >= 0) {
    const float x = p0x + 2 * t * (p1x - p0x) + t * t * (p0x - 2 * p1x + p2x);
    const float y = p0y + 2 * t * (p1y - p0y) + t * t * (p0y - 2 * p1y + p2y);
    float a = 1;
    // The ship fades in over shipPer 0 to 0.1 and fades out near the end: at 0.9 a is 1 - 0.2/0.3
    // ≈ 0.33, and at 1 it is 0.
    if (shipPer > 0.8f) a = 1 - (shipPer - 0.7f) / 0.3f;
    else if (shipPer < 0.1f) a = shipPer / 0.1f;
    gfx::setAlpha(a);
    if (ship) drawImg(*ship, x, y);
    gfx::setAlpha(1);
  }
  // A negative value hides the ship: 0.2 / 0.001 gives a pause of 200 units of delta before the
  // next crossing.
  if (shipPer == 1) shipPer = -0.2f;
}

void TMapScreen::_drawFlag(TStage& stage) {
  gfx::setAlpha(stage.unlockPer);
  const TImgPtr& flag = flaga[overStage.get() == &stage ? 1 : 0];
  if (flag) drawImg(*flag, static_cast<float>(stage.x), static_cast<float>(stage.y));
  gfx::setAlpha(1);
}

void TMapScreen::_drawStages() {
  plainDrawingState();
  for (const auto& stage : stages) {
    _drawFlag(*stage);
    drawStage(*stage);
    if (stage == overStage) drawStageOver(*stage);
  }
}

void TMapScreen::_drawTitles() {
  plainDrawingState();
  gfx::setFont(font);
  // Three passes, so every box is drawn before any shadow and every shadow before any text; a
  // neighbour's box never covers a title's words.
  for (TitlePart part : {TitlePart::Box, TitlePart::Shadow, TitlePart::Text})
    for (const auto& stage : stages) drawStageTitlePart(*stage, part, stage == overStage ? 1 : 0);
  plainDrawingState();
}

void TMapScreen::_drawFrames() {
  plainDrawingState();
  if (frameLeft) drawImg(*frameLeft, 0, 0);
  // The top strip starts where the left strip ends; the right strip is aligned to x 1023.
  if (frameUp) drawImg(*frameUp, frameLeft ? imgWidth(*frameLeft) : 0, 0);
  if (frameRight) drawImg(*frameRight, 1023 - imgWidth(*frameRight), 0);
  if (kompas) drawImg(*kompas, 30, 30);
}
