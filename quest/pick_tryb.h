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
// The pips' label: `pattern` with "{done}" and "{all}" replaced by the numbers.
std::string stagesDoneLabel(const std::string& pattern, int done, int all);

// Whether a press at (x, y) closes the box: a right press anywhere, a left press outside it.
bool closesModePick(float x, float y, bool leftPressed, bool rightPressed);

class TPickTryb : public TEkran {
 public:
  static constexpr int PICROSS = 1, FILL = 0;
  static constexpr int NO_CHOICE = -1;  // the box was closed without choosing

  TImgPtr panel;
  std::array<TImgPtr, 2> pass;  // 0 off, 1 on
  gfx::FontPtr font;
  std::string titleTxt;
  std::string picrossLine, fillLine;  // what each mode is, under its card
  std::string stagesLine;             // the label over each card's pips
  gfx::FontPtr labelFont;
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
  void _drawLines();
  void _drawStagesLabels();
  // The chosen mode: PICROSS or FILL; NO_CHOICE when the player closed the box with its Back
  // button, a right click, or a click outside it.
  int mainloop(TEkran* menu, int picrossPassed, int fillPassed);
  // Closes the box with the mode given (NO_CHOICE: back to the menu).
  void choose(int mode);
  void keyCommand(KeyCommand command) override;
};

extern TPickTryb* pickTryb;
