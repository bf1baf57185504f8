#pragma once
// What every screen benchmark needs first: the built data root as working folder, a fixed
// frame step, the embedded fonts, the frame clock and a 1024 x 768 window whose input comes
// from the benchmark. False (and the benchmark skipped) when there is no display.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include "core/delta_time.h"
#include "core/globals.h"
#include "core/letterbox.h"
#include "platform/embedded_fonts.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"

inline bool openBenchWindow(benchmark::State& state) {
  if (chdir(NONARIA_DATA_ROOT) != 0 || !gfx::init()) {
    state.SkipWithError("no data root or no display");
    return false;
  }
  sys::setFixedStep(true);
  files::registerEmbeddedFonts();
  static TDeltaTime clock;
  clock.SetFPS(60);
  deltaTime = &clock;
  // As the game opens a window of the size its options name: without it, the size would
  // follow the desktop's, which a benchmark does not know.
  windowSizeOverrideWidth = kLogicalWidth;
  windowSizeOverrideHeight = kLogicalHeight;
  openGraphics(kLogicalWidth, kLogicalHeight, 0, 0);
  if (!gfx::isOpen()) {
    state.SkipWithError("no window");
    return false;
  }
  input::setScripted(true);
  return true;
}
