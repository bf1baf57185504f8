/*
 * Shows the game's title over a drawn night-blue backdrop, fading the title in. It ends with "END"
 * once Escape or the GUI button "x" starts a fade-out and that fade-out completes. mainloop() runs
 * each frame itself: clear, update, draw, end the frame, then read input.
 */
#include "menus/title_screen.h"

TTitleScreen* titleScreen = nullptr;

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"

void TTitleScreen::setup() {
  // The font comes from a file embedded under an "incbin::" path; if it cannot be read, the title
  // text is not drawn.
  if (auto bytes = files::readBytes("incbin::font2.ttf")) titleFont_ = gfx::loadFont(*bytes, 96);
  // The main menu's script; until that screen exists only its exit button "x" is answered.
  gui = loadGui(dataPrefix + "gfx/gui/titleScreen/" + language + "/title.gui");
}

void TTitleScreen::prepare() {
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = "";
  _prepareDelta();
}

void TTitleScreen::update() {
  updateCommon();
  _updateAlpha();
  _updateFade();
  _updateGui();
}

void TTitleScreen::draw() {
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(1);
  // A night-blue backdrop with a lighter band behind the title.
  gfx::setColor(24, 32, 72);
  gfx::drawRect(0, 0, 1024, 768);
  gfx::setColor(48, 64, 128);
  gfx::drawRect(0, 304, 1024, 160);
  if (titleFont_) {
    gfx::setFont(titleFont_);
    gfx::setColor(255, 255, 255);
    gfx::setAlpha(alpha);
    gfx::drawText(sys::appTitle(), 512, 384, true, true);
  }
  _drawGUI();
  _drawFade();
}

std::string TTitleScreen::mainloop() {
  prepare();
  screens::Visit visit(id, this);
  for (;;) {
    gfx::cls();
    update();
    draw();
    endFrame(0);
    // Input counts only when the fade-in has finished and no fade-out has begun.
    if (fade == 0 && dFade == 0 && input::keyHit(input::KEY_ESCAPE) > 0) {
      wynik = "END";
      dFade = 1;
    }
    if (fade == 0 && dFade == 0 && gui->clickedItem("x")) {
      wynik = "END";
      dFade = 1;
    }
    if (fade == 1 && dFade == 1) break;
  }
  return wynik;
}
