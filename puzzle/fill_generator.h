#pragma once
// Turns an authored colour picture into a Fill level: every tile's number, and which of them
// are shown so that the picture is the only winning painting and a player can reach it by
// reasoning alone. The same picture, options and seed always give the same level.

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/fill_propagation.h"
#include "puzzle/fill_puzzle.h"

namespace fill {

struct GeneratorOptions {
  std::uint32_t seed = 1;
  // What the player is expected to work out: Pairs allows sparser numbers.
  Reasoning reasoning = Reasoning::Pairs;
  // Share of the numbers that could be hidden that stay shown anyway: 0 hides as many as the
  // reasoning allows, 1 shows every number.
  double extraNumbers = 0.0;
};

// difficulty 0 (gentlest) .. 1 (hardest): harder levels show fewer numbers and need pairs.
GeneratorOptions optionsForDifficulty(double difficulty, std::uint32_t seed);

struct GeneratedLevel {
  bool ok = false;
  std::string error;             // why the picture was rejected
  Picture picture;
  std::vector<Number> numbers;   // every tile's number (numberFits; an empty tile's colour may
                                 // differ from numberAt's first choice)
  std::vector<bool> shown;       // which of them the player sees
  Puzzle puzzle;                 // the shown numbers with the colour totals
  int shownCount = 0;
};

GeneratedLevel generateLevel(const Picture& picture, const GeneratorOptions& options);

// What every shipped level must pass: each shown number true to the solution, the solution the
// only winning painting (proven by the search), and reachable with `reasoning`. "" when it does.
// `shown` is row-major, with no number (kEmpty) where none is shown.
std::string verifyLevel(const Picture& solution, const std::vector<Number>& shown, Reasoning reasoning);

// The level file's tile string: "count showCount 0|number|colour||". A hidden number is left
// out entirely, because the game treats every stored number as a rule (it must be satisfied
// to win, it limits painting, and a zero crosses out its block) whether or not it is shown.
std::string tileString(const GeneratedLevel& level, int r, int c);

}  // namespace fill
