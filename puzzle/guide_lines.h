#pragma once
// Lines every five tiles across a grid of 10 x 10 and more: they help count along a long row or
// column. Picross draws them under its tiles, which show them between them; Fill tiles touch, so
// Fill draws them over its tiles.

class TLevel;

constexpr int kGuideLineStep = 5;
constexpr int kGuideLinesFrom = 10;  // tiles a side, both sides

void drawGuideLines(const TLevel& level);
