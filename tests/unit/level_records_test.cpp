// The records a win leaves: which value each record keeps, and which records the win bettered.
#include <gtest/gtest.h>

#include "quest/level_records.h"

namespace {

// One merge: the records before, the win's time, mistakes and score, the records expected after,
// and which of the three the win is expected to better.
struct MergeCase {
  const char* what;
  bool picross;
  TLevelRecords before;
  TLevelResult win;
  TLevelRecords after;
  bool newTime, newMistakes, newScore;
};

// Lower time and mistakes are better, and higher score is better; a tie betters nothing; Fill wins
// keep only the time and leave mistakes and score at -1; and a first win fills records without
// counting as bettering them.
const MergeCase kMergeCases[] = {
    {"first Picross win sets every record, bettering none", true, {}, {95, 2, 700}, {95, 2, 700}, false, false, false},
    {"first Fill win keeps only the time", false, {}, {120, 3, 500}, {120, -1, -1}, false, false, false},
    {"faster Picross win, more mistakes, lower score", true, {95, 2, 700}, {80, 4, 600}, {80, 2, 700}, true, false, false},
    {"slower win, no mistake, higher score", true, {95, 2, 700}, {130, 0, 900}, {95, 0, 900}, false, true, true},
    {"a tie betters nothing", true, {95, 2, 700}, {95, 2, 700}, {95, 2, 700}, false, false, false},
    {"worse in every way keeps every record", true, {95, 2, 700}, {200, 5, 100}, {95, 2, 700}, false, false, false},
    {"faster Fill win", false, {120, -1, -1}, {61, 0, 0}, {61, -1, -1}, true, false, false},
    {"slower Fill win", false, {120, -1, -1}, {300, 0, 0}, {120, -1, -1}, false, false, false},
    {"a zero-mistake record cannot be bettered", true, {95, 0, 700}, {95, 0, 700}, {95, 0, 700}, false, false, false},
};

TEST(LevelRecords, AWinKeepsTheBetterValueOfEachRecord) {
  for (const MergeCase& c : kMergeCases) {
    SCOPED_TRACE(c.what);
    TLevelRecords records = c.before;
    // mergeRecords changes records in place and returns the flags of the records it bettered.
    const TNewRecords bettered = mergeRecords(records, c.win, c.picross);
    EXPECT_EQ(records.bestTime, c.after.bestTime);
    EXPECT_EQ(records.bestMistakes, c.after.bestMistakes);
    EXPECT_EQ(records.bestScore, c.after.bestScore);
    EXPECT_EQ(bettered.time, c.newTime);
    EXPECT_EQ(bettered.mistakes, c.newMistakes);
    EXPECT_EQ(bettered.score, c.newScore);
    // any() must be true exactly when at least one of the three flags is set.
    EXPECT_EQ(bettered.any(), c.newTime || c.newMistakes || c.newScore);
  }
}

}  // namespace
