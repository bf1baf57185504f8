/*
 * Gives every screen its shared frame: runFrame clears, updates, takes the keys, draws, draws the
 * focus ring and ends the frame, in that order. Fade and alpha move toward their targets by a
 * speed scaled by delta. Keys become focus moves and button presses on the screen's GUI, which may
 * be absent, so each GUI use checks it first.
 */
#include "core/ekran.h"

#include "core/frame.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "platform/gfx.h"
#include "platform/input.h"

void TEkran::_drawGUI() {
  if (gui) gui->draw();
}

void TEkran::_updateGui() {
  if (!gui) return;
  gui->update();
  // Every object takes the screen's alpha each frame, so a fading screen fades its buttons with
  // it.
  for (auto& object : gui->objects) object->SetMyAlpha(alpha);
  gui->setGuiAlpha(alpha);
}

bool TEkran::guiObjectCentre(const std::string& name, float& cx, float& cy) const {
  TGuiObjectPtr object = gui ? gui->GetObject(name) : nullptr;
  if (!object) return false;
  cx = static_cast<float>(object->dim->cx);
  cy = static_cast<float>(object->dim->cy);
  return true;
}

void TEkran::_drawFade() {
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(fade);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  // Covers from -500 to 1024 across and from -500 to 768 down.
  gfx::drawRect(-500, -500, 1524, 1268);
}

float stepToward(float value, float target, float step) {
  // Two separate tests, as a value that overshoots is put back on the target by the first.
  if (value < target) {
    value += step;
    if (value > target) value = target;
  }
  if (value > target) {
    value -= step;
    if (value < target) value = target;
  }
  return value;
}

// With fSpeed 0.05 at a delta of 1, a fade from 0 to 1 takes 20 frames.
void TEkran::_updateFade() { fade = stepToward(fade, dFade, fSpeed * delta); }
void TEkran::_updateAlpha() { alpha = stepToward(alpha, dAlpha, aSpeed * delta); }

void TEkran::runFrame() {
  gfx::cls();
  update();
  takeKeys();
  draw();
  drawFocus();
  endFrame(0);
}

void TEkran::takeKeys() {
  if (gui && !leaving()) {
    focus.followReplacement(*gui, focusSpots());
    const FocusKeys keys = takeFocusKeys();
    if (keys.tab) focus.move(*gui, keys.tab, focusSpots());
    if (keys.dx || keys.dy) focusArrow(keys.dx, keys.dy);
  }
  const KeyCommand command = takeKeyCommand(spacePresses);
  if (command != KeyCommand::NONE) keyCommand(command);
}

void TEkran::focusArrow(int dx, int dy) {
  // A diagonal whose steps cancel, such as dx 1 with dy -1, moves nothing.
  if (const int step = dx + dy) focus.move(*gui, step > 0 ? 1 : -1, focusSpots());
}

void TEkran::keyCommand(KeyCommand command) {
  if (leaving() || !gui) return;
  if (command == KeyCommand::START) command = startGoesBack ? KeyCommand::BACK : KeyCommand::DEFAULT;
  if (command == KeyCommand::BACK) gui->press(backButton);
  else if (!pressSpot(focus.name()) && !gui->press(focus.name())) gui->press(defaultButton);
}

void TEkran::startFocus() {
  if (gui) focus.start(*gui, defaultButton, id, focusSpots());
}

void TEkran::drawFocus() {
  if (gui && input::lastDevice() != input::Device::MOUSE) focus.draw(*gui, alpha, focusSpots());
}

void TEkran::_prepareDelta() {
  for (int i = 0; i < 101; ++i) updateDelta();
}
