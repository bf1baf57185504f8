#pragma once
// Picross clue numbers: the runs of picture tiles left of every row and above every
// column, built from the solution, finished when their run and its two neighbours are
// resolved, faded out and drawn.

#include "platform/gfx.h"
#include "puzzle/board_look.h"

#include <array>
#include <memory>
#include <vector>

class TLevel;
class TATile;

class TNumber {
 public:
  TLevel* level = nullptr;
  int v = 0;
  std::vector<TATile*> tiles;  // the run, in line order; empty for a zero clue
  float a = 1;
  float dA = 1;
  int size = 0;
  int myCol = -1;
  int myRow = -1;
  TATile* myLim1 = nullptr;  // the empty tile just before the run
  TATile* myLim2 = nullptr;  // the empty tile just after the run

  // Fonts of the clues, per size index (loaded by the game screen).
  static std::array<gfx::FontPtr, 5> clueFonts;

  bool update();  // true once faded out completely
  void hide() { dA = 0; }
  void draw(float x, float y) const;
  void drawCross(float x, float y) const;

 private:
  bool finished() const;
  void print(float x, float y, const boardlook::Colour& ink) const;
};

class TNumberRow {
 public:
  std::vector<std::shared_ptr<TNumber>> list;  // the last run of the row first
  int w = 0;

  void update();
  void draw(float x, float y) const;       // (x, y): centre of the row's first tile
  void drawCross(float x, float y) const;
  float CountWidth(int size) const;

 private:
  void drawPlate(float x, float y, bool hovered) const;
};

class TNumberCol {
 public:
  std::vector<std::shared_ptr<TNumber>> list;  // the last run of the column first
  int h = 0;

  void update();
  void draw(float x, float y) const;       // (x, y): centre of the column's first tile
  void drawCross(float x, float y) const;
  float CountHeight(int size) const;

 private:
  void drawPlate(float x, float y, bool hovered) const;
};

std::shared_ptr<TNumberRow> buildRowClues(TLevel& level, int r, int size);
std::shared_ptr<TNumberCol> buildColumnClues(TLevel& level, int c, int size);
