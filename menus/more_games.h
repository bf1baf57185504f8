#pragma once
// Other games a player of this one may enjoy, as a carousel of covers: the entry in the
// centre opens its homepage when clicked; two buttons or the arrow keys slide the carousel,
// a third button or Escape leaves. The entries come from "data/MORE_GAMES.dat".

#include <functional>
#include <string>
#include <vector>

#include "core/ekran.h"
#include "resources/img.h"

// One slot of the carousel: a game's cover and link, or a blank slot (no cover).
class TGameCom {
 public:
  int id = 0;
  TImgPtr img;
  float x = 0, s = 0, a = 0;  // rest position (the cover's centre), scale and opacity
  std::string url;
  std::string txt;  // a line about the game, shown under the centre cover
};

// A screen like the others (scripts and the trace know it as "moreGames"), with a fade of its
// own over the whole picture.
class TMoreGames : public TEkran {
 public:
  static constexpr float kCentreX = 210;
  static constexpr float kSlideStep = 0.05f;
  static constexpr float kRightEdge = 1012;  // no cover reaches past this

  TImgPtr back;
  std::vector<TGameCom> games;
  int ind = 0;
  float restStep = 200;  // between the rest places right of the centre
  float p = 0, dP = 0;
  int over = -1;  // index of the centre slot while the mouse is over its cover, else -1
  int _yy = 340;
  TImgPtr readImg[2];
  gfx::FontPtr font;
  // Opens a link in the player's browser; start-up may hand in another way.
  std::function<bool(const std::string&)> openLink;

  TMoreGames();

  void setup() override;
  // The carousel for these entries: blank slots around them, entry 1 in the centre.
  void placeEntries(std::vector<TGameCom> entries);
  void createTabs();
  // The step between covers right of the centre: 200, or less when `entries` covers `coverWidth`
  // wide would otherwise run past the right edge with the first one in the centre.
  static float restStepFor(int entries, float coverWidth);
  float getS(int i) const;
  float getA(int i) const;
  float getAX(int i) const;
  void moveAllLeft();
  void moveAllRight();
  void check();
  void _updateGames();
  void update() override;
  void draw() override;
  // This screen leaves by its fade alone; it never fades its alpha in.
  bool leaving() const override { return dFade == 1; }
  void _drawFade() override;
  void prepare();
  std::string mainLoop();
  void _prev();
  void _next();

  bool hasPicture(int slot) const;

 private:
  void _drawBack();
  void _drawGames();
  void _drawLine();
};

extern TMoreGames* moreGames;  // created at start-up
