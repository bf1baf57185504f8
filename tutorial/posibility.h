#pragma once
// The possible placements of one row's runs, shown one pattern after another: character i
// of a pattern stands for column i, a digit 1..9 marks its tile. Two kinds of display also
// draw fixed curved guide arrows from the row's clue numbers to where each run starts.

#include <string>
#include <vector>

class TATile;
class TLevel;
class TMainGame;

// One guide curve: from (x1, y1) to (x2, y2) over the control point (cx, cy), in (r, g, b).
struct TGuideCurve {
  float x1, y1, x2, y2, cx, cy;
  int r, g, b;
};

// The curves of guide type `arrowTyp` ("2_AND_1_ROW", "3_ROW", anything else none) while
// pattern `actPos` shows, in drawing order.
std::vector<TGuideCurve> guideCurves(const std::string& arrowTyp, int actPos);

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
  void drawArrows(TMainGame& screen) const;
};
