// Setting up the game screen once (its pictures, fonts and texts) and preparing it for each level
// played, with the entrance of the tiles.
#include "audio/global_snd.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/options.h"
#include "effects/flying_rock.h"
#include "gui/gui.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/atile.h"
#include "puzzle/color.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/flying_hint.h"
#include "puzzle/flying_tile.h"
#include "puzzle/hint.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/main_game.h"
#include "puzzle/numbers.h"
#include "puzzle/play_profile.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/font.h"
#include "resources/txt_file.h"
#include "resources/text_layout.h"
#include "resources/wrapped_text.h"

namespace {
// The "hard: needs trial" mark shows for five seconds, the last one fading.
constexpr float kHardMarkFrames = 300;

TImgPtr gameImg(const std::string& name) { return loadImg(dataPrefix + "gfx/gui/game/" + name, gfx::IMAGE_DEFAULT); }
}  // namespace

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

void TMainGame::_prepareBeginNormal() {
  state = BEGIN;
  const int variant = sys::rnd(1, 5);
  const float scale = level->scale;
  const int sharedDelay = variant == 2 ? level->rows * level->cols * 3 : 0;
  for (auto& row : level->tile)
    for (auto& t : row) {
      float startX = t->x, startY = t->y;
      switch (variant) {
        case 1:
          flyTile(t, startX, startY, t->x, t->y, t->x, t->y, 0, scale, 0, 1, 0, 720, 1000, 0);
          continue;
        case 2: startY -= 768; break;
        case 3: startX -= 1000; break;
        case 4: startX += 1000; break;
        default: startY += 768; break;
      }
      flyTile(t, startX, startY, t->x, t->y, t->x, t->y, scale, scale, 1, 1, 0, 0, 1000, sharedDelay);
    }
}

void TMainGame::_prepareLevelNumbers() {
  if (level && level->tryb == 0) level->COUNT_UserPutColorNumber();
}
