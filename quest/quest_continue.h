#pragma once
// Asked when the player picks a mode whose quest is under way: go on with it, start it anew
// (after a confirmation), or go back to the menu.

#include <string>

#include "core/ekran.h"
#include "resources/img.h"

class TQuestContinue : public TEkran {
 public:
  TImgPtr img;
  std::string wynik;  // the choice: "CONTINUE", "NEW" or "" (back)
  std::string txtAreYouSure;
  TEkran* behind = nullptr;  // the menu

  void setup() override;
  void prepare(TEkran* menu);
  void update() override;
  void draw() override;
  void _drawBack();
  void _drawPanel();
  std::string mainLoop(TEkran* menu);
};

extern TQuestContinue* questContinue;
