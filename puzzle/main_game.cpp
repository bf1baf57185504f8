#include "puzzle/main_game.h"

#include "audio/global_snd.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/input_script.h"
#include "core/options.h"
#include "core/screens.h"
#include "puzzle/flying_add_hint.h"
#include "effects/flying_rock.h"
#include "puzzle/flying_tile.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/flying_hint.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/numbers.h"
#include "puzzle/play_profile.h"
#include "puzzle/play_rules.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/txt_file.h"
#include "resources/text_layout.h"
#include "resources/wrapped_text.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <functional>

TMainGame* mainGame = nullptr;

namespace {
TPlayProfile standInProfile;
std::function<TPlayProfile*()> servedProfile;
}  // namespace

TPlayProfile& playProfile() {
  TPlayProfile* served = servedProfile ? servedProfile() : nullptr;
  return served ? *served : standInProfile;
}
void servePlayProfile(TPlayProfile* profile) {
  servedProfile = profile ? std::function<TPlayProfile*()>([profile] { return profile; }) : nullptr;
}
void servePlayProfiles(std::function<TPlayProfile*()> current) { servedProfile = std::move(current); }

namespace {
float sinDeg(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }

// The "hard: needs trial" mark shows for five seconds, the last one fading.
constexpr float kHardMarkFrames = 300;

TImgPtr gameImg(const std::string& name) { return loadImg(dataPrefix + "gfx/gui/game/" + name, gfx::IMAGE_DEFAULT); }
}  // namespace

bool TMainGame::picross() const { return level && level->tryb == 1; }

// ---------------------------------------------------------------- setup

void TMainGame::setup() {
  backButton = "pause";
  startGoesBack = true;
  if (id.empty()) id = "mainGame";  // start-up names it when it registers it
  loadTileResources();
  loadColors();
  _setupGUI();
  _setupFrame();
  _setupGameGFX();
  _setupTexts();
}

void TMainGame::_setupGUI() { gui = loadGui(dataPrefix + "gfx/gui/game/" + language + "/mainGame.gui"); }

void TMainGame::_setupFrame() {
  static const char* const pieces[9] = {"okno_lg", "okno_g", "okno_pg", "okno_l", "okno_s",
                                        "okno_p",  "okno_ld", "okno_d", "okno_pd"};
  // The pieces lie outside the rectangle they frame; each one's handle is the point that
  // touches it: 0 = left or top edge of the piece, 1 = right or bottom edge.
  static const int outerHandle[9][2] = {{1, 1}, {0, 1}, {0, 1}, {1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}};
  auto placeHandle = [](const TImgPtr& img, const int (&side)[2]) {
    if (img) setImgHandle(*img, side[0] * static_cast<int>(imgWidth(*img)), side[1] * static_cast<int>(imgHeight(*img)));
  };
  for (int i = 0; i < 9; ++i) {
    aFrame[i] = gameImg(std::string("frame/") + pieces[i] + ".png");
    placeHandle(aFrame[i], outerHandle[i]);
  }
  static const char* const fillPieces[12] = {"frame_LU", "frame_U", "frame_RU", "frame_L",
                                             "frame_R", "frame_LD", "frame_D", "frame_RD",
                                             "frame_ornament_u", "frame_ornament_l", "frame_ornament_r",
                                             "frame_ornament_d"};
  static const int fillHandle[8][2] = {{1, 1}, {0, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}};
  for (int i = 0; i < 12; ++i) {
    levelFrame[i] = gameImg(std::string(fillPieces[i]) + ".png");
    if (i < 8) placeHandle(levelFrame[i], fillHandle[i]);
    else if (levelFrame[i]) midHandleImg(*levelFrame[i]);
  }
}

void TMainGame::_setupGameGFX() {
  panel = gameImg("panel.png");
  colorImg = gameImg(language + "/colors.png");
  frameImg = gameImg("tileFrame.png");
  if (frameImg) midHandleImg(*frameImg);
  tick = gameImg("tick.png");
  if (tick) midHandleImg(*tick);
  hintImg = gameImg(language + "/hints.png");
  mistakesImg = gameImg(language + "/mistakes.png");
  pomButton = {gameImg("button0.png"), gameImg("button1.png")};
  reka = {gameImg("reka-normal.png"), gameImg("reka-over.png")};
  hak = {gameImg("hak-normal.png"), gameImg("hak-over.png")};
  toolFrame = gameImg("frame.png");
  for (const TImgPtr& img : {reka[0], reka[1], hak[0], hak[1], toolFrame})
    if (img) midHandleImg(*img);
  checkedImg = gameImg("checked.png");
  if (checkedImg) setImgHandle(*checkedImg, 0, 2);
  THint::images = {gameImg("hint_0.png"), gameImg("hint_1.png")};
  for (auto& img : THint::images)
    if (img) midHandleImg(*img);

  const std::string font = dataPrefix + "gfx/fonts/font.ttf", font2 = dataPrefix + "gfx/fonts/font2.ttf";
  hintFont = loadFont(font, 48);
  mistakesFont = loadFont(font2, 26);
  hintFont2 = loadFont(font, 26);
  pauseFont = loadFont(font, 72);
  static const int labelSizes[5] = {38, 32, 28, 24, 18};
  static const int dragSizes[5] = {32, 28, 24, 18, 14};
  for (int i = 0; i < 5; ++i) {
    TNumber::clueFonts[i] = loadFont(font2, boardlook::kClueFontPx[i]);
    labelFonts[i] = loadFont(font, labelSizes[i]);
    TATile::dragFonts[i] = loadFont(font2, dragSizes[i]);
  }
}

void TMainGame::_setupTexts() {
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/mainGame.txt");
  txtHintInfo = getLine(*texts, 1);
  pauseText = getLine(*texts, 2);
  txtSpecHint = getLine(*texts, 3);
  txtShowBadTiles = getLine(*texts, 4);
  txtNeedsTrial = getLine(*texts, 5);
  // Measured once: the wrapped help text is centred on the bottom strip.
  int height = 0;
  if (hintFont2) {
    gfx::FontPtr previous = gfx::getFont();
    gfx::setFont(hintFont2);
    const float lineHeight = gfx::textHeight();
    height = layoutWrappedText(txtSpecHint, 0, 0, 700, "CENTER", lineHeight,
                               [](const std::string& s) { return gfx::textWidth(s); })
                 .height;
    gfx::setFont(previous);
  }
  startPomHintY = 718 - height / 2;
}

// ---------------------------------------------------------------- entering

void TMainGame::setLevel(std::shared_ptr<TLevel> newLevel) {
  level = std::move(newLevel);
  if (level) {
    level->loadMyBackground();
    level->events = playEvents;
  }
}

void TMainGame::_prepareSelf() {
  _exit = 0;
  TTile::baseAlpha = TTile::dBaseAlpha = 1;
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = "";
  lastPickedHint = nullptr;
  // Flying hints of a level left early would land on tiles that are gone.
  flyingHints.clear();
  if (!picross()) {
    pickedColor = nullptr;  // a colour of the previous level is not in this palette
    pickColor(2);
  }
  lastColor = xColor = pickedColor;
  // "show" points at a Fill number; a Picross level has nothing for it to show.
  if (gui)
    if (TGuiObjectPtr show = gui->GetObject("show")) show->setState(picross() ? 0 : 1, picross() ? 0 : 1);
  playProfile().SetActScreen("MAIN-GAME");
  lastShowTile = nullptr;
  _prepareUndo();
  oldTool = static_cast<float>(playProfile().tool);
  state = BEGIN;
  lost = false;
  overTiles.clear();
  holdedTile = nullptr;
  holdedType = 0;
  boardInput.reset();
  aOverTile = nullptr;
  overTile = nullptr;
  secondTime = sys::millisecs() + 1000;
}

void TMainGame::_prepareFrame() { frameA = dFrameA = 0; }

void TMainGame::prepare() {
  _prepareSelf();
  _prepareFrame();
  _prepareLevelNumbers();
  if (globalSnd && level) {
    globalSnd->playMusicByNumber(level->actMusicN);
    options.lastLoadedMusic = globalSnd->getActMusicN();
  }
  playProfile().levelStarted();
  badTiles.clear();
  picmaActionType = 0;
  // Tiles still falling from a lost level, and rocks and pick-ups still in flight, belong to
  // the level that was left: play must not wait for them, nor count them.
  flyingTiles.clear();
  flyingRocks.clear();
  flyingAddHints.clear();
  _prepareBegin();
  _prepareView();
  hardMarkFrames = markedHard ? kHardMarkFrames : 0;
  if (markedHard) trace::event("notice", {{"text", txtNeedsTrial}});
  _prepareDelta();
}

void TMainGame::_prepareBegin() {
  if (!picross()) _prepareBeginNormal();
  else _prepareBeginArizona();
}

void TMainGame::_prepareBeginArizona() { state = BEGIN; }

// ---------------------------------------------------------------- the loop

std::string TMainGame::mainloop() {
  if (!level) return "MAIN-MENU";
  prepare();
  screens::Visit visit(id, this);
  script::setTileLocator([this](int r, int c, float& x, float& y) { return tileCentre(r, c, x, y); });
  for (;;) {
    runFrame();
    CONTROL_KEYBOARD();
    CONTROL_GUI();
    if ((fade == 1 && dFade == 1) || _exit) break;
  }
  script::setTileLocator(nullptr);
  if (tutor) tutor->gameLoopEnded();
  // Mistakes and pick-ups still in flight belong to the level that has just ended.
  if (wynik == "NEXT-LEVEL" || wynik == "RESTART-LEVEL") {
    flyingRocks.clear();
    flyingAddHints.clear();
  }
  return wynik;
}

bool TMainGame::tileCentre(int row, int column, float& x, float& y) const {
  float w = 0, h = 0;
  return tileBox(row, column, x, y, w, h);
}

bool TMainGame::tileBox(int row, int column, float& x, float& y, float& w, float& h) const {
  if (!level || row < 0 || column < 0 || row >= level->rows || column >= level->cols) return false;
  if (picross()) {
    const TATile& t = *level->atiles[row][column];
    if (levelview::parked(t)) return false;
    x = static_cast<float>(t.x);
    y = static_cast<float>(t.y);
    w = crossWidth(t.size);
    h = crossHeight(t.size);
  } else {
    const TTile& t = *level->tile[row][column];
    x = t.x;
    y = t.y;
    w = fillBaseWidth(t.size) * level->scale;
    h = fillBaseHeight(t.size) * level->scale;
  }
  return true;
}

bool TMainGame::overSidePanel(float x) const { return panel && x >= 1024 - imgWidth(*panel); }

void TMainGame::update() {
  updateCommon();
  _updateView();
  _updateBoardInput();
  if (tutor) tutor->UpdateTutorial(*this);
  _updateState();
  _updateAlpha();
  updateFlyingTiles();
  updateFlyingRocks();
  updateFlyingHints();
  updateFlyingAddHints();
  _updateGui();
  _updateFrame();
  if (!picross()) _updatePomButton();
  _updateFade();
}

void TMainGame::_updateFrame() {
  frameA = stepToward(frameA, dFrameA, 0.02f * delta);
  hardMarkFrames = std::max(hardMarkFrames - delta, 0.0f);
}

void TMainGame::_updateState() {
  if (state != NORMAL) aOverTile = nullptr;
  switch (state) {
    case BEGIN: _update_BEGIN(); break;
    case NORMAL: _update_NORMAL(); break;
    case WIN_STATE: _update_WIN(); break;
    case WIN_ARIZONA: _update_WIN_Arizona(); break;
    case LOSE_STATE: _update_LOSE(); break;
    default: break;
  }
}

void TMainGame::_update_BEGIN() {
  // Play starts once the entrance animation's tiles have landed.
  if (!flyingTiles.empty()) return;
  state = NORMAL;
  dFrameA = 1;
}

void TMainGame::_update_NORMAL() {
  if (picross()) {
    _updateTilesOverArizona();
    if (state == NORMAL) _updateNumbers();
    if (state == NORMAL) _updateLoseArizona();
    _updateHintsOver();
    _updateTools();
  } else {
    _updateTilesOver();
    _updateColorsOver();
    _updateHintsOver();
    _updateGameTryb();
  }
  _updateTime();
}

void TMainGame::_updateTime() {
  const int now = sys::millisecs();
  if (now > secondTime) {
    if (level) level->time += 1;
    secondTime = now + 1000;
  }
}

// ---------------------------------------------------------------- winning

void TMainGame::WIN() {
  if (!level || !level->unplayable.empty()) return;  // nobody played it: no win
  if (globalSnd) {
    globalSnd->hideMusic();
    globalSnd->playMySound("win");
  }
  trace::event("win", {{"time", static_cast<long long>(level ? level->time : 0)}});
  WINNormal();
}

void TMainGame::WINNormal() {
  state = WIN_STATE;
  view.reset();  // the whole picture goes to the summary
  // The counter fades out with the panel: rocks still in flight count their mistakes now.
  flyingRocks.each([](TFlyingRock& rock) { rock.destroy(); });
  badTiles.clear();
  dButA = butA = 0;
  TTile::dBaseAlpha = 0;
  if (picross()) {
    for (auto& row : level->atiles)
      for (auto& t : row) {
        if (!t->td) t->dDrawAlpha = 0;
        t->lightUPa = t->dLightUpA = 0;
      }
  } else {
    for (auto& row : level->tile)
      for (auto& t : row)
        if (t->number || t->isZero || !t->xList.empty()) t->dAlpha = 0;
  }
  winTime = sys::millisecs() + 1000;
  const float w = level->COUNT_Standard_Width(), h = level->COUNT_Standard_Height();
  dLS = winScale(w, h);
  dlsx = level->x;
  dlsy = level->y;
  dlx = w - level->tileW;
  dly = h - level->tileH;
  level->stCX = level->centerX;
  level->stCY = level->centerY;
  // The won picture settles in the middle of the summary's frame, above its name plate.
  level->centW = 512 - level->centerX;
  level->centH = level->centerY - kWinPictureCentreY;  // the Fill centre moves up by centH
  if (picross()) {
    level->centH = kWinPictureCentreY - level->centerY;
    level->COUNT_Dif(dLS);
  }
  dLSS = level->scale;
  dAlpha = 0;
  wP = 0;
}

void TMainGame::_update_WIN() {
  overTiles.clear();
  overTile = nullptr;
  aOverTile = nullptr;
  wP = std::min(wP + 0.02f * delta, 1.0f);
  const float s = sinDeg(90 * wP);
  level->scale = dLSS + (dLS - dLSS) * s;
  level->x = dlsx + (dlx - dlsx) * s;
  level->y = dlsy + (dly - dlsy) * s;
  level->dEmptyA = 0;
  dFrameA = frameA = sinDeg((1 - wP) * 90);
  level->COUNT_Dims();
  if (picross()) {
    level->COUNT_Position2(wP);
    for (auto& row : level->atiles)
      for (auto& t : row) {
        t->Finish();
        t->drawAlpha = stepToward(t->drawAlpha, t->dDrawAlpha, 0.05f * delta);
      }
  } else {
    level->centerX = level->stCX + level->centW * s - (level->cols % 2 == 0 ? level->tileW * 0.5f : 0.0f);
    level->centerY = level->stCY - level->centH * s;
    level->COUNT_Position();
    for (auto& row : level->tile)
      for (auto& t : row) t->alpha = stepToward(t->alpha, t->dAlpha, 0.05f * delta);
  }
  level->updateAlpha();
  if (sys::millisecs() > winTime && wP == 1) {
    wynik = events ? events->levelWon() : "NEXT-LEVEL";
    state = FINISHED;
    _exit = 1;
  }
}

void TMainGame::WINArizona() {
  winTime = sys::millisecs() + 1000;
  state = WIN_ARIZONA;
}

void TMainGame::_update_WIN_Arizona() {
  if (sys::millisecs() > winTime) {
    wynik = events ? events->levelWon() : "NEXT-LEVEL";
    state = FINISHED;
    _exit = 1;
  }
}

void TMainGame::WIN_CHEAT() {
  if (picross()) {
    for (auto& row : level->atiles)
      for (auto& t : row) t->odkryte = 1;
  } else {
    for (auto& row : level->tile)
      for (auto& t : row)
        if (t->color) t->putColor = t->color;
  }
  WIN();
}

// ---------------------------------------------------------------- losing

void TMainGame::_updateLoseArizona() {
  if (level->mistakes > level->COUNT_MaxMistakes()) LOSE();
}

void TMainGame::LOSE() {
  state = LOSE_STATE;
  lost = true;
  winTime = sys::millisecs() + 3000;
  trace::event("lose");
  // The tiles fall off the screen one after another, shrinking and turning.
  flyingTiles.clear();
  int delayMs = 5;
  for (auto& row : level->atiles)
    for (auto& t : row) {
      const float x = static_cast<float>(t->x), y = static_cast<float>(t->y);
      const float bendY = sys::rnd(0, 1) == 0 ? y : y + 768;
      const float endRot = static_cast<float>(sys::rnd(1, 720));
      flyATile(t, x, y, x, y + 768, x, bendY, 1, 0, 1, 0, 0, endRot, 1500 + sys::rnd(0, 500), delayMs);
      delayMs += 10;
    }
  level->dEmptyA = 0;
}

void TMainGame::_update_LOSE() {
  overTiles.clear();
  overTile = nullptr;
  aOverTile = nullptr;
  level->updateAlpha();
  if (sys::millisecs() > winTime) {
    wynik = !events || events->levelLost() ? "RESTART-LEVEL" : "MAIN-MENU";
    state = FINISHED;
    _exit = 1;
  }
}

// ---------------------------------------------------------------- counters

void TMainGame::AddMistake() {
  if (!level) return;
  // Rocks still in flight when the level is lost land for nothing.
  const MistakeEffect effect = countMistake(level->mistakes, level->COUNT_MaxMistakes(), lost);
  if (effect == MistakeEffect::IGNORED) return;
  trace::event("mistake", {{"mistakes", static_cast<long long>(level->mistakes)}});
  // The loss comes with the mistake that brings it, so that a rock landing in the same frame
  // is not counted after it.
  if (effect == MistakeEffect::LOSES && state == NORMAL && picross()) LOSE();
}

void TMainGame::AddHintPower() {
  if (level) level->AddHintPower();
}

// ---------------------------------------------------------------- controls

void TMainGame::CONTROL_GUI() {
  if (!gui) return;
  if (gui->clickedItem("pause")) goMenu();
  if (gui->clickedItem("show")) goShow();
  CONTROL_UNDO();
}

void TMainGame::goMenu() {
  const std::string choice = pauseListener ? pauseListener->gamePaused(*this) : std::string();
  if (choice == "MAIN-MENU") goMainMenu();
  else if (choice == "RESTART") goRestart();
  else if (choice == "MAP-SCREEN") goMapScreen();
}

void TMainGame::goMainMenu() {
  wynik = "MAIN-MENU";
  dFade = 1;
}

void TMainGame::goRestart() {
  wynik = "RESTART-LEVEL";
  dFade = 1;
}

void TMainGame::goMapScreen() {
  wynik = "MAP-SCREEN";
  dFade = 1;
}

void TMainGame::CONTROL_KEYBOARD() {
  if (!cheatsEnabled || !level) return;
  auto fKey = [](int n) { return input::KEY_F1 + n - 1; };
  auto reposition = [this] {
    if (picross()) level->COUNT_Position_Arizona();
    else level->COUNT_Position();
  };
  // The developers' keys keep clear of every key that plays.
  if (input::keyDown(fKey(7))) {
    level->scale += 0.01f;
    level->COUNT_Dims();
    reposition();
  }
  if (input::keyDown(fKey(6))) {
    level->scale -= 0.01f;
    level->COUNT_Dims();
    reposition();
  }
  if (input::keyDown('J')) level->x -= 3, reposition();
  if (input::keyDown('L')) level->x += 3, reposition();
  if (input::keyDown('I')) level->y -= 3, reposition();
  if (input::keyDown('K')) level->y += 3, reposition();
  if (input::keyHit(fKey(5)) > 0) AddHintPower();
  if (input::keyHit(fKey(3)) > 0 && state == NORMAL) WIN_CHEAT();
}
