// Solver speed on large grids: line solving to a fixed point and the full
// uniqueness search the level compiler runs.
#include "puzzle/nonogram_solver.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Deterministic pictures: dense noise (which line solving usually completes) over a
// few solid shapes, so the set mixes long runs with broken ones.
std::vector<std::vector<bool>> makePicture(int size, std::uint32_t seed) {
  std::uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  std::vector<std::vector<bool>> pic(size, std::vector<bool>(size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) pic[r][c] = next() % 100 < 62;
  int cx = static_cast<int>(next() % size), cy = static_cast<int>(next() % size), rad = size / 4;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c)
      if ((r - cy) * (r - cy) + (c - cx) * (c - cx) <= rad * rad) pic[r][c] = true;
  return pic;
}

std::vector<nonogram::Puzzle> puzzleSet(int size) {
  std::vector<nonogram::Puzzle> set;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) set.push_back(nonogram::puzzleFromPicture(makePicture(size, seed)));
  return set;
}

void BM_LineSolve(benchmark::State& state) {
  const auto set = puzzleSet(static_cast<int>(state.range(0)));
  int completed = 0;
  for (auto _ : state) {
    completed = 0;
    for (const auto& p : set) {
      auto result = nonogram::solveByLines(p);
      completed += result.grid.complete() ? 1 : 0;
      benchmark::DoNotOptimize(result);
    }
  }
  state.counters["grids"] = static_cast<double>(set.size());
  state.counters["lineSolved"] = completed;
}

void BM_CountSolutions(benchmark::State& state) {
  const auto set = puzzleSet(static_cast<int>(state.range(0)));
  int unique = 0;
  for (auto _ : state) {
    unique = 0;
    for (const auto& p : set) {
      auto result = nonogram::countSolutions(p, 2);
      unique += result.solutions == 1 ? 1 : 0;
      benchmark::DoNotOptimize(result);
    }
  }
  state.counters["grids"] = static_cast<double>(set.size());
  state.counters["unique"] = unique;
}

}  // namespace

BENCHMARK(BM_LineSolve)->Arg(25)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountSolutions)->Arg(25)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
