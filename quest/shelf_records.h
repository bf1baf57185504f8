#pragma once
// The records of the puzzles won from the shelf, kept in a small file of their own: one line
// a won puzzle, "TIME MISTAKES NAME" (seconds, mistakes or -1 for Fill, the file's record key
// to the end of the line). A line that cannot be read is skipped; the file is rewritten atomically.

#include <map>
#include <string>

#include "quest/level_records.h"

class TShelfRecords {
 public:
  std::string path;  // "" keeps the records for this run only

  // Reads `path`; a missing file holds no records.
  void load();
  // The records of a won puzzle; nothing for one never won.
  const TLevelRecords* find(const std::string& key) const;
  // Keeps the better time and (Picross) mistakes of a win and saves; says which records it bettered.
  TNewRecords addWin(const std::string& key, int seconds, int mistakes, bool picross);

  static std::map<std::string, TLevelRecords> parse(const std::string& text);
  static std::string format(const std::map<std::string, TLevelRecords>& records);

 private:
  std::map<std::string, TLevelRecords> records_;
};
