#pragma once
// A won level's records: the best time and, in Picross, the fewest mistakes and the best
// score. -1 means no record (a level not yet won, and Fill's mistakes and score).

struct TLevelRecords {
  int bestTime = -1;  // seconds
  int bestMistakes = -1;
  int bestScore = -1;
};

// What one win of a level came to.
struct TLevelResult {
  int time = 0;  // seconds
  int mistakes = 0;
  int score = 0;
};

// The records a win bettered. A level's first win sets its records without bettering any.
struct TNewRecords {
  bool time = false;
  bool mistakes = false;
  bool score = false;
  bool any() const { return time || mistakes || score; }
};

// Keeps the better value of each record: the shorter time, the fewer mistakes, the higher
// score; Fill keeps only the time. A tie betters nothing.
TNewRecords mergeRecords(TLevelRecords& records, const TLevelResult& win, bool picross);
