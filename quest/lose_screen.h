#pragma once
// The box shown over the game screen when a level is lost, while the tiles fall away.

#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "resources/img.h"

class TLoseScreen : public TEkran {
 public:
  static constexpr int RESTART = 0, MAIN_MENU = 1;

  TImgPtr panel;
  std::string txtLose;
  int loseWynik = RESTART;
  gfx::FontPtr font;
  TEkran* behind = nullptr;  // the game screen

  void setup() override;
  void prepare(TEkran* game);
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawPanel();
  // RESTART (play the level again) or MAIN_MENU.
  int mainLoop(TEkran* game);
  // The words on the button that leaves (MAIN_MENU) for a caller that leads elsewhere; ""
  // gives back the GUI script's own.
  void setLeaveLabel(const std::string& label);

 private:
  std::string scriptLeaveLabel_;
};

extern TLoseScreen* loseScreen;
