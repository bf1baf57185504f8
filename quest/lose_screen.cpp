/*
 * Runs the box shown when a level is lost. prepare keeps the game screen, plays the sound and
 * starts the panel's fade-in. mainLoop then runs frames until a button has set the alpha target to
 * 0 and the panel has faded out, and it returns the choice. Each frame draws the game behind, the
 * dimming, the panel and the GUI, and keeps the flying tiles moving.
 */
#include "quest/lose_screen.h"

#include "audio/global_snd.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "puzzle/flying_tile.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/txt_file.h"

TLoseScreen* loseScreen = nullptr;

void TLoseScreen::setup() {
  backButton = "mainMenu";
  defaultButton = "restart";
  // The box's words are the first line of the language's text file.
  txtLose = getLine(*loadTxt(dataPrefix + "txt/" + language + "/loseScreen.txt"), 1);
  panel = loadImg(dataPrefix + "gfx/gui/loseScreen/panel.png", gfx::IMAGE_DEFAULT);
  if (panel) midHandleImg(*panel);
  gui = loadGui(dataPrefix + "gfx/gui/loseScreen/" + language + "/loseScreen.gui");
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 48);
}

void TLoseScreen::setLeaveLabel(const std::string& label) {
  TGuiObjectPtr leave = gui ? gui->GetObject("mainMenu") : nullptr;
  if (!leave || !leave->standardProps) return;
  // Keeps the script's own label the first time it is changed, so that a later "" can put it back.
  if (scriptLeaveLabel_.empty()) scriptLeaveLabel_ = leave->standardProps->txt;
  const std::string& words = label.empty() ? scriptLeaveLabel_ : label;
  leave->standardProps->txt = words;
  // Every look of the button that has words gets the new ones, so the label does not change back
  // on hover or press.
  for (const TPropertiesPtr& look : leave->properties)
    if (look && !look->txt.empty()) look->txt = words;
}

void TLoseScreen::prepare(TEkran* game) {
  behind = game;
  loseWynik = RESTART;
  // The panel starts invisible with target 1, and the background dims toward 0.5.
  dAlpha = 1;
  alpha = 0;
  fade = 0;
  dFade = 0.5f;
  if (globalSnd) globalSnd->playMySound("lose");
}

void TLoseScreen::update() {
  updateCommon();
  _updateAlpha();
  _updateFade();
  _updateGui();
  // The tiles go on falling behind the box.
  updateFlyingTiles();
}

void TLoseScreen::_drawBack() {
  if (behind) behind->draw();
}

void TLoseScreen::_drawPanel() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(alpha);
  if (panel) panel->draw(412, 384);
  if (font) {
    gfx::setFont(font);
    gfx::setColor(0, 0, 0);
    // Centred on x 412, which is where the panel is drawn.
    gfx::drawText(txtLose, static_cast<float>(412 - static_cast<int>(gfx::textWidth(txtLose)) / 2), 200);
  }
  gfx::setColor(255, 255, 255);
}

void TLoseScreen::draw() {
  _drawBack();
  _drawFade();
  _drawPanel();
  _drawGUI();
}

int TLoseScreen::mainLoop(TEkran* game) {
  prepare(game);
  screens::Visit visit(id, this);
  auto choose = [this](int choice) {
    loseWynik = choice;
    dAlpha = 0;
    dFade = 0;
  };
  for (;;) {
    runFrame();
    if (gui && gui->clickedItem("restart")) choose(RESTART);
    if (gui && gui->clickedItem("mainMenu")) choose(MAIN_MENU);
    // The loop ends only after a choice has set dAlpha to 0 and the panel has fully faded. If both
    // buttons are clicked in one frame, MAIN_MENU wins because it is tested second.
    if (alpha == 0 && dAlpha == 0) break;
  }
  // Cleared so the click that closed the box is not seen again by the next screen.
  mouse.clear();
  input::flushMouse();
  return loseWynik;
}
