// One quest-map frame with every environment effect running and all ten stages open, measured
// after ten seconds of effects so the particle lists are full (see frame_cost.h for the
// figures). `perf report --comm nonaria_benchma --sort dso` over a run of this benchmark tells
// the driver's share of the game thread apart from the game's own code.
#include <benchmark/benchmark.h>

#include "bench_quest.h"
#include "bench_window.h"
#include "frame_cost.h"

#include "core/globals.h"
#include "effects/particle.h"
#include "platform/input.h"
#include "quest/map_screen.h"
#include "quest/profile.h"

namespace {

void BM_MapFrameWithEveryEffect(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  loadParticles();
  clearParticles();
  TLevelManager& catalogue = benchCatalogue();
  static TProfile profile(benchQuestContext());
  profile.tryb = TRYB_PICROSS;
  for (int id = 1; id <= static_cast<int>(catalogue.stagesArizona.size()); ++id) {
    profile.QUEST_GetStageData(id)->unlocked = 1;
    profile.QUEST_UnlockShowDone(id);
  }
  static TMapScreen map;
  map.links.profile = [] { return &profile; };
  map.links.catalogue = &catalogue;
  map.setup();
  map.prepare();
  map.fade = 0;
  input::injectMouseMove(512 + offsetX, 384 + offsetY);
  for (int i = 0; i < 600; ++i) map.runFrame();  // ten seconds of effects
  std::size_t particlesSeen = 0;
  benchframe::measureFrames(state, [&] {
    map.runFrame();
    particlesSeen += particles.size();
  });
  state.counters["particles"] = static_cast<double>(particlesSeen) / static_cast<double>(state.iterations());
  state.counters["stages"] = static_cast<double>(map.stages.size());
}
BENCHMARK(BM_MapFrameWithEveryEffect)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
