#pragma once
// The title screen and main menu: five picture windows whose paintings cross-fade, five
// pulsing portals, the painted frame and the logo growing in with its glow; play, settings,
// more games and exit.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ambient_clock.h"
#include "core/ekran.h"
#include "platform/gfx.h"
#include "resources/img.h"

struct TMenuPoint {
  int x, y;
};

class TMainMenu : public TEkran {
 public:
  static constexpr int kIdleCreditsMs = 20000;

  TImgPtr back;
  std::array<std::array<TImgPtr, 2>, 5> obrazek;
  std::array<int, 5> obrTime{};
  std::array<float, 5> obrA{}, dObrA{};
  std::array<TImgPtr, 5> portal;
  std::array<TMenuPoint, 5> obrDim{};
  std::array<float, 5> p{}, dp{};
  std::array<int, 5> px{}, py{};
  std::array<float, 5> pSpeed{};
  TImgPtr logo;
  gfx::FontPtr font;
  float managerX = 512, managerY = 714;
  int creditsTime = 0;
  std::string txtHello, txtHello1, txtHello2, txtAreYouSure;
  float bla = 0, dBla = 0;
  // The paintings, the portals and the logo's glow move with it.
  TAmbientClock ambientClock;
  float ambientDelta = 0;

  // Screens of other parts of the game that the menu opens over itself; start-up connects
  // those that exist. A button whose screen is missing is hidden.
  std::function<void(TEkran& owner)> runSettings;
  std::function<void(TEkran& owner)> runCredits;
  bool moreGamesExist = false;
  bool shelfExists = false;

  void setup() override;
  // What the menu's first frame draws, once set up.
  std::vector<gfx::ImagePtr> pictures() const;
  void draw() override;
  void update() override;
  void _drawLogo();
  void _drawPortale();
  void _drawObrazki();
  void _drawBack();
  void _updateProfileCheck();
  void _updatePortale();
  void _updateObrazki();
  void _updateCredits();
  void _prepareSelf();
  void _prepareCredits();
  void _prepareEffects();
  void prepare();
  // The next flow step: "END", "MORE-GAMES", "SHELF", "NEW-GAME-PICROSS", "NEW-GAME-FILL" or the
  // screen the player's quest stands on.
  std::string mainLoop();
  void goExit();
  void goMore();
  void goShelf();
  void goSettings();
  void goPlay();
  void goContinue();
  void goNew();

 private:
  int nextSwitchTime() const;
};

extern TMainMenu* mainMenu;
