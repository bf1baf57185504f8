// One main-menu frame once the logo has grown in: the five paintings cross-fading, the
// portals pulsing and the mouse over "play" (see frame_cost.h for the figures).
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "frame_cost.h"

#include "core/globals.h"
#include "menus/main_menu.h"
#include "platform/input.h"

namespace {

void BM_MainMenuFrame(benchmark::State& state) {
  if (!openBenchWindow(state)) return;
  static TMainMenu menu;
  static bool madeOnce = (menu.setup(), true);
  (void)madeOnce;
  menu.prepare();
  float x = 512, y = 384;
  menu.guiObjectCentre("play", x, y);
  input::injectMouseMove(x + offsetX, y + offsetY);
  for (int i = 0; i < 120; ++i) menu.runFrame();  // the fade-in and the logo
  benchframe::measureFrames(state, [] { menu.runFrame(); });
  state.counters["logoGrown"] = menu.alpha;
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
