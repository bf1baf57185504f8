/*
 * Keeps one process-wide backend, which starts as the null backend on the system millisecond
 * clock. init() swaps in OpenAL when it can be opened, and shutdown() puts a fresh null backend
 * back, releasing the OpenAL one. Callers reach it through backend() and the two forwarding
 * helpers.
 */
#include "platform/audio.h"

#include <cstdio>

#include "platform/audio_openal.h"
#include "platform/system.h"

namespace audio {
namespace {

std::unique_ptr<Backend>& current() {
  static std::unique_ptr<Backend> backend = makeNullBackend([] { return sys::millisecs(); });
  return backend;
}

}  // namespace

void init() {
  std::string why;
  if (auto openal = makeOpenALBackend(why)) {
    current() = std::move(openal);
    return;
  }
  std::printf("Sound: %s, the game runs silent.\n", why.c_str());
  std::fflush(stdout);
}

void shutdown() { current() = makeNullBackend([] { return sys::millisecs(); }); }

Backend& backend() { return *current(); }

SoundRef loadSound(const std::string& path, int flags) { return backend().load(path, flags); }
ChannelRef cueSound(const SoundRef& sound) { return backend().cue(sound); }

}  // namespace audio
