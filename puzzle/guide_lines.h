#pragma once
// Lines every five tiles across a grid of 10 x 10 and more: they help count along a long row or
// column. Picross draws them under its tiles, which show them between them; Fill tiles touch, so
// Fill draws them over its tiles.

class TLevel;

constexpr int kGuideLineStep = 5;
constexpr int kGuideLinesFrom = 10;  // tiles a side, both sides

// The rows and columns of the grid that are drawn; a large grid shows only some of them.
struct GridWindow {
  int firstRow = 0, firstColumn = 0;
  int rows = 0, columns = 0;
};

void drawGuideLines(const TLevel& level);
void drawGuideLines(const TLevel& level, const GridWindow& window);
