/*
 * Supports the --bench-startup run. startStartupBench hooks betweenFrames onto the display's
 * frames. On the first frame it prints the time since process start and the processor time. While
 * the innermost screen is "branding" it injects clicks. When "mainMenu" or "titleScreen" is the
 * innermost screen, it prints the times and peak memory and ends the process.
 */
#include "core/startup_bench.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/quit.h"
#include "core/screens.h"
#include "platform/gfx.h"
#include "platform/input.h"

double msSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat;
  std::getline(statFile, stat);
  // The command name in parentheses may hold spaces: count the fields after its end.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  // Skipping the two characters ") " leaves field 3 as the first one read, so the loop counter
  // matches the field numbers of /proc/self/stat.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Field 22 is the process start time in clock ticks since boot; a line with fewer fields ends
  // the loop and returns -1.
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) {
      timespec now{};
      clock_gettime(CLOCK_BOOTTIME, &now);
      // Ticks become milliseconds by dividing by _SC_CLK_TCK; at 100 ticks per second, a field of
      // 12345 gives 123450 ms.
      const double startedMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
      // CLOCK_BOOTTIME counts from boot like the start field, so the difference is this process's
      // age.
      return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - startedMs;
    }
  return -1;
}

long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

namespace {
// Processor time the whole process (every thread) has used so far.
double cpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

struct Watch {
  bool firstShown = false;
};

void betweenFrames(Watch& watch) {
  // The flag makes only the first frame print its time.
  if (!watch.firstShown) {
    watch.firstShown = true;
    std::fprintf(stderr, "startup: first frame after %.0f ms (%.0f ms of processor time)\n", msSinceProcessStart(),
                 cpuMs());
  }
  const std::string screen = screens::innermostName();
  if (screen == "branding") {
    clickAtTheStudioMark();
  } else if (screen == "mainMenu" || screen == "titleScreen") {
    std::fprintf(stderr, "startup: main menu after %.0f ms (%.0f ms of processor time)\n", msSinceProcessStart(),
                 cpuMs());
    // Adding 512 rounds to the nearest megabyte; for example, 1536 kB prints as 2 MB.
    std::fprintf(stderr, "startup: peak resident memory %ld MB\n", (peakResidentKb() + 512) / 1024);
    terminateNow(0);
  }
}
}  // namespace

void clickAtTheStudioMark() {
  // The count survives between calls, so even calls press the left button and odd calls release
  // it.
  static long long frames = 0;
  input::injectMouseButton(input::MOUSE_LEFT, frames++ % 2 == 0);
}

void startStartupBench() {
  // Static so the captureless hook can still reach it after this function returns.
  static Watch watch;
  gfx::setFrameHook([] { betweenFrames(watch); });
}
