// One frame of a particle list: update and draw of a few thousand particles, as on the map
// (lava, smoke, snow) or behind a burst of rocks and pick-ups. With a window open the draw
// includes building the vertex batches and handing them to OpenGL; without one, only the
// game-side work is measured.
#include <benchmark/benchmark.h>

#include "core/globals.h"
#include "effects/particle.h"
#include "platform/gfx.h"
#include "platform/system.h"

namespace {

void fill(TParticleList& list, int count) {
  list.clear();
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(sys::rnd(50, 970)), y = static_cast<float>(sys::rnd(50, 710));
    const int n = sys::rnd(0, 9);
    const int blend = n >= 5 ? gfx::BLEND_ALPHA : gfx::BLEND_LIGHT;
    // Lives far longer than the run, so the list keeps its size.
    const TParticleRGB pale{200, 220, 255};
    emitParticle(n, x, y, x + 40, y - 30, x + 20, y - 60, pale, 1, 0, 0.1f, 0.3f, 0, 360, blend, 0, 100000000, &list);
  }
}

void loadImages() {
  if (!particleImages.empty()) return;
  dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  loadParticles();
}

void BM_ParticlesNoWindow(benchmark::State& state) {
  loadImages();
  TParticleList list;
  fill(list, static_cast<int>(state.range(0)));
  for (auto _ : state) updateAndDrawParticles(&list);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ParticlesOffscreenWindow(benchmark::State& state) {
  static const bool open = gfx::init() && gfx::openMode(1024, 768, false);
  if (!open) {
    state.SkipWithError("no offscreen window");
    return;
  }
  loadImages();
  sys::setFixedStep(true);  // flip does not wait for the next 60 Hz tick
  TParticleList list;
  fill(list, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    gfx::cls();
    updateAndDrawParticles(&list);
    gfx::flip();
  }
  sys::setFixedStep(false);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_ParticlesNoWindow)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesOffscreenWindow)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
