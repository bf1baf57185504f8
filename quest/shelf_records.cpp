/*
 * Keeps the shelf's win records in a map keyed by record key. `load` fills the map by parsing the
 * file at `path`, `find` looks a key up, and `addWin` merges a win into the map and rewrites the
 * whole file with `format`. `parse` reads back what `format` writes for any key without a newline.
 */
#include "quest/shelf_records.h"

#include <sstream>

#include "platform/files.h"

std::map<std::string, TLevelRecords> TShelfRecords::parse(const std::string& text) {
  std::map<std::string, TLevelRecords> records;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Drops the carriage return left at the end of lines saved with CRLF endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    TLevelRecords read;
    // A time below 0 or mistakes below −1 make the line unreadable, so it is skipped.
    if (!(fields >> read.bestTime >> read.bestMistakes) || read.bestTime < 0 || read.bestMistakes < -1) continue;
    // Exactly one space must follow the mistakes; the rest of the line, spaces included, is the
    // key. For example, "95 2 Cat House" gives time 95, mistakes 2 and the key "Cat House".
    if (fields.get() != ' ') continue;
    std::string key;
    std::getline(fields, key);
    if (!key.empty()) records[key] = read;
  }
  return records;
}

std::string TShelfRecords::format(const std::map<std::string, TLevelRecords>& records) {
  std::string text;
  for (const auto& [key, r] : records)
    if (key.find('\n') == std::string::npos)
      text += std::to_string(r.bestTime) + " " + std::to_string(r.bestMistakes) + " " + key + "\n";
  return text;
}

void TShelfRecords::load() {
  records_.clear();
  if (path.empty()) return;
  if (const auto text = files::readText(path)) records_ = parse(*text);
}

const TLevelRecords* TShelfRecords::find(const std::string& key) const {
  const auto it = records_.find(key);
  return it == records_.end() ? nullptr : &it->second;
}

TNewRecords TShelfRecords::addWin(const std::string& key, int seconds, int mistakes, bool picross) {
  // For a first win, `operator[]` creates a default record, which `mergeRecords` then compares the
  // win against.
  TLevelRecords& records = records_[key];
  TLevelResult win;
  win.time = seconds;
  win.mistakes = mistakes;
  TNewRecords bettered = mergeRecords(records, win, picross);
  records.bestScore = -1;  // the shelf keeps no score
  bettered.score = false;
  // Every win rewrites the whole file, not just the one line that changed.
  if (!path.empty()) files::writeTextAtomic(path, format(records_));
  return bettered;
}
