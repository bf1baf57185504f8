#pragma once
// A Picross tile: carries a picture tile (it belongs to the picture and must be
// uncovered) or none (it must be broken). Resolved once, for good.

#include "platform/gfx.h"

#include <array>
#include <memory>
#include <string>

class TLevel;
class TTileData;
class TFlyingTile;
class TPlayEvents;

class TATile {
 public:
  enum State { STATE_NONE = 0, STATE_SHOW = 1, STATE_BRAKE = 2 };

  std::shared_ptr<TFlyingTile> _flyingTile;
  int turnOff = 0;
  std::shared_ptr<TTileData> td;
  int x = 0, y = 0;
  TLevel* _level = nullptr;
  int r = 0, c = 0;
  int size = 0;
  float drawScale = 1;
  float drawAlpha = 1;
  float dDrawAlpha = 1;
  float per = 1;
  int state = STATE_NONE;
  int time = 0;
  int stan = 0;
  int odkryte = 0;
  int zepsute = 0;
  std::string zadanie;
  std::string poZadaniu;
  float lightUPa = 0;
  float dLightUpA = 0;
  int hinttime = 0;
  int _dontGiveAddHint = 0;
  float pomX1 = 0, pomY1 = 0, pomX2 = 0, pomY2 = 0;

  // The highlight pulse shared by all tiles, advanced once a frame.
  static float pulse;
  static float pulseTarget;
  static void updateTileAnim();
  // Fonts of the running numbers of a drag, per size index (loaded by the game screen).
  static std::array<gfx::FontPtr, 5> dragFonts;

  bool isDone() const { return odkryte != 0 || zepsute != 0; }
  void lightMeUp() { dLightUpA = 1; }
  void lightMeDown() { dLightUpA = 0; }

  void ShowMe(int delayMs);
  void BrakeMe(int delayMs);
  void ShowMeNow();
  void BrakeMeNow();
  void Resolve();

  bool update();
  void Finish() { drawScale = 1; }
  void setZadanie(const std::string& task, const std::string& after);
  void tutorialEndZadanie();
  void updateTutorial();
  void CountPomDims();
  void _updateHintParticles();
  std::string getMyString() const;

  // Drawing (atile_draw.cpp).
  void draw();
  // The highlight box of a hovered or dragged-over tile, and the number n of a drag line on
  // it (none for 0); drawAsOver draws both.
  void drawAsOver(int n, bool uncover);
  void drawOverBox(bool uncover);
  void drawOverNumber(int n, bool uncover);
  void drawCross(float alpha);
  void drawAsFlying(float atX, float atY);
  // How the tile would look in a run of a row display: uncovered as `look` (a tile of the
  // picture; a plain light tile without one), or in a gap: crossed out.
  void drawPosibility(const TTileData* look);
  void drawPosibilityGap();

 private:
  TPlayEvents* events() const;
  bool refuses(const char* contradictingTask) const;
  void _updateAlpha();
  void _updateState();
  void _updatePer();
  bool _updateOver() const;
  void _drawTD_Odkryte();
  void _drawHide();
  void _drawLightUp();
  void _drawMistakeMark();
};
