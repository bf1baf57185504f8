// The cost, on the game thread, of starting music: loading a track the first time it plays
// (it is streamed, so only its headers are read) and cueing and starting it. Runs on
// OpenAL Soft's null output when ALSOFT_DRIVERS=null is set.
#include <benchmark/benchmark.h>

#include "platform/audio_openal.h"
#include "tests/unit/audio_fixtures.h"

namespace {

struct Track {
  audiotest::TempDir dir;
  std::string path = (dir.path() / "track.ogg").string();
  Track() { audiotest::writeOgg(path, audiotest::Tone{2, 44100, 16, 90.0, 0.5}); }
};

const Track& track() {
  static Track made;
  return made;
}

std::unique_ptr<audio::Backend> openBackend(benchmark::State& state) {
  std::string why;
  auto backend = audio::makeOpenALBackend(why);
  if (!backend) state.SkipWithError(("no OpenAL device: " + why).c_str());
  return backend;
}

void BM_LoadTrackFirstTime(benchmark::State& state) {
  const std::string& path = track().path;
  auto backend = openBackend(state);
  if (!backend) return;
  for (auto _ : state) benchmark::DoNotOptimize(backend->load(path, audio::LOOP));
}

void BM_CueAndStartStreamedTrack(benchmark::State& state) {
  auto backend = openBackend(state);
  if (!backend) return;
  auto sound = backend->load(track().path, audio::LOOP);
  for (auto _ : state) {
    auto channel = backend->cue(sound);
    if (!channel) {
      state.SkipWithError("out of OpenAL sources");
      return;
    }
    channel->setVolume(0);
    channel->resume();
    benchmark::DoNotOptimize(channel->playing());
  }
}

BENCHMARK(BM_LoadTrackFirstTime)->Unit(benchmark::kMicrosecond);
// Dropped channels give their voices back a moment later, on the streaming thread; a game
// starts a few tracks a minute, far below the device's voices.
BENCHMARK(BM_CueAndStartStreamedTrack)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
