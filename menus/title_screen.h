#pragma once
// A plain title screen that runs where the main menu will: it fades in, shows the game's
// title and leaves the game on Escape.

#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"

class TTitleScreen : public TEkran {
 public:
  void setup() override;
  void prepare();
  void update() override;
  void draw() override;
  std::string mainloop();

 private:
  gfx::FontPtr titleFont_;
};

extern TTitleScreen* titleScreen;  // created at start-up
