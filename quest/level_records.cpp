#include "quest/level_records.h"

namespace {
// Keeps `value` when there is no record yet or when it is better; true when it beat a record.
template <class Better>
bool keepBetter(int& record, int value, Better better) {
  const bool hadRecord = record >= 0;
  if (hadRecord && !better(value, record)) return false;
  record = value;
  return hadRecord;
}
}  // namespace

TNewRecords mergeRecords(TLevelRecords& records, const TLevelResult& win, bool picross) {
  TNewRecords bettered;
  const auto lower = [](int a, int b) { return a < b; };
  bettered.time = keepBetter(records.bestTime, win.time, lower);
  if (!picross) return bettered;
  bettered.mistakes = keepBetter(records.bestMistakes, win.mistakes, lower);
  bettered.score = keepBetter(records.bestScore, win.score, [](int a, int b) { return a > b; });
  return bettered;
}
