// The judge on hard puzzles made for it (hard_nonograms.h): one timed judging each.
#include <benchmark/benchmark.h>

#include "tests/bench/hard_nonograms.h"

#include <string>

namespace {

// Built on the first call and shared by every run, so the slow making of the puzzles is never part
// of the timing.
const std::vector<hardnonograms::Made>& hardSet() {
  static const std::vector<hardnonograms::Made> set = hardnonograms::makeSet();
  return set;
}

void BM_JudgeHardPuzzle(benchmark::State& state) {
  const auto& set = hardSet();
  // The range 0 to 11 matches two puzzles for each of six sizes. Making a set can yield fewer, so
  // higher indexes are skipped.
  const auto index = static_cast<std::size_t>(state.range(0));
  if (index >= set.size()) {
    state.SkipWithError("the set has fewer puzzles");
    return;
  }
  const auto& made = set[index];
  nonogram::JudgeReport report;
  // One iteration is enough. The report of that single judging feeds the counters below.
  for (auto _ : state) report = nonogram::judgePuzzle(made.puzzle);
  int open = 0;
  // Counts the cells that line logic left undecided.
  for (auto cell : report.lineGrid.cells) open += cell == nonogram::Cell::Unknown ? 1 : 0;
  state.SetLabel(std::to_string(made.size) + "x" + std::to_string(made.size) + " noise " + std::to_string(made.density) +
                 "% seed " + std::to_string(made.seed) + ": " + nonogram::judgementWord(report.judgement));
  state.counters["openAfterLines"] = open;
  state.counters["guesses"] = static_cast<double>(report.guesses);
  state.counters["probes"] = static_cast<double>(report.probes);
}

}  // namespace

// Iterations(1) keeps each of the twelve puzzles to a single judging.
BENCHMARK(BM_JudgeHardPuzzle)->DenseRange(0, 11)->Iterations(1)->Unit(benchmark::kMillisecond);
