#pragma once
// Where a stage's level buttons go: a stage of 25 levels gets nine small columns, any other
// stage five full-size ones.

struct TStageGrid {
  int maxA = 4;  // highest column index
  int stepW = 125, stepH = 100;
  int startX = 260, startY = 600;
  float drawS = 1;
};

TStageGrid stageGridFor(int levelCount);
