#pragma once
// A puzzle file played as a Picross level: read, judged, and made a level whose picture is
// its one solution. A puzzle without exactly one solution is refused, as is a grid larger
// than the game screen can show.

#include "puzzle/nonogram_judge.h"

#include <chrono>
#include <memory>
#include <string>

class TLevel;

// How long the judge may take before a puzzle file is played.
constexpr std::chrono::milliseconds kPuzzleFileJudgeLimit{20000};

struct PuzzleFileLevel {
  std::shared_ptr<TLevel> level;  // always set; its `unplayable` says why it cannot be played
  nonogram::Judgement judgement = nonogram::Judgement::Undecided;
  double judgeMilliseconds = 0;
};

PuzzleFileLevel loadPuzzleFileLevel(const std::string& path, std::chrono::milliseconds limit = kPuzzleFileJudgeLimit);
