#pragma once
// The box the records are shown in (the stage screen's hover, the player list's totals): lines
// of text on a dark panel with a gold rim, the first line in gold when it is a title.

#include <string>
#include <vector>

struct TRecordsBox {
  std::vector<std::string> lines;
  bool titled = false;  // the first line names what the others are about
  float pad = 10;

  // Width and height with the current font.
  float width() const;
  float height() const;
  // Draws it with its upper left corner at (left, top), at the screen's `alpha`.
  void draw(float left, float top, float alpha) const;
};
