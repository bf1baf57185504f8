/*
 * Reads a puzzle file and judges it within kPuzzleFileJudgeLimit. It prints the verdict with the
 * time since the start, the size as columns by rows and any title. When the solution is not
 * unique, it then prints each solution found as a grid.
 */
#include "app/judge_command.h"

#include "puzzle/nonogram_judge.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_level.h"

#include <chrono>
#include <cstdio>

namespace {

// Prints one text line per row, with '#' for a filled cell and '.' for any other cell.
void printGrid(const nonogram::Grid& grid) {
  for (int r = 0; r < grid.rows; ++r) {
    std::string row;
    for (int c = 0; c < grid.cols; ++c) row += grid.at(r, c) == nonogram::Cell::Filled ? '#' : '.';
    std::printf("%s\n", row.c_str());
  }
}

}  // namespace

int runJudgeCommand(const std::string& path) {
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  };
  const auto read = nonogram::readPuzzleFile(path);
  if (!read.file) {
    std::printf("unreadable %.0f ms: %s\n", elapsed(), read.error.text().c_str());
    // An unreadable file still returns 0; the outcome is in the printed line, not in the exit
    // status.
    return 0;
  }
  const auto& puzzle = read.file->puzzle;
  const auto report = nonogram::judgePuzzle(puzzle, kPuzzleFileJudgeLimit);
  std::string title = read.file->title.empty() ? "" : ", \"" + read.file->title + "\"";
  std::printf("%s %.0f ms: %d x %d%s", nonogram::judgementWord(report.judgement), elapsed(), puzzle.cols, puzzle.rows,
              title.c_str());
  if (report.judgement == nonogram::Judgement::Undecided)
    std::printf(" (not settled in %lld s)", static_cast<long long>(kPuzzleFileJudgeLimit.count() / 1000));
  std::printf("\n");
  if (report.judgement == nonogram::Judgement::NotUnique) {
    for (std::size_t i = 0; i < report.solutions.size(); ++i) {
      std::printf("solution %zu:\n", i + 1);
      printGrid(report.solutions[i]);
    }
  }
  return 0;
}
