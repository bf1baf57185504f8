/*
 * Sums a profile's won levels over both quest modes into totals. It also turns level records or
 * totals into display lines by filling each value into one of the seven lines of records.txt.
 */
#include "quest/records_text.h"

#include "core/globals.h"
#include "quest/format_time.h"
#include "quest/profile.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"

namespace {
// Adds up only played levels of stages with an id of 1 or more. A best time counts only when
// positive. Only a fewest-mistakes of exactly 0 counts as flawless, so a level storing −1 never
// does.
void addUp(TRecordTotals& totals, int& won, const std::vector<TProfileStagePtr>& stages) {
  for (const TProfileStagePtr& stage : stages) {
    if (stage->id < 1) continue;  // the tutorial
    for (const TProfileLevelPtr& level : stage->levels) {
      if (!level->played) continue;
      ++won;
      if (level->records.bestTime > 0) totals.bestTimes += level->records.bestTime;
      if (level->records.bestMistakes == 0) ++totals.flawless;
    }
  }
}
}  // namespace

TRecordTotals recordTotals(const TProfile& profile) {
  TRecordTotals totals;
  addUp(totals, totals.picrossWon, profile.stagesPicross);
  addUp(totals, totals.fillWon, profile.stagesFill);
  return totals;
}

void TRecordsText::load() {
  lines_.clear();
  auto file = loadTxt(dataPrefix + "txt/#LANG#/records.txt");
  // Always keeps seven entries, with empty ones if the file is missing, so `line` can index 1 to 7
  // without further checks.
  for (int n = 1; n <= 7; ++n) lines_.push_back(file ? getLine(*file, n) : "");
}

std::string TRecordsText::line(int n, const std::string& value) const {
  // Before `load`, `lines_` is empty and the bare value is returned instead of a worded line.
  return n <= static_cast<int>(lines_.size()) ? fillIn(lines_[n - 1], {value}) : value;
}

std::vector<std::string> TRecordsText::levelLines(const TLevelRecords& records) const {
  std::vector<std::string> lines;
  // A negative record is treated as absent. A level with time 95, mistakes −1 and score −1 gets a
  // single line, its formatted time.
  if (records.bestTime >= 0) lines.push_back(line(1, formatTime(records.bestTime)));
  if (records.bestMistakes >= 0) lines.push_back(line(2, std::to_string(records.bestMistakes)));
  if (records.bestScore >= 0) lines.push_back(line(3, std::to_string(records.bestScore)));
  return lines;
}

std::vector<std::string> TRecordsText::totalLines(const TRecordTotals& totals) const {
  return {line(4, std::to_string(totals.picrossWon)), line(5, std::to_string(totals.fillWon)),
          line(6, formatTime(totals.bestTimes)), line(7, std::to_string(totals.flawless))};
}
