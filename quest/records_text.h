#pragma once
// The words that show a player's records: a level's best results on the stage screen, and a
// player's totals in the player list.

#include <string>
#include <vector>

#include "quest/level_records.h"

class TProfile;

// What a player's records add up to over both quests (the tutorials left out).
struct TRecordTotals {
  int picrossWon = 0;
  int fillWon = 0;
  int bestTimes = 0;  // seconds: the best times of the won levels that have one, added up
  int flawless = 0;   // Picross levels whose fewest mistakes is 0
};
TRecordTotals recordTotals(const TProfile& profile);

class TRecordsText {
 public:
  void load();  // txt/#LANG#/records.txt
  // One line a record the level has: its best time, then (Picross) mistakes and score.
  std::vector<std::string> levelLines(const TLevelRecords& records) const;
  std::vector<std::string> totalLines(const TRecordTotals& totals) const;

 private:
  std::vector<std::string> lines_;
  std::string line(int n, const std::string& value) const;
};
