#pragma once
// What a screen's frame costs, measured over the benchmark loop and reported per frame:
//   processCpu_ms  the whole process's CPU: the game thread and the driver's own threads
//   gameCpu_ms     the game thread's CPU: update, draw, the drawing layer, and the driver's
//                  work done on this thread (state checks, vertex copies, binning, the flip)
//   driverCpu_ms   the part of gameCpu_ms spent inside the driver's calls
//   ownCpu_ms      gameCpu_ms less driverCpu_ms: the game's own work
//   drawCalls, blended_kpx, opaque_kpx   what the driver was asked to do
//   driverCalls    the driver calls timed (draw calls, clears, uploads, viewports, the flip)
// Timing the driver's calls reads the thread's CPU clock twice a call, a system call each;
// what those readings cost is measured once and taken off the figures.
#include <benchmark/benchmark.h>

#include <time.h>

#include <functional>

#include "platform/gfx.h"

namespace benchframe {

inline long long cpuNanos(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The thread CPU time one timed call adds inside its timing (between its two readings) and
// outside it, in nanoseconds.
struct ReadingCost {
  double inside = 0, outside = 0;
};

inline ReadingCost readingCost() {
  static const ReadingCost cost = [] {
    constexpr int kRounds = 20000;
    long long inside = 0;
    const long long begin = cpuNanos(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < kRounds; ++i) {
      const long long start = cpuNanos(CLOCK_THREAD_CPUTIME_ID);
      inside += cpuNanos(CLOCK_THREAD_CPUTIME_ID) - start;
    }
    const long long whole = cpuNanos(CLOCK_THREAD_CPUTIME_ID) - begin;
    return ReadingCost{static_cast<double>(inside) / kRounds, static_cast<double>(whole - inside) / kRounds};
  }();
  return cost;
}

// Runs `frame` once per benchmark iteration (a whole frame, flip included) and reports its cost.
inline void measureFrames(benchmark::State& state, const std::function<void()>& frame) {
  const ReadingCost reading = readingCost();
  gfx::setTimingDriverCalls(true);
  const gfx::DrawStats before = gfx::drawStats();
  const long long processBefore = cpuNanos(CLOCK_PROCESS_CPUTIME_ID);
  const long long gameBefore = cpuNanos(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) frame();
  const long long game = cpuNanos(CLOCK_THREAD_CPUTIME_ID) - gameBefore;
  const long long process = cpuNanos(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
  const gfx::DrawStats after = gfx::drawStats();
  gfx::setTimingDriverCalls(false);

  const double frames = static_cast<double>(state.iterations());
  const double timed = static_cast<double>(after.driverCallsTimed - before.driverCallsTimed);
  const double readings = timed * (reading.inside + reading.outside);
  const double driver = static_cast<double>(after.driverNanos - before.driverNanos) - timed * reading.inside;
  const double gameCpu = static_cast<double>(game) - readings;
  auto perFrameMs = [frames](double nanos) { return nanos / 1e6 / frames; };
  state.counters["processCpu_ms"] = perFrameMs(static_cast<double>(process) - readings);
  state.counters["gameCpu_ms"] = perFrameMs(gameCpu);
  state.counters["driverCpu_ms"] = perFrameMs(driver);
  state.counters["ownCpu_ms"] = perFrameMs(gameCpu - driver);
  state.counters["drawCalls"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
  state.counters["driverCalls"] = timed / frames;
  state.counters["blended_kpx"] = (after.pixelsBlended - before.pixelsBlended) / 1000 / frames;
  state.counters["opaque_kpx"] = (after.pixelsOpaque - before.pixelsOpaque) / 1000 / frames;
}

}  // namespace benchframe
