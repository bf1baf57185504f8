/*
 * Builds the plain-text per-stage summary. The levels are cut into consecutive chunks of
 * levelsPerStage, the last one possibly shorter, and each chunk becomes one fixed-width line under
 * a header. A small Range accumulator collects the low, high and mean of the difficulty and of the
 * share, the share scaled to percent.
 */
#include "tools/levels/stage_table.h"

#include <algorithm>
#include <cstdio>

namespace levelc {

namespace {

struct Range {
  double low = 0, high = 0, sum = 0;
  int count = 0;
  void add(double v) {
    // The first value sets both bounds, since count is still 0 then; later values only widen them.
    low = count ? std::min(low, v) : v;
    high = count ? std::max(high, v) : v;
    sum += v;
    ++count;
  }
  double mean() const { return count ? sum / count : 0; }
};

std::string sizeText(const LevelFigures& level) {
  return std::to_string(level.rows) + "x" + std::to_string(level.cols);
}

}  // namespace

std::string stageTable(const std::vector<LevelFigures>& levels, int levelsPerStage, const std::string& difficultyName,
                       const std::string& shareName) {
  // Returns "" for no levels or a group size below 1; a size of 0 would never advance the loop.
  if (levelsPerStage < 1 || levels.empty()) return "";
  char line[200];
  std::snprintf(line, sizeof line, "stage levels  sizes (smallest .. largest)  %-22s %s\n", difficultyName.c_str(),
                shareName.c_str());
  std::string table = line;
  for (size_t first = 0; first < levels.size(); first += levelsPerStage) {
    const size_t end = std::min(levels.size(), first + levelsPerStage);
    Range difficulty, share;
    size_t smallest = first, largest = first;
    for (size_t i = first; i < end; ++i) {
      const auto& level = levels[i];
      difficulty.add(level.difficulty);
      share.add(level.share * 100);
      const int area = level.rows * level.cols;
      if (area < levels[smallest].rows * levels[smallest].cols) smallest = i;
      // On equal areas, smallest keeps the first level (strict <) and largest takes the last (>=).
      // With areas 25, 100, 100, smallest is the first level and largest the third.
      if (area >= levels[largest].rows * levels[largest].cols) largest = i;
    }
    // The stage number is first / levelsPerStage + 1: with 10 levels a stage, first = 20 prints
    // stage 3. snprintf cuts a line at 199 characters.
    std::snprintf(line, sizeof line, "%5zu %6zu  %-8s .. %-15s %5.2f-%-5.2f mean %5.2f   %3.0f-%3.0f %% mean %3.0f %%\n",
                  first / levelsPerStage + 1, end - first, sizeText(levels[smallest]).c_str(),
                  sizeText(levels[largest]).c_str(), difficulty.low, difficulty.high, difficulty.mean(), share.low,
                  share.high, share.mean());
    table += line;
  }
  return table;
}

}  // namespace levelc
