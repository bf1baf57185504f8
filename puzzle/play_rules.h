#pragma once
// The small rules of Picross play that do not need a screen: which action a button does
// with a tool, the straight line a drag covers, and the size a won picture grows to.

#include <vector>

enum class PicrossAction { UNCOVER, BREAK };

// tool: 0 hand, 1 hook; button: 1 left, 2 right.
PicrossAction actionForButton(int tool, int button);
bool buttonUncovers(int tool, int button);

struct GridCell {
  int r = 0, c = 0;
  bool operator==(const GridCell&) const = default;
};

// The straight line from a toward b, both included, in the direction of travel: the column
// of a when the drag went further down than across, else the row of a.
std::vector<GridCell> lineFromTo(GridCell a, GridCell b);

// Where a won picture's centre comes to rest: the middle of the level summary's frame.
constexpr float kWinPictureCentreY = 337;

// What a mistake does when its rock reaches the counter.
enum class MistakeEffect { IGNORED, COUNTED, LOSES };
// Counts one mistake into `mistakes`: none once the level is lost; the first one over `limit`
// loses the level.
MistakeEffect countMistake(int& mistakes, int limit, bool lost);
// The number the counter shows: never more than the limit.
int shownMistakes(int mistakes, int limit);

// Final scale of a won picture whose grid (clues left out) is w x h pixels at scale 1.
float winScale(float w, float h);
