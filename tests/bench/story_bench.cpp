// How long the intro and the outro keep the player waiting when they start: the wall-clock
// time from the start of a showing (captions and every picture read and decoded again) to
// its first frame on screen, flip included. Both load again at each start; this tells
// whether that stalls (the aim is well under 300 ms).
#include <benchmark/benchmark.h>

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
  for (auto _ : state) {
    outro.prepare(sys::millisecs());
    gfx::cls();
    outro.update();
    outro.draw();
    gfx::flip();
  }
}
BENCHMARK(BM_OutroStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
