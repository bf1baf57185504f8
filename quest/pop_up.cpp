/*
 * A modal question box drawn over the screen that asked it. mainLoop resets the box through
 * prepare, then runs frames until a yes or no click closes it, and returns 1 or 0. On each frame,
 * update advances the box's alpha and the fade and passes that alpha to every GUI object. draw
 * paints the owner first, then the fade, the panel, the buttons and the question text. askPopUp
 * goes through the global popUp and answers 0 when none is set.
 */
#include "quest/pop_up.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/wrapped_text.h"

TPopUp* popUp = nullptr;

void TPopUp::setup() {
  backButton = "no";
  defaultButton = "yes";
  gui = loadGui(dataPrefix + "gfx/gui/popUp/" + language + "/popUp.gui");
  _font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 42);
  panel = loadImg(dataPrefix + "gfx/gui/popUp/panel.png", gfx::IMAGE_DEFAULT);
}

// showNo sets the state of the "no" button, so the same box can ask a question or show a plain
// message. Input is flushed so that a key or click left from the owner screen does not answer at
// once.
void TPopUp::prepare(const std::string& text, TEkran* owner, int showNo) {
  txt = text;
  ekran = owner;
  if (gui)
    if (TGuiObjectPtr no = gui->GetObject("no")) no->setState(showNo, showNo);
  input::flushMouse();
  input::flushKeys();
  mouse.clear();
  // The box starts fully transparent with rising alpha and fade rates; wyn is reset so an earlier
  // answer cannot leak into this one.
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.5f;
  wyn = 0;
}

void TPopUp::_updateGui() {
  if (!gui) return;
  // Buttons take the panel's current alpha, so they fade in and out together with it.
  for (auto& object : gui->objects) object->SetMyAlpha(alpha);
  gui->update();
}

void TPopUp::update() {
  updateCommon();
  _updateAlpha();
  _updateFade();
  _updateGui();
}

void TPopUp::draw() {
  // The owner is drawn first each frame, so the box always sits over its live picture.
  if (ekran) ekran->draw();
  _drawFade();
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  if (panel) panel->draw(265, 215);
  _drawGUI();
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  // The question fills the panel's well above the buttons, smaller type for longer questions.
  drawFittedText(txt, 304, 236, 416, 186, "CENTER", dataPrefix + "gfx/fonts/font.ttf", {42, 36, 32, 28, 24}, 1);
}

int TPopUp::mainLoop(const std::string& text, TEkran* owner, int showNo) {
  prepare(text, owner, showNo);
  screens::Visit visit(id, this);
  // Zeroing both rates starts the close; the answer is stored now and returned only after the
  // fade-out.
  auto close = [this](int answer) {
    wyn = answer;
    dAlpha = 0;
    dFade = 0;
  };
  for (;;) {
    runFrame();
    if (gui && gui->clickedItem("yes")) close(1);
    if (gui && gui->clickedItem("NO")) close(0);
    // The loop ends only once close has zeroed both rates and alpha and fade have both come back
    // to 0.
    if (fade == 0 && alpha == 0 && dFade == 0 && dAlpha == 0) break;
  }
  // The closing click must not reach the screen behind.
  mouse.clear();
  input::flushMouse();
  return wyn;
}

void TPopUp::keyCommand(KeyCommand command) {
  TEkran::keyCommand(command);
  // A message with no "No" to answer is closed by Escape as by its only button.
  if (command == KeyCommand::BACK && gui && !gui->click) TEkran::keyCommand(KeyCommand::DEFAULT);
}

// Always passes 1 for showNo, so the box asks a true yes/no question.
int askPopUp(const std::string& text, TEkran* owner) { return popUp ? popUp->mainLoop(text, owner, 1) : 0; }
