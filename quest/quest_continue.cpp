/*
 * A modal box over the menu that runs its own frame loop. `prepare` keeps the menu to draw
 * underneath and sets the box to fade in, and `mainLoop` draws the dimmed menu, the panel, the GUI
 * and the pointer each frame. Once the box is fully shown, `mainLoop` reads the three buttons. A
 * choice stores the result and sets alpha and fade targets to zero; the loop ends only when the
 * box has faded out, and then it returns the stored choice.
 */
#include "quest/quest_continue.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/letterbox.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "quest/pop_up.h"
#include "resources/mouse.h"
#include "resources/txt_file.h"

TQuestContinue* questContinue = nullptr;

void TQuestContinue::setup() {
  backButton = "exit";
  defaultButton = "resume";
  img = loadImg(dataPrefix + "gfx/gui/continueQuest/panel.png", gfx::IMAGE_DEFAULT);
  if (img) midHandleImg(*img);
  gui = loadGui(dataPrefix + "gfx/gui/continueQuest/" + language + "/continueQuest.gui");
  txtAreYouSure = getLine(*loadTxt(dataPrefix + "txt/#LANG#/mainMenu.txt"), 10);
}

void TQuestContinue::prepare(TEkran* menu) {
  behind = menu;
  // The dimming only heads for 0.5 rather than 1, so the menu behind stays partly visible.
  dFade = 0.5f;
  fade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = "";
}

void TQuestContinue::update() {
  updateCommon();
  _updateAlpha();
  _updateFade();
  _updateGui();
}

void TQuestContinue::_drawBack() {
  if (behind) behind->draw();
  _drawFade();  // the screen behind is dimmed while the box is up
}

void TQuestContinue::_drawPanel() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setAlpha(alpha);
  if (img) img->draw(512, 358);
}

void TQuestContinue::draw() {
  _drawBack();
  _drawPanel();
  _drawGUI();
  _drawMouse();
}

std::string TQuestContinue::mainLoop(TEkran* menu) {
  prepare(menu);
  screens::Visit visit(id, this);
  // Closing does not leave at once: it records the answer and turns the fades around, and the loop
  // keeps drawing until alpha has reached 0.
  auto close = [this](const std::string& choice) {
    wynik = choice;
    dAlpha = 0;
    dFade = 0;
  };
  for (;;) {
    clearLetterboxBorders();
    update();
    takeKeys();
    draw();
    endFrame(0);
    // The buttons answer only once the box has fully appeared.
    if (gui && alpha == 1 && dAlpha == 1) {
      if (gui->clickedItem("resume")) close("CONTINUE");
      else if (gui->clickedItem("new")) {
        // Only an answer of 1 from the pop-up closes with "NEW"; any other answer leaves the box
        // up and waiting.
        if (askPopUp(txtAreYouSure, this) == 1) close("NEW");
      } else if (gui->clickedItem("exit"))
        close("");
    }
    // Both must hold: alpha at 0 alone also holds on the first frame, before the box has faded in.
    if (alpha == 0 && dAlpha == 0) break;
  }
  // Pointer state is dropped so the click that closed the box is not seen again by the screen that
  // called it.
  mouse.clear();
  input::flushMouse();
  return wynik;
}
