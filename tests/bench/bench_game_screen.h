#pragma once
// The game screen as start-up makes it, with the play effects it connects (sparks, rocks,
// hint pick-ups), made once for all the benchmarks that show it, and a level started on it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_window.h"

#include "app/play_effects.h"
#include "core/globals.h"
#include "effects/flying_rock.h"
#include "effects/particle.h"
#include "platform/input.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"

inline TMainGame* benchGameScreen(benchmark::State& state) {
  static TMainGame* screen = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (!openBenchWindow(state)) return nullptr;
    loadParticles();
    loadRockImages();
    loadHintImage();
    static TMainGame game;
    game.setup();
    static TPlayEffects effects(game);
    game.playEvents = &effects;
    mainGame = screen = &game;
  }
  if (!screen) state.SkipWithError("no data root or no display");
  return screen;
}

// The level of the data root at `path`, which must be 25 x 25, started on the screen.
inline std::shared_ptr<TLevel> startBenchLevel(TMainGame& screen, const char* path, benchmark::State& state) {
  std::shared_ptr<TLevel> level = LoadLevel(path);
  if (!level || level->rows != 25 || level->cols != 25) {
    state.SkipWithError("the 25 x 25 level is missing");
    return nullptr;
  }
  input::injectMouseButton(input::MOUSE_LEFT, false);
  clearParticles();
  screen.setLevel(level);
  screen.prepare();
  return level;
}

inline void runGameFrames(TMainGame& screen, int count) {
  for (int i = 0; i < count; ++i) screen.runFrame();
}

// The mouse to (x, y) in the game's logical units.
inline void moveMouseTo(float x, float y) { input::injectMouseMove(x + offsetX, y + offsetY); }
