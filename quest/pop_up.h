#pragma once
// The yes/no question box that opens over another screen.

#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "resources/img.h"

class TPopUp : public TEkran {
 public:
  TEkran* ekran = nullptr;  // the owner, drawn behind the box
  std::string txt;
  gfx::FontPtr _font;
  TImgPtr panel;
  int wyn = 0;

  void setup() override;
  void prepare(const std::string& text, TEkran* owner, int showNo);
  void update() override;
  void draw() override;
  void _updateGui() override;
  void keyCommand(KeyCommand command) override;
  // Asks the question over `owner`; 1 = yes (or Enter), 0 = no (or Escape).
  int mainLoop(const std::string& text, TEkran* owner, int showNo);
};

extern TPopUp* popUp;

// The usual yes/no question over `owner`.
int askPopUp(const std::string& text, TEkran* owner);
