// Generating Fill levels from pictures of the largest sizes the game ships.
#include <benchmark/benchmark.h>

#include "puzzle/fill_generator.h"
#include "tests/support/fill_pictures.h"

namespace {

// Makes the landscape picture once, at the size given by the benchmark argument, and times only
// generateLevel on it. A failed generation skips the benchmark with the generator's own error
// text.
void generate(benchmark::State& state, fill::Reasoning reasoning) {
  const fill::Picture picture = fill::testing::landscape(static_cast<int>(state.range(0)));
  fill::GeneratorOptions options;
  options.reasoning = reasoning;
  int shown = 0;
  for (auto _ : state) {
    const fill::GeneratedLevel level = fill::generateLevel(picture, options);
    if (!level.ok) {
      state.SkipWithError(level.error.c_str());
      return;
    }
    // Holds the last run's count. Every run uses the same picture and options.
    shown = level.shownCount;
  }
  state.counters["shown"] = shown;
  state.counters["tiles"] = static_cast<double>(picture.rows * picture.cols);
}

void BM_FillGenerateSingle(benchmark::State& state) { generate(state, fill::Reasoning::Single); }
void BM_FillGeneratePairs(benchmark::State& state) { generate(state, fill::Reasoning::Pairs); }

// Arguments 20 and 30 select the picture size handed to landscape.
BENCHMARK(BM_FillGenerateSingle)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGeneratePairs)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
