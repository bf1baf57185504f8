/*
 * Turns a puzzle file path into a PuzzleFileLevel whose level is always set. Fill files go
 * straight to loadFillFileLevel. Other files are read and checked against kLargestPlayedSide, then
 * judged within the given limit. Only a LineSolvable or NeedsSearch verdict becomes a Picross
 * level, built from the first solution. Every other outcome gives a refusedLevel whose unplayable
 * holds the reason, and nonograms that reach the judge also record its verdict and time.
 */
#include "puzzle/puzzle_file_level.h"

#include "puzzle/level.h"
#include "puzzle/picross_level.h"
#include "puzzle/puzzle_file.h"

#include <cstdio>

namespace {

// Scans row by row and returns the first differing cell as 1-based text to append to a refusal, so
// a difference at r=0, c=2 reads "row 1, column 3". It returns an empty suffix when the grids
// match, and it assumes b is at least as large as a.
std::string whereTheyDiffer(const nonogram::Grid& a, const nonogram::Grid& b) {
  for (int r = 0; r < a.rows; ++r)
    for (int c = 0; c < a.cols; ++c)
      if (a.at(r, c) != b.at(r, c))
        return " (two of them differ at row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ")";
  return "";
}

}  // namespace

// The refusal is carried in unplayable alone; the rest of the level stays default-built.
std::shared_ptr<TLevel> refusedLevel(std::string why) {
  auto level = std::make_shared<TLevel>();
  level->unplayable = std::move(why);
  return level;
}

PuzzleFileLevel loadPuzzleFileLevel(const std::string& path, std::chrono::milliseconds limit) {
  PuzzleFileLevel made;
  // The kind is decided by the file name. Fill files skip the size check and the judge, so their
  // judgement stays Undecided and judgeMilliseconds stays 0.
  if (nonogram::puzzleFileKind(path) == nonogram::PuzzleFileKind::Fill) {
    made.level = loadFillFileLevel(path);
    return made;
  }
  const auto read = nonogram::readPuzzleFile(path);
  if (!read.file) {
    made.level = refusedLevel("unreadable: " + read.error.text());
    return made;
  }
  const auto& puzzle = read.file->puzzle;
  // Either side over the limit refuses the file, so a 60 x 10 grid fails on cols even though rows
  // fit, and the judge never runs on it.
  if (puzzle.rows > kLargestPlayedSide || puzzle.cols > kLargestPlayedSide) {
    made.level = refusedLevel("the grid of " + std::to_string(puzzle.cols) + " x " + std::to_string(puzzle.rows) +
                         " is too large for the game screen, which plays grids of up to " +
                         std::to_string(kLargestPlayedSide) + " x " + std::to_string(kLargestPlayedSide));
    return made;
  }
  const auto report = nonogram::judgePuzzle(puzzle, limit);
  made.judgement = report.judgement;
  made.judgeMilliseconds = report.milliseconds;
  // Logged for every judged file, whatever the verdict.
  std::printf("Puzzle file judged %s in %.0f ms: %s\n", nonogram::judgementWord(report.judgement), report.milliseconds,
              path.c_str());
  switch (report.judgement) {
    case nonogram::Judgement::LineSolvable:
    case nonogram::Judgement::NeedsSearch: break;
    case nonogram::Judgement::NotUnique:
      // NotUnique is taken to leave at least two entries in report.solutions, which
      // whereTheyDiffer compares to name one differing cell.
      made.level = refusedLevel("the puzzle has more than one solution" + whereTheyDiffer(report.solutions[0], report.solutions[1]));
      return made;
    case nonogram::Judgement::Contradictory:
      made.level = refusedLevel("the clues of the puzzle admit no solution");
      return made;
    case nonogram::Judgement::Undecided:
      // The limit is shown in whole seconds by integer division, so 20000 ms reads 20 and 1500 ms
      // reads 1.
      made.level = refusedLevel("the judge could not settle within " + std::to_string(limit.count() / 1000) +
                           " s whether the puzzle has one solution");
      return made;
  }
  // Reached only for LineSolvable and NeedsSearch; the single solution becomes the level's
  // picture.
  made.level = picrossLevelFromSolution(report.solutions[0], path);
  return made;
}
