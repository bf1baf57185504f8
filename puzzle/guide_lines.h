#pragma once
// Lines every five tiles across a grid of 10 x 10 and more, drawn under the tiles so that they
// show between them: they help count along a long row or column.

class TLevel;

constexpr int kGuideLineStep = 5;
constexpr int kGuideLinesFrom = 10;  // tiles a side, both sides

void drawGuideLines(const TLevel& level);
