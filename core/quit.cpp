/*
 * Keeps two callback lists, filled at start-up, and runs them on the way out. quitGame runs the
 * saves in registration order, traces the reason and hands over to terminateNow. terminateNow
 * flushes output, closes the trace and runs the releases, then shuts audio and graphics before
 * exiting.
 */
#include "core/quit.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/trace.h"

namespace {
// Function-local statics, so registering during static initialisation finds the lists already
// built.
std::vector<std::function<void()>>& saves() {
  static std::vector<std::function<void()>> list;
  return list;
}
std::vector<std::function<void()>>& releases() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void onQuitSave(std::function<void()> save) { saves().push_back(std::move(save)); }
void onShutdown(std::function<void()> release) { releases().push_back(std::move(release)); }

void terminateNow(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  trace::close();
  // What still plays sounds goes before the device, so that it can close cleanly.
  for (const auto& release : releases()) release();
  audio::shutdown();
  gfx::shutdown();
  std::exit(status);
}

void quitGame(const char* reason) {
  for (const auto& save : saves()) save();
  trace::event("quit", {{"reason", std::string(reason)}});
  terminateNow(0);
}
