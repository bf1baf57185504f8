#pragma once
// A colour of the Fill colour table "data/colors.dat". Tiles, the palette and the
// numbers point to the same objects, so colours compare by identity.

#include <memory>
#include <string>
#include <vector>

class TImg;

class TColor {
 public:
  int id = 0;
  std::shared_ptr<TImg> img[2][5];  // tile fill pictures: set 0 and 1, per size index
  int isResolved = 0;
  int rr = 0, gg = 0, bb = 0;
  int showR = 0, showG = 0, showB = 0;

  std::string getMyString() const { return std::to_string(id); }
};

extern std::vector<std::shared_ptr<TColor>> colorList;

std::shared_ptr<TColor> getColor(int id);
// getColor of the first element read as an integer; none for an empty array.
std::shared_ptr<TColor> colorFromIds(const std::vector<std::string>& parts);
