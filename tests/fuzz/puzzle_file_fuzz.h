#pragma once
// What both puzzle-file targets check on a file that reads: a goal agrees with the clues,
// and on a small grid every solution the judge reports agrees with them too.
#include <cstdlib>

#include "puzzle/nonogram_judge.h"
#include "puzzle/puzzle_file.h"

namespace fuzzcheck {

inline bool agrees(const nonogram::Puzzle& puzzle, const nonogram::Grid& grid) {
  std::vector<std::vector<bool>> picture(static_cast<std::size_t>(grid.rows));
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c) picture[static_cast<std::size_t>(r)].push_back(grid.at(r, c) == nonogram::Cell::Filled);
  const auto drawn = nonogram::puzzleFromPicture(picture);
  return drawn.rowClues == puzzle.rowClues && drawn.colClues == puzzle.colClues;
}

inline void check(const nonogram::PuzzleFileRead& read) {
  if (!read.file) {
    if (read.error.reason.empty()) std::abort();  // every refusal says why
    return;
  }
  const auto& file = *read.file;
  if (file.goal && !agrees(file.puzzle, *file.goal)) std::abort();
  if (file.puzzle.rows * file.puzzle.cols > 400) return;  // the reader is under test, not the judge's patience
  const auto report = nonogram::judgePuzzle(file.puzzle, std::chrono::milliseconds(2000));
  for (const auto& solution : report.solutions)
    if (!agrees(file.puzzle, solution)) std::abort();
  if (file.goal && (report.judgement == nonogram::Judgement::Contradictory)) std::abort();
}

}  // namespace fuzzcheck
