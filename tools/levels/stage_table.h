#pragma once
// The per-stage summary the level compilers print at the end of a build, so the difficulty
// curve of a whole quest can be read at a glance in the build log.

#include <string>
#include <vector>

namespace levelc {

struct LevelFigures {
  int rows = 0, cols = 0;
  double difficulty = 0;  // the compiler's own measure (line-solver passes, or the Fill knob)
  double share = 0;       // 0..1: picture tiles (Picross) or shown numbers (Fill)
};

// Groups the catalogue levels, in order, into stages of `levelsPerStage` and renders one
// line per stage: level count, smallest and largest grid, and the range and mean of both
// figures. `difficultyName` and `shareName` head their columns.
std::string stageTable(const std::vector<LevelFigures>& levels, int levelsPerStage, const std::string& difficultyName,
                       const std::string& shareName);

}  // namespace levelc
