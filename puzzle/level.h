#pragma once
// One puzzle: its grid of tiles, its size and place on the screen, hints, mistakes,
// score, time, background and music. Serves both kinds: tryb 1 Picross, tryb 0 Fill.

#include "platform/gfx.h"
#include "puzzle/fill_history.h"

#include <memory>
#include <string>
#include <vector>

class TATile;
class TTile;
class TColor;
class THint;
class TNumberRow;
class TNumberCol;
class TRCMFile;
class TImg;
class TPlayEvents;

// One line or corner of the Picross grid overlay.
class TAddFrame {
 public:
  int x = 0, y = 0;
  int w = 0, h = 0;
  float a = 0;
  int spec = 0;  // 1 for a heavy line (every fifth line)
};
std::shared_ptr<TAddFrame> createAddFrame(int x, int y, int w, int h, float a, int spec);

class TLevel {
 public:
  static constexpr float kBlockGap = 2.0f;  // extra pixels after every five columns and rows

  std::vector<std::vector<std::shared_ptr<TTile>>> tile;    // Fill grid [row][col]
  std::vector<std::vector<std::shared_ptr<TATile>>> atiles; // Picross grid [row][col]
  int rows = 0, cols = 0;
  int myX = 0, myY = 0;
  std::vector<std::shared_ptr<TColor>> availableColors;
  int actMusicN = 0;
  std::vector<std::shared_ptr<THint>> hints;
  int hintsCount = 0;
  int maxHintsCount = 0;
  std::vector<std::shared_ptr<TNumberRow>> numberRows;
  std::vector<std::shared_ptr<TNumberCol>> numberCols;
  int size = 0;
  float tileW = 0, tileH = 0;
  float width = 0, height = 0;
  float drawX = 0, drawY = 0;
  float centerX = 420, centerY = 384;
  float cx = 0, cy = 0;
  float stCX = 0, stCY = 0;
  float centW = 0, centH = 0;
  int mistakes = 0;
  int maxMistakes = 5;
  float x = 0, y = 0;
  float scale = 0;
  int tryb = 0;
  int time = 0;
  float modAX = 0, modAY = 0;
  float dEmptyA = 1, emptyA = 1;
  float dWidth = 0, dHeight = 0;
  float numWidth = 0, numHeight = 0;
  std::shared_ptr<TImg> backgroundImg;
  std::string backgroundUrl;
  int score = 0;
  std::vector<std::shared_ptr<TAddFrame>> additionalFrames;
  // Why the loaded level cannot be played ("" when it can): a level nobody can play must
  // be refused, never counted as won.
  std::string unplayable;
  // Told what happens in play; the game screen hands its own to the level it plays.
  TPlayEvents* events = nullptr;
  TFillHistory history;  // Fill: the strokes to undo and redo

  TLevel();
  ~TLevel();
  TLevel(const TLevel&) = delete;
  TLevel& operator=(const TLevel&) = delete;

  int GetBackGroundNr() const;
  void loadMyBackground();
  void AddScore(int n) { score += n; }
  void AddHintPower();
  std::shared_ptr<THint> getMinUnlodedHint() const;
  std::shared_ptr<THint> getUnloadedHint() const;
  std::vector<std::shared_ptr<THint>> initHints(const int flags[9]) const;
  bool rowClear(int r) const;
  bool colClear(int c) const;
  void ResolvePicmaTiles(int r0, int c0, int h, int w);
  int COUNT_MaxMistakes() const { return maxMistakes; }

  // Layout (level_layout.cpp).
  void COUNT_CenterPoint();
  void COUNT_Dims_Arizona();
  void COUNT_Dims();
  void COUNT_Position();
  float COUNT_Standard_Width() const;
  float COUNT_Standard_Height() const;
  float COUNT_NumbersHeight();
  float COUNT_NumbersWidth();
  void COUNT_Numbers();
  void COUNT_Position_Arizona();
  void COUNT_AdditionalFrame();
  void COUNT_Dif(float unused);
  void COUNT_Position2(float p);

  // Fill counting rules (level_fill.cpp).
  bool COUNT_Single_Tile(const TColor* colour, int r, int c) const;
  bool COUNT_Single_Tile_ByUser(const TColor* colour, int r, int c) const;
  void COUNT_UserPutColorNumber();
  void COUNT_Colors();
  void COUNT_0Tiles();
  void putZeroXToTile(int r, int c);

  void updateAlpha();
  void turnOffAll();
  void turnOnAll();

  // Level file (level_file.cpp).
  void _SAVE_Standard(TRCMFile& file);
  void _SAVE_Tiles(TRCMFile& file) const;
  bool _Save(const std::string& path);  // false when the file could not be written
  void _LOAD_Standard(const TRCMFile& file);
  void _LOAD_Tiles2(const TRCMFile& file);
  void _LOAD_Tiles(const TRCMFile& file);
  void _Load(const std::string& path);
  void _LoadFrom(const TRCMFile& file);

 private:
  bool inGrid(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }
};

// Grids the game can show: at the smallest tile and half scale, 64 tiles fill the screen.
constexpr int kMaxGridSide = 64;
bool gridSizeFits(int rows, int cols);

std::shared_ptr<TLevel> LoadLevel(const std::string& path);
// The same from a level file already in memory; `path` names it in the log and the trace.
std::shared_ptr<TLevel> LoadLevelFrom(const TRCMFile& file, const std::string& path);
bool SaveLevel(TLevel& level, const std::string& path);
