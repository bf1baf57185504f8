#pragma once
// A puzzle file played as a level. A nonogram is read, judged, and made a Picross level whose
// picture is its one solution; one without exactly one solution is refused, as is a grid of
// more than kLargestPlayedSide tiles a side, and one larger than the play area is played
// zoomed. A Fill puzzle is read and made a Fill level by the generator of the quest's levels;
// a picture it cannot make fair, or a grid larger than the game screen can show, is refused.

#include "puzzle/nonogram_judge.h"

#include <chrono>
#include <memory>
#include <string>

class TLevel;

constexpr int kLargestPlayedSide = 50;

// How long the judge may take before a puzzle file is played.
constexpr std::chrono::milliseconds kPuzzleFileJudgeLimit{20000};

struct PuzzleFileLevel {
  std::shared_ptr<TLevel> level;  // always set; its `unplayable` says why it cannot be played
  nonogram::Judgement judgement = nonogram::Judgement::Undecided;  // nonograms only
  double judgeMilliseconds = 0;
};

// Any kind of puzzle file, chosen by its name.
PuzzleFileLevel loadPuzzleFileLevel(const std::string& path, std::chrono::milliseconds limit = kPuzzleFileJudgeLimit);

// A .fill file as a Fill level (always set; its `unplayable` says why it cannot be played).
std::shared_ptr<TLevel> loadFillFileLevel(const std::string& path);

// A level that cannot be played, saying why.
std::shared_ptr<TLevel> refusedLevel(std::string why);
