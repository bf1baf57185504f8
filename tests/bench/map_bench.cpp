// The CPU cost of one quest-map frame (update and draw) with every environment effect running
// and all ten stages open, measured after ten seconds of effects so the particle lists are full.
// The "CPU" column is the game thread's own time: the software GL driver rasterises on its own
// threads, which this clock does not count, and the flip (where the driver waits for them) is
// left out of the timing. The driver's front end (state checks, vertex copies, binning) still
// runs on the game thread and is counted here; `perf report --comm nonaria_benchma --sort dso`
// over a run of this benchmark tells it apart from the game's own code.
#include <benchmark/benchmark.h>

#include "bench_window.h"

#include "core/globals.h"
#include "effects/particle.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "quest/level_manager.h"
#include "quest/map_screen.h"
#include "quest/profile.h"

namespace {

void BM_MapFrameWithEveryEffect(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  loadParticles();
  static TLevelManager catalogue;
  catalogue.setup();
  static TQuestContext context;
  context.catalogue = &catalogue;
  static TProfile profile(&context);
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
  input::injectMouseMove(512, 384);
  for (int i = 0; i < 600; ++i) {  // ten seconds of effects
    gfx::cls();
    map.update();
    map.draw();
    gfx::flip();
  }
  const long long callsBefore = gfx::drawCalls();
  std::size_t particlesSeen = 0;
  for (auto _ : state) {
    gfx::cls();
    map.update();
    map.draw();
    state.PauseTiming();
    particlesSeen += particles.size();
    gfx::flip();
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["particles"] = static_cast<double>(particlesSeen) / frames;
  state.counters["drawCalls"] = static_cast<double>(gfx::drawCalls() - callsBefore) / frames;
  state.counters["stages"] = static_cast<double>(map.stages.size());
}
BENCHMARK(BM_MapFrameWithEveryEffect)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
