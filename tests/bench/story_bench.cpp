// How long the intro and the outro keep the player waiting when they start: the wall-clock
// time from the start of a showing (captions read again, scenes reset) to its first frame on
// screen, flip included (the aim is well under 300 ms). The intro's pictures are read and
// decoded once while the loading screen runs (its cost is measured too); the outro's at its
// first showing, which the first iteration shows.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_window.h"

#include "platform/gfx.h"
#include "platform/system.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"

namespace {

void BM_IntroStartToFirstFrame(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  static TIntro intro;
  intro.setup();
  for (auto _ : state) {
    intro.prepare(sys::millisecs());
    gfx::cls();
    intro.update();
    intro.draw();
    gfx::flip();
  }
}
BENCHMARK(BM_IntroStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_OutroStartToFirstFrame(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  static TIntro intro;
  intro.setup();  // the caption font
  static TOutro outro;
  outro.setup();
  bool first = true;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    outro.prepare(sys::millisecs());
    gfx::cls();
    outro.update();
    outro.draw();
    gfx::flip();
    if (first)
      state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    first = false;
  }
}
BENCHMARK(BM_OutroStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

namespace {

void BM_IntroPicturesOnTheLoadingScreen(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  for (auto _ : state) {
    TIntro intro;
    intro.setup();
    gfx::flip();  // the textures reach the driver
  }
}
BENCHMARK(BM_IntroPicturesOnTheLoadingScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
