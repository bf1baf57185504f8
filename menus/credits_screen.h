#pragma once
// The credits: the lines of "txt/#LANG#/credits.txt" rise over a full-screen picture, each
// centred and drawn letter by letter from pink to cyan over a soft shadow. A line that
// starts with "#" or "$" (the marker and the line's last character are dropped) is drawn
// larger. A click or a key fades the screen out again.

#include <string>
#include <vector>

#include "core/ekran.h"
#include "platform/gfx.h"

class TTxtFile;

// One line of the credits with its type size: 0 small, 1 "#" large, 2 "$" largest.
struct TCreditLine {
  std::string txt;
  int size = 0;
  bool operator==(const TCreditLine&) const = default;
};
std::vector<TCreditLine> creditLines(const TTxtFile& file);

// The colour of a letter at `o` (0 first .. 1 last) along its line: from a light pink to a
// light cyan, light enough to read on the veiled backdrop.
struct TCreditColour {
  int r, g, b;
};
TCreditColour creditColour(float o);

class TCreditData {
 public:
  std::string txt;
  gfx::FontPtr font;
  void draw(int y, float alpha) const;
};

class TCredits : public TEkran {
 public:
  gfx::ImagePtr img;
  std::vector<TCreditData> lista;
  float y = 0;                  // logical y of the first line: the scroll position
  TEkran* ekr = nullptr;        // the screen behind
  TEkran* mainMenu = nullptr;   // drawn behind when the credits are opened without an owner
  gfx::FontPtr font1, font2, font3;

  void setup() override;
  void draw() override;
  void update() override;
  void keyCommand(KeyCommand command) override;
  void prepare(TEkran* owner);
  // Runs until a click or key has faded the screen out; returns 0.
  int mainLoop(TEkran* owner);

 private:
  void _drawBack();
  void _drawCredits();
  void _updateMove();
};

extern TCredits* credits;  // created at start-up
