// The CPU cost of one game-screen frame (update and draw, the drawing layer's own work
// included, the GPU's excluded) on a 20 x 20 Picross level while a drag line is held.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/letterbox.h"
#include "platform/embedded_fonts.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "resources/mouse.h"

namespace {

void BM_GameFrameDuringDrag(benchmark::State& state) {
  if (chdir(NONARIA_DATA_ROOT) != 0 || !gfx::init()) {
    state.SkipWithError("no data root or no display");
    return;
  }
  sys::setFixedStep(true);
  files::registerEmbeddedFonts();
  static TDeltaTime clock;
  clock.SetFPS(60);
  deltaTime = &clock;
  openGraphics(1024, 768, 0, 0);
  if (!gfx::isOpen()) {
    state.SkipWithError("no window");
    return;
  }
  input::setScripted(true);
  static TMainGame screen;
  mainGame = &screen;
  screen.setup();
  std::shared_ptr<TLevel> level = LoadLevel("data/levelSA/a070-tower.lvl");
  if (level->rows != 20 || level->cols != 20) {
    state.SkipWithError("the 20 x 20 level is missing");
    return;
  }
  screen.setLevel(level);
  screen.prepare();
  screen.fade = 0;
  screen.dFade = 0;
  // Press on one tile and hold the button over another one ten tiles along.
  const TATile& from = *level->atiles[4][2];
  const TATile& to = *level->atiles[4][12];
  input::injectMouseMove(static_cast<float>(from.x) + offsetX, static_cast<float>(from.y) + offsetY);
  input::injectMouseButton(input::MOUSE_LEFT, true);
  for (int i = 0; i < 3; ++i) {
    screen.update();
    screen.draw();
    gfx::flip();
  }
  input::injectMouseMove(static_cast<float>(to.x) + offsetX, static_cast<float>(to.y) + offsetY);
  const long long callsBefore = gfx::drawCalls();
  for (auto _ : state) {
    gfx::cls();
    screen.update();
    screen.draw();
    state.PauseTiming();
    gfx::flip();
    state.ResumeTiming();
  }
  state.counters["dragLine"] = static_cast<double>(screen.overTiles.size());
  state.counters["drawCalls"] =
      static_cast<double>(gfx::drawCalls() - callsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrameDuringDrag)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
