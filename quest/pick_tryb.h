#pragma once
// The choice between the two quests, Picross and Fill, with ten stage pips for each showing
// how far the player has come.

#include <array>
#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "resources/img.h"

// How pip i (1..10) of a mode looks when `passed` of its stages are passed: lit for the passed
// ones; the next one blinks over its dark socket.
struct StagePip {
  bool lit;
  bool blinking;
};
StagePip stagePip(int i, int passed);

class TPickTryb : public TEkran {
 public:
  static constexpr int PICROSS = 1, FILL = 0;

  TImgPtr panel;
  std::array<TImgPtr, 2> pass;  // 0 off, 1 on
  gfx::FontPtr font;
  std::string titleTxt;
  float stagePer = 0, dStagePer = 0;
  int maxPicross = 0, maxFill = 0;
  int tryb = 0;
  TEkran* behind = nullptr;  // the menu, drawn dimmed under the box

  void setup() override;
  void prepare(TEkran* menu, int picrossPassed, int fillPassed);
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawPanel();
  void _drawStages();
  // The chosen mode: PICROSS or FILL. There is no way out without choosing.
  int mainloop(TEkran* menu, int picrossPassed, int fillPassed);
};

extern TPickTryb* pickTryb;
