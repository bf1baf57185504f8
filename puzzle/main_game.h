#pragma once
// The screen on which one level is played: its states, winning and losing, the tools and
// drag lines of Picross, the Fill help, and everything it draws.

#include "core/ekran.h"
#include "puzzle/board_input.h"
#include "puzzle/board_view.h"
#include "puzzle/game_tutor.h"
#include "puzzle/guide_lines.h"
#include "puzzle/view_input.h"
#include "platform/gfx.h"
#include "resources/img.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TLevel;
class TTile;
class TATile;
class TColor;
class THint;
class TPlayEvents;

// What the game screen hands on when a level ends; start-up connects the screens that answer
// (the level summary, the lost-level box).
class TMainGameEvents {
 public:
  virtual ~TMainGameEvents() = default;
  // The level is won and its picture shown: the next flow step ("NEXT-LEVEL" or "RESTART-LEVEL").
  virtual std::string levelWon() = 0;
  // The level is lost and its tiles fall: true plays it again, false goes back to the menu.
  virtual bool levelLost() = 0;
};

// What the game screen's pause (its pause button, Escape) leads to: the pause menu, whose
// answer is "MAIN-MENU", "RESTART", "MAP-SCREEN", or anything else to play on.
class TGamePauseListener {
 public:
  virtual ~TGamePauseListener() = default;
  virtual std::string gamePaused(TEkran& gameScreen) = 0;
};

class TMainGame : public TEkran {
 public:
  TMainGameEvents* events = nullptr;  // none: a won level goes on, a lost one is played again
  enum State { BEGIN = 0, NORMAL = 1, WIN_STATE = 2, FINISHED = 3, WIN_ARIZONA = 4, LOSE_STATE = 5 };

  TImgPtr panel;
  TImgPtr colorImg, hintImg;
  TImgPtr checkedImg, tick, frameImg;
  TImgPtr mistakesImg;
  TImgPtr toolFrame;
  std::array<TImgPtr, 2> reka, hak;
  std::array<TImgPtr, 9> aFrame;
  gfx::FontPtr hintFont, mistakesFont, hintFont2;
  std::array<TImgPtr, 2> pomButton;
  // The Fill help button sits under the hint slots' well, clear of a second and third row
  // of slots and above the help text's strip at the foot of the screen.
  static constexpr int kHelpButtonX = 850, kHelpButtonY = 608;
  float dButA = 0, butA = 0;
  int startPomHintY = 0;
  std::array<TImgPtr, 12> levelFrame;
  float frameA = 0, dFrameA = 0;
  std::shared_ptr<TLevel> level;
  int isWin = 0;
  int state = BEGIN;
  bool lost = false;  // the level was lost: no more mistakes count
  std::shared_ptr<TTile> overTile;
  std::shared_ptr<TATile> aOverTile;
  int actionType = 0;
  int picmaActionType = 0;
  int overClick = 0;
  std::vector<std::shared_ptr<TATile>> overTiles;
  std::shared_ptr<TColor> overColor, pickedColor, lastColor, xColor;
  std::shared_ptr<TTile> lastShowTile;
  std::shared_ptr<THint> overHint;
  std::string txtHintInfo, txtSpecHint, txtShowBadTiles, txtNeedsTrial;
  float scx = 0, scy = 0, pomscX = 0, pomscY = 0;
  float lFrameX = 0, lFrameY = 0, lFrameW = 0, lFrameH = 0;
  int _color = 0;
  float batAlpha = 0, dBatAlpha = 0;
  int overTool = 0;
  int toolsX = 860, toolsY = 250, toolsW = 80;
  int colSX = 879, colSY = 266;
  float fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0, fsx = 0, fsy = 0, fx3 = 0, fy3 = 0, fx4 = 0, fy4 = 0;
  std::string mistTxt;
  int oRow = 0, oCol = 0;
  int lastMouseLeftHolded = 0;
  int action = 0;
  int lastMouseRightHolded = 0;
  std::array<int, 20> colorsTiles{}, colorsDone{};
  int koloryOk = 0;
  std::shared_ptr<TATile> holdedTile;
  int holdedType = 0;
  std::shared_ptr<THint> lastPickedHint;
  float oldTool = 0;
  int winTime = 0;
  float dLS = 0;
  float dlx = 0, dly = 0;
  float dlsx = 0, dlsy = 0;
  float dLSS = 0;
  float wP = 0;
  int secondTime = 0;
  int pomButtonOver = 0;
  std::vector<std::shared_ptr<TTile>> badTiles;

  std::array<gfx::FontPtr, 5> labelFonts;
  TGamePauseListener* pauseListener = nullptr;  // connected at start-up
  TGameTutor* tutor = nullptr;                  // the tutorial, connected at start-up
  // The effects and sounds of play, connected at start-up; handed to every level played here.
  TPlayEvents* playEvents = nullptr;

  void setup() override;
  // The board's cursor is this screen's focus: its buttons take none.
  void startFocus() override {}
  void draw() override;
  void update() override;

  void setLevel(std::shared_ptr<TLevel> newLevel);
  std::string mainloop();
  void prepare();

  // The loop, the pause and its answers, the cheat keys (main_game.cpp).
  void goMenu();
  void goMainMenu();
  void goRestart();
  void goMapScreen();
  void CONTROL_KEYBOARD();
  void CONTROL_GUI();
  void CONTROL_UNDO();  // Fill: undo and redo (main_game_undo.cpp)
  void _prepareUndo();

  // Setup, and preparing for a level (main_game_setup.cpp).
  void _setupGUI();
  void _setupFrame();
  void _setupGameGFX();
  void _setupTexts();
  void _prepareSelf();
  void _prepareFrame();
  void _prepareBegin();
  void _prepareBeginArizona();
  void _prepareBeginNormal();
  void _prepareLevelNumbers();

  // States (main_game_states.cpp).
  bool levelFinished() const { return state == WIN_STATE || state == WIN_ARIZONA; }
  void WIN();
  void WINNormal();
  void WINArizona();
  void WIN_CHEAT();
  void LOSE();
  void _updateState();
  void _update_BEGIN();
  void _update_NORMAL();
  void _update_WIN();
  void _update_WIN_Arizona();
  void _update_LOSE();
  void _updateFrame();
  void _updateTime();

  // What the moves of play do to the level (main_game_rules.cpp).
  void AddMistake();
  void AddHintPower();
  bool is6Done() const;
  bool is9Done() const;
  void ShowBadTiles();
  void goShow();
  void useHint(const std::shared_ptr<THint>& slot);
  void pickColor(int n);
  void pickColor2(const std::shared_ptr<TColor>& colour);
  std::vector<std::shared_ptr<TATile>> GetTilesFromTo(const TATile& a, const TATile& b) const;
  bool ShowTileArizona(TATile& tile, int delayMs);
  bool BrakeTileArizona(TATile& tile, int delayMs);
  void ShowTilesArizona(const std::vector<std::shared_ptr<TATile>>& line);
  void BrakeTilesArizona(const std::vector<std::shared_ptr<TATile>>& line);
  void _playTile(TATile& tile, int button);  // Picross: what mouse button 1 or 2 does with the tool in hand
  void _playLine(const std::vector<std::shared_ptr<TATile>>& line, int button);
  void _paintTile(TTile& tile);  // Fill: the colour in hand, as the stroke under way does it
  void _crossTile(TTile& tile);  // Fill: the right button's cross, as the stroke under way does it
  void _checkFillDone();         // won, or every tile done with some colours wrong: the help button
  void _releaseAimedHint(const TTile& centre);
  void _updateNumbers();
  void _updateLoseArizona();

  // Where things are (main_game_layout.cpp).
  // Centre of tile (row, column) of the level being played; false when there is none.
  bool tileCentre(int row, int column, float& x, float& y) const;
  // Its size on screen as well.
  bool tileBox(int row, int column, float& x, float& y, float& w, float& h) const;
  // Whether logical x lies on the side panel (tools, palette, hints, buttons).
  bool overSidePanel(float x) const;
  // Centre of palette entry k (from 0): three a row from (colSX, colSY).
  void paletteCentre(int k, float& x, float& y) const;

  // The mouse turned into moves (main_game_pointer.cpp).
  // Forgets the buttons held and the clicks not yet read: a click that acted does no more.
  void flushClicks();
  void _updateTools();
  void _updateTilesOverArizona();
  void _updateArizonaTilePlay();
  void _updateMouseHolded();
  void _updateArizonaStandardAction();
  void _updateTilesOver();
  void _updateFillPainting();
  void _updatePomButton();
  void _updateColorsOver();
  void _updateHintsOver();
  void _updateGameTryb();  // Fill: the hint being aimed
  void _updatePicmaHint();
  void _updateHintParticles();

  // Drawing (main_game_draw.cpp).
  void _drawSpecArrow(float x1, float y1, float x2, float y2, float mx, float my, int r, int g, int b);
  void _drawBack();
  void _drawNormalLevel();
  void _drawMyFrame(int x, int y, float w, float h);
  void _drawLevelFrame();
  void _drawArizonaNumbers();
  void _drawArizonaOvers2();
  void _drawArizonaOvers();
  void _drawArizonaLevel();
  void _drawArizonaMarks();  // drag line, crosses of the row and column under the mouse, clues
  void _drawBadTiles();
  void _drawLevel();
  void _drawTools();
  void _drawPomBut();
  void _drawPomHint();
  void _drawPanel();
  void _drawFrame();
  void _drawColors();
  void _drawHints();
  void _drawHintInfo();
  void _drawMistakes();

  // Keys and pad (main_game_input.cpp): the board input drives the pointer the rules read.
  TBoardInput boardInput;
  void _updateBoardInput();
  void switchTool(int tool);                         // Picross: 0 the hand, 1 the pick
  std::shared_ptr<TColor> paintColour(int k) const;  // the k-th colour of the palette, the cross not counted
  void stepColour(int step);                         // the previous (-1) or next (+1) colour
  void takeHintByKey();
  void _drawBoardCursor();

  // A grid too large for the play area is shown through a view (main_game_view.cpp).
  std::optional<boardview::BoardView> view;  // none: the whole grid, as its level lays it out
  TViewInput viewInput;
  void _prepareView();
  void _updateView();
  void _keepCursorInView();
  void _applyView();
  GridWindow shownWindow() const;  // the rows and columns drawn

  // The level is marked "hard: needs trial" as it starts (a puzzle line logic alone does not
  // solve); whoever starts the level says so, for that level only.
  bool markedHard = false;
  float hardMarkFrames = 0;  // how much longer the mark shows
  void _drawHardMark();

 private:
  bool picross() const;
};

extern TMainGame* mainGame;
