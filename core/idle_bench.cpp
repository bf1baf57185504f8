/*
 * Measures an untouched screen. A hook run between frames clicks the studio mark away and waits
 * past it and the loading screen. On the first other screen it records the frame counts, processor
 * time and wall time. Once that many frames of the screen have been flipped, it prints the frames
 * drawn and the time spent, and ends the program.
 */
#include "core/idle_bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/quit.h"
#include "core/screens.h"
#include "core/startup_bench.h"
#include "platform/gfx.h"

namespace {
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User plus system processor time; the microsecond parts are added before scaling, so 600000 and
  // 500000 give 1.1 s.
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Watch {
  long long frames = 0;
  std::string screen;  // the screen watched, once it runs
  long long firstFrame = 0, drawnBefore = 0;
  double cpuBefore = 0;
  std::chrono::steady_clock::time_point wallBefore;
};

void betweenFrames(Watch& watch) {
  const std::string screen = screens::innermostName();
  if (watch.screen.empty()) {
    if (screen == "branding") clickAtTheStudioMark();
    if (screen.empty() || screen == "branding" || screen == "loadingScreen") return;
    watch.screen = screen;
    watch.firstFrame = gfx::framesShown();
    watch.drawnBefore = gfx::framesDrawn();
    watch.cpuBefore = cpuSeconds();
    watch.wallBefore = std::chrono::steady_clock::now();
    return;
  }
  // Called before the frame is counted: this many frames of the screen have been flipped.
  if (gfx::framesShown() - watch.firstFrame < watch.frames) return;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - watch.wallBefore;
  std::fprintf(stderr, "idle: %lld frames of %s, %lld drawn, %.2f s of processor time, %.2f s in all\n",
               watch.frames, watch.screen.c_str(), gfx::framesDrawn() - watch.drawnBefore,
               cpuSeconds() - watch.cpuBefore, wall.count());
  terminateNow(0);
}
}  // namespace

void startIdleBench(int frames) {
  // Static, so the hook's lambda, which captures nothing, still reaches it for the rest of the
  // program.
  static Watch watch;
  watch.frames = frames;
  gfx::setFrameHook([] { betweenFrames(watch); });
}
