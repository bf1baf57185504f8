#pragma once
// The screen base class: fade and alpha transitions and the hooks every screen's modal
// loop is built from.

#include <memory>
#include <string>

#include "core/key_commands.h"
#include "gui/gui_focus.h"

class TGui;

class TEkran {
 public:
  std::string id;
  int _exit = 0;
  float fade = 0;
  float dFade = 0;
  float fSpeed = 0.05f;
  float alpha = 0;
  float dAlpha = 0;
  float aSpeed = 0.075f;
  std::string wynik;
  std::shared_ptr<TGui> gui;  // loaded by the subclass in setup
  // The GUI buttons that Escape (back) and Enter (default) press on this screen; "" for none.
  std::string backButton, defaultButton;
  // The keys' focus on one of the GUI's buttons; it starts on the default button.
  TGuiFocus focus;
  // Space presses the focused button, except where it is typed (name entry).
  bool spacePresses = true;
  // The pad's Start goes back where it is the pause (the game screen and its pause panel);
  // elsewhere it presses as Enter does.
  bool startGoesBack = false;

  virtual ~TEkran() = default;

  virtual void setup() {}
  virtual void _drawMouse() {}
  virtual void _drawGUI();
  virtual void _drawFade();
  virtual void draw() {}
  virtual void _updateGui();
  virtual void _updateFade();
  virtual void _updateAlpha();
  virtual void update() {}
  virtual void _prepareDelta();
  // One frame of a screen's modal loop: clear, update, take the keys, draw and present it.
  void runFrame();
  // Moves the focus by this frame's Tab and arrows, and hands this frame's key command to
  // keyCommand; runFrame does it right after update.
  void takeKeys();
  // A screen's loop starts: the focus goes to its default button.
  virtual void startFocus();
  // The focus ring, while the keys or the pad are in use; runFrame draws it over the screen.
  void drawFocus();
  // The places beside the GUI's buttons that take the focus, in logical units.
  virtual FocusSpots focusSpots() const { return {}; }
  // An arrow key: by default the focus takes one step along the reading order.
  virtual void focusArrow(int dx, int dy);
  // Enter on one of focusSpots(); false when `name` is none of them.
  virtual bool pressSpot(const std::string& /*name*/) { return false; }
  // What a key command does: by default Escape presses the screen's back button, and Enter
  // the focused one (the default button when the focus is on none), as a click would, unless
  // the screen is on its way out.
  virtual void keyCommand(KeyCommand command);
  // Fading out to leave: no key acts any more.
  virtual bool leaving() const { return dFade == 1 || dAlpha == 0; }
  // Around the pause picture while the game is suspended: a screen with timers of its own
  // that must not run out meanwhile holds them here.
  virtual void pause() {}
  virtual void unpause() {}

  // The centre of the named GUI object in logical units, for input scripts; false when the
  // screen has no such object.
  virtual bool guiObjectCentre(const std::string& name, float& cx, float& cy) const;
};

// Moves value toward target by step, stopping exactly on the target.
float stepToward(float value, float target, float step);
