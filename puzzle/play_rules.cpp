/*
 * Screen-free Picross rules: button actions, drag lines, mistake counting and the won picture's
 * scale.
 */
#include "puzzle/play_rules.h"

#include <cstdlib>

PicrossAction actionForButton(int tool, int button) {
  const bool left = button == 1;
  const bool hand = tool == 0;
  // Left with the hand or right with the hook uncovers; tool 1 with button 1 breaks. Any button
  // but 1 counts as right.
  return left == hand ? PicrossAction::UNCOVER : PicrossAction::BREAK;
}

bool buttonUncovers(int tool, int button) { return actionForButton(tool, button) == PicrossAction::UNCOVER; }

std::vector<GridCell> lineFromTo(GridCell a, GridCell b) {
  std::vector<GridCell> line;
  const int dr = std::abs(a.r - b.r), dc = std::abs(a.c - b.c);
  // Only a drag further down than across follows the column, so a tie follows the row; (2,3)
  // toward (5,4) gives (2,3) to (5,3).
  if (dc < dr) {
    const int step = b.r > a.r ? 1 : -1;
    for (int r = a.r;; r += step) {
      line.push_back({r, a.c});
      if (r == b.r) break;
    }
  } else {
    const int step = b.c > a.c ? 1 : -1;
    for (int c = a.c;; c += step) {
      line.push_back({a.r, c});
      if (c == b.c) break;
    }
  }
  return line;
}

MistakeEffect countMistake(int& mistakes, int limit, bool lost) {
  if (lost) return MistakeEffect::IGNORED;
  ++mistakes;
  return mistakes > limit ? MistakeEffect::LOSES : MistakeEffect::COUNTED;
}

int shownMistakes(int mistakes, int limit) { return mistakes > limit && limit >= 0 ? limit : mistakes; }

float winScale(float w, float h) {
  // Small pictures grow by a fixed factor, but never past the summary frame's 340.
  const float s = w <= h ? 340.0f / h : 340.0f / w;
  // A 200 x 100 grid gives 340 / 200 = 1.7, capped at 1.3.
  return s > 1.3f ? 1.3f : s;
}
