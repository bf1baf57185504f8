#pragma once
// Hard one-colour nonograms made for the judge's benchmark: random noise, then, while the
// judge finds two solutions, one cell where they differ is flipped in the picture, until
// the picture is the only solution. Kept only when line logic alone cannot finish it.

#include "puzzle/nonogram_judge.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hardnonograms {

struct Made {
  nonogram::Puzzle puzzle;
  int size = 0;
  int density = 0;  // per cent of filled cells in the noise
  std::uint32_t seed = 0;
  int flips = 0;
};

inline std::optional<Made> make(int size, int density, std::uint32_t seed) {
  std::uint32_t state = seed * 2654435761u + 0x9e3779b9u;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  std::vector<std::vector<bool>> picture(static_cast<std::size_t>(size), std::vector<bool>(static_cast<std::size_t>(size)));
  for (auto& row : picture)
    for (std::size_t c = 0; c < row.size(); ++c) row[c] = static_cast<int>(next() % 100) < density;
  for (int flips = 0; flips < 60; ++flips) {
    const nonogram::Puzzle puzzle = nonogram::puzzleFromPicture(picture);
    const auto report = nonogram::judgePuzzle(puzzle, std::chrono::seconds(30));
    if (report.judgement == nonogram::Judgement::NeedsSearch) return Made{puzzle, size, density, seed, flips};
    if (report.judgement != nonogram::Judgement::NotUnique) return std::nullopt;
    std::vector<int> differ;
    const auto& a = report.solutions[0].cells;
    const auto& b = report.solutions[1].cells;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) differ.push_back(static_cast<int>(i));
    const int cell = differ[next() % differ.size()];
    auto&& flip = picture[static_cast<std::size_t>(cell / size)][static_cast<std::size_t>(cell % size)];
    flip = !flip;
  }
  return std::nullopt;
}

// The benchmark's set: two of each size, the first seeds from `firstSeed` that give one.
inline std::vector<Made> makeSet() {
  struct Size {
    int side, density;
  };
  const Size sizes[] = {{30, 50}, {40, 52}, {50, 55}, {60, 57}, {80, 60}, {100, 62}};
  std::vector<Made> set;
  for (const auto& s : sizes) {
    int kept = 0;
    for (std::uint32_t seed = 1; kept < 2 && seed < 40; ++seed) {
      if (auto made = make(s.side, s.density, seed)) {
        set.push_back(*made);
        ++kept;
      }
    }
  }
  return set;
}

}  // namespace hardnonograms
