#pragma once
// A colour of the Fill colour table "data/colors.dat". Tiles, the palette and the
// numbers point to the same objects, so colours compare by identity. Id 1 is the cross
// colour; a number of colour 7 on a tile painted 7 is printed with the second digits.

#include <array>
#include <memory>
#include <string>
#include <vector>

class TImg;
class TLevel;
class TTile;

constexpr int kCrossColorId = 1;
constexpr int kDarkColorId = 7;

class TColor {
 public:
  int id = 0;
  std::shared_ptr<TImg> img[2][5];  // tile fill pictures: set 0 and 1, per size index
  int isResolved = 0;
  int rr = 0, gg = 0, bb = 0;
  int showR = 0, showG = 0, showB = 0;

  std::string getMyString() const { return std::to_string(id); }
  bool isCross() const { return id == kCrossColorId; }
  // Every number of this colour is satisfied and it is painted as often as it is in the
  // solution; always true for the cross.
  bool IsDone(const TLevel& level) const;
  static bool ForceBlack(const TTile* tile);
  static bool ForceBlack2(const TTile* tile);

  // Drawing (color_draw.cpp).
  void draw(float x, float y, int size, int set) const;
  // A Fill tile's number on its backing disc, in this colour; `current` is the working colour.
  // The numbers of the other colours are printed smaller, a satisfied one dimmed with a tick.
  void drawNumber(float x, float y, int value, int size, const TTile* tile, const TColor* current, float alpha) const;
  // Whether this colour's disc carries white digits (a dark colour) rather than black ones.
  bool printsWhiteDigits() const;
};


// The images every colour prints with, per tile size index.
struct TColorImages {
  std::array<std::shared_ptr<TImg>, 5> marker, secondMarker, cross, disc;
  std::array<std::array<std::shared_ptr<TImg>, 5>, 10> digits, secondDigits;  // [digit][size]
};
extern TColorImages colorImages;

extern std::vector<std::shared_ptr<TColor>> colorList;
// Row of the tile colour pictures that tile drawing uses; the settings keep it, nothing
// changes it during play.
extern int pickedColorType;

std::shared_ptr<TColor> getColor(int id);
// getColor of the first element read as an integer; none for an empty array.
std::shared_ptr<TColor> colorFromIds(const std::vector<std::string>& parts);

// Paths of the shared image tables (without the data prefix); digits of size 0 and 1
// share one file.
std::string digitPath(int digit, int size, bool second);
// Loads the image tables, then makes the colour list anew from "data/colors.dat".
void loadColors();
// The colour list from an opened colour file; with loadImages false only the numbers are
// taken (tests and tools have no display).
class TRCMFile;
void readColorTable(const TRCMFile& file, bool loadImages);
