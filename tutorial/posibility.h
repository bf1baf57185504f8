#pragma once
// The possible placements of one row's runs, shown one pattern after another: character i
// of a pattern stands for column i, a digit 1..9 marks its tile as part of a run, anything
// else as a gap. Runs are shown in the picture's colours and gaps crossed out, as play shows
// them; two kinds of display also draw curved arrows from the row's clue numbers to where
// each run starts.

#include <string>
#include <vector>

class TATile;
class TLevel;
class TMainGame;

// One guide arrow, in (r, g, b): a straight lead from (x0, y0) to (x1, y1), then a curve to
// (x2, y2) over the control point (cx, cy); its head is at (x2, y2).
struct TGuideCurve {
  float x0, y0, x1, y1, x2, y2, cx, cy;
  int r, g, b;
};

// Where a row of the Picross grid and its clue numbers are on the screen.
struct TRowLayout {
  float firstX = 0, y = 0;  // centre of the row's first tile
  float pitch = 0;          // from one tile's centre to the next
  float tileH = 0;
  float clueStep = 0;       // from one clue number's centre to the next
  int clues = 0;            // the row's clue numbers
  bool topRow = false;      // the column clues are right above it
  // Centre of the clue number of run j (from the left).
  float clueX(int j) const { return firstX - static_cast<float>(clues - j) * clueStep - 15; }
};
TRowLayout rowLayout(const TLevel& level, int row);

// The run each column of `pattern` belongs to (0 for the first from the left), -1 in a gap.
std::vector<int> runOfColumns(const std::string& pattern);

// The arrows of guide type `arrowTyp` ("2_AND_1_ROW", "3_ROW", anything else none) for
// `pattern`, in drawing order: one per run that has its clue, from just above that clue
// along the gap between the clues of this row and the row above to the grid, then arching
// over the tiles to the top of the tile where the run starts. The last run's is red, the
// others cyan.
std::vector<TGuideCurve> guideCurves(const std::string& arrowTyp, const std::string& pattern, const TRowLayout& row);

class TPosibility {
 public:
  std::string rowOrCol;  // "ROW" draws; nothing else does
  int n = 0;             // row of the Picross grid
  int interwal = 0;      // milliseconds each pattern stays
  std::vector<std::string> pos;
  int time = 0;          // clock value at which the current pattern ends
  int actPos = 0;
  std::string arrowTyp;

  void reset();  // the current pattern gets a full interval from now
  // 1 once the last pattern has had its time.
  int update();
  void draw(TMainGame& screen) const;
  // The tiles of `level` the current pattern marks: those of its digits 1..9 that are not lit up.
  std::vector<TATile*> markedTiles(const TLevel& level) const;
  // The same for its gaps: the row's other tiles up to the pattern's end.
  std::vector<TATile*> gapTiles(const TLevel& level) const;
  void drawArrows(TMainGame& screen) const;
};
