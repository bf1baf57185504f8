// One frame of the intro's and the outro's scenes that have particles running, two seconds
// into the scene, while captions run beneath (see frame_cost.h for the figures). The argument
// is the scene: the intro's 0 (the gathering light) and 2 (the chimney smoke and lightning),
// the outro's 1 (the bonfires' sparks) and 3 (the flags' sparks).
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "frame_cost.h"

#include "effects/particle.h"
#include "platform/input.h"
#include "platform/system.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"

namespace {

constexpr int kFramesIntoScene = 120;
constexpr int kLongestWait = 60 * 60;  // frames: no scene starts later than a minute in

// The intro, read once; its set-up also makes the captions' font the outro uses.
TIntro& benchIntro() {
  static TIntro intro;
  static bool madeOnce = (intro.setup(), true);
  (void)madeOnce;
  return intro;
}

// Plays `sequence` from its start until `part` says `scene` has run two seconds; false
// when it never gets there.
template <class Sequence>
bool playInto(Sequence& sequence, const int& part, int scene) {
  input::injectMouseButton(input::MOUSE_LEFT, false);
  sequence.prepare(sys::millisecs());
  int frames = 0;
  while (part != scene && frames++ < kLongestWait) sequence.runFrame();
  for (int i = 0; i < kFramesIntoScene; ++i) sequence.runFrame();
  return part == scene;
}

void BM_IntroSceneFrame(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  TIntro& intro = benchIntro();
  const int scene = static_cast<int>(state.range(0));
  if (!playInto(intro, intro.part, scene)) {
    state.SkipWithError("the scene never came");
    return;
  }
  std::size_t particlesSeen = 0;
  benchframe::measureFrames(state, [&] {
    intro.runFrame();
    particlesSeen += intro.firstList.size() + intro.secondList.size();
  });
  state.counters["particles"] = static_cast<double>(particlesSeen) / static_cast<double>(state.iterations());
  state.counters["stillInScene"] = intro.part == scene ? 1 : 0;
}
BENCHMARK(BM_IntroSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(120)->ArgName("scene")->Arg(0)->Arg(2);

void BM_OutroSceneFrame(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  benchIntro();
  static TOutro outro;
  static bool madeOnce = (outro.setup(), true);
  (void)madeOnce;
  const int scene = static_cast<int>(state.range(0));
  if (!playInto(outro, outro.part, scene)) {
    state.SkipWithError("the scene never came");
    return;
  }
  std::size_t particlesSeen = 0;
  benchframe::measureFrames(state, [&] {
    outro.runFrame();
    particlesSeen += outro.firstParticles.size() + outro.thirdParticles.size();
  });
  state.counters["particles"] = static_cast<double>(particlesSeen) / static_cast<double>(state.iterations());
  state.counters["stillInScene"] = outro.part == scene ? 1 : 0;
}
BENCHMARK(BM_OutroSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(120)->ArgName("scene")->Arg(1)->Arg(3);

}  // namespace
