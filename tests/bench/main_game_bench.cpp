// What one game-screen frame costs on a 20 x 20 level in a 1024 x 768 window, counted two
// ways: the game's own CPU time (the main thread: update, draw and the drawing layer) and
// the whole process's CPU time, which adds the driver's threads and the flip. A software
// driver spends most of a frame in its own threads, so only the second figure says whether
// a machine without a GPU holds 60 frames a second.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include "core/delta_time.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/letterbox.h"
#include "platform/embedded_fonts.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/tile.h"

namespace {

double cpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The game screen in an open 1024 x 768 window, made once for all benchmarks.
TMainGame* gameScreen(benchmark::State& state) {
  static TMainGame* screen = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (chdir(NONARIA_DATA_ROOT) != 0 || !gfx::init()) return nullptr;
    sys::setFixedStep(true);
    files::registerEmbeddedFonts();
    static TDeltaTime clock;
    clock.SetFPS(60);
    deltaTime = &clock;
    windowSizeOverrideWidth = kLogicalWidth;
    windowSizeOverrideHeight = kLogicalHeight;
    openGraphics(kLogicalWidth, kLogicalHeight, 0, 0);
    if (!gfx::isOpen()) return nullptr;
    input::setScripted(true);
    static TMainGame game;
    game.setup();
    mainGame = screen = &game;
  }
  if (!screen) state.SkipWithError("no data root or no display");
  return screen;
}

std::shared_ptr<TLevel> startLevel(TMainGame& screen, const char* path, benchmark::State& state) {
  std::shared_ptr<TLevel> level = LoadLevel(path);
  if (!level || level->rows != 20 || level->cols != 20) {
    state.SkipWithError("the 20 x 20 level is missing");
    return nullptr;
  }
  input::injectMouseButton(input::MOUSE_LEFT, false);
  screen.setLevel(level);
  screen.prepare();
  return level;
}

// One frame as the screen's own loop runs it.
void frame(TMainGame& screen) {
  gfx::cls();
  screen.update();
  screen.draw();
  endFrame(0);
}

void runFrames(TMainGame& screen, int count) {
  for (int i = 0; i < count; ++i) frame(screen);
}

void moveTo(float x, float y) { input::injectMouseMove(x + offsetX, y + offsetY); }

// Times the frames of the benchmark loop and reports what each cost; the argument 0 draws
// every frame in full, without the drawing layer's shortcuts.
void measureFrames(TMainGame& screen, benchmark::State& state) {
  gfx::setDrawingShortcuts(state.range(0) != 0);
  runFrames(screen, 2);
  const gfx::DrawStats before = gfx::drawStats();
  const double processBefore = cpuSeconds(RUSAGE_SELF), gameBefore = cpuSeconds(RUSAGE_THREAD);
  for (auto _ : state) frame(screen);
  const double frames = static_cast<double>(state.iterations());
  const gfx::DrawStats after = gfx::drawStats();
  state.counters["processCpu_ms"] = (cpuSeconds(RUSAGE_SELF) - processBefore) * 1000 / frames;
  state.counters["gameCpu_ms"] = (cpuSeconds(RUSAGE_THREAD) - gameBefore) * 1000 / frames;
  state.counters["drawCalls"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
  state.counters["blended_kpx"] = (after.pixelsBlended - before.pixelsBlended) / 1000 / frames;
  state.counters["opaque_kpx"] = (after.pixelsOpaque - before.pixelsOpaque) / 1000 / frames;
  gfx::setDrawingShortcuts(true);
}

// A Picross level with a drag line held ten tiles long.
void BM_PicrossFrameDuringDrag(benchmark::State& state) {
  TMainGame* screen = gameScreen(state);
  if (!screen) return;
  std::shared_ptr<TLevel> level = startLevel(*screen, "data/levelSA/a070-tower.lvl", state);
  if (!level) return;
  runFrames(*screen, 60);  // the entrance
  const TATile& from = *level->atiles[4][2];
  const TATile& to = *level->atiles[4][12];
  moveTo(static_cast<float>(from.x), static_cast<float>(from.y));
  input::injectMouseButton(input::MOUSE_LEFT, true);
  runFrames(*screen, 3);
  moveTo(static_cast<float>(to.x), static_cast<float>(to.y));
  runFrames(*screen, 3);
  measureFrames(*screen, state);
  state.counters["dragLine"] = static_cast<double>(screen->overTiles.size());
  input::injectMouseButton(input::MOUSE_LEFT, false);
}
BENCHMARK(BM_PicrossFrameDuringDrag)->Unit(benchmark::kMillisecond)->Iterations(300)->ArgName("shortcuts")->Arg(1)->Arg(0);

// A Fill level with a colour in hand and the mouse over the grid.
void BM_FillFrameWithColourInHand(benchmark::State& state) {
  TMainGame* screen = gameScreen(state);
  if (!screen) return;
  std::shared_ptr<TLevel> level = startLevel(*screen, "data/levels/f087-sunset-ship.lvl", state);
  if (!level) return;
  runFrames(*screen, 90);  // the tiles fly in
  moveTo(924, 266);  // the palette's first colour
  input::injectMouseButton(input::MOUSE_LEFT, true);
  runFrames(*screen, 1);
  input::injectMouseButton(input::MOUSE_LEFT, false);
  runFrames(*screen, 2);
  const TTile& over = *level->tile[10][10];
  moveTo(over.x, over.y);
  runFrames(*screen, 3);
  measureFrames(*screen, state);
  state.counters["colourInHand"] = screen->pickedColor ? 1 : 0;
}
BENCHMARK(BM_FillFrameWithColourInHand)->Unit(benchmark::kMillisecond)->Iterations(300)->ArgName("shortcuts")->Arg(1)->Arg(0);

}  // namespace
