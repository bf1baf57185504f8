#pragma once

#include <string>
#include <vector>

// One rectangle of an atlas description: a count line, then name, x, y, width and height,
// one per line, for each rectangle. Incomplete trailing groups are dropped.
struct AtlasRect {
  std::string name;  // trimmed, upper-cased
  int x, y, w, h;
};
std::vector<AtlasRect> parseAtlasDescription(const std::string& text);
