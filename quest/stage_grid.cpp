/*
 * Gives 25-level stages a denser layout, with column indices 0–8 at 0.7 scale; any other count
 * keeps the defaults.
 */
#include "quest/stage_grid.h"

TStageGrid stageGridFor(int levelCount) {
  if (levelCount == 25) return TStageGrid{8, 80, 56, 190, 590, 0.7f};
  return TStageGrid{};
}
