// The silent backend: for machines without a sound device, and for tests. Files are still
// read and checked, so a broken sound fails here exactly as it would on a device.

#include <algorithm>

#include "platform/audio.h"
#include "platform/audio_decode.h"

namespace audio {
namespace {

// Keeps only what load measured and the loop flag; no samples are held.
class NullSound final : public Sound {
 public:
  NullSound(double seconds, bool loops) : seconds_(seconds), loops_(loops) {}
  double seconds() const override { return seconds_; }
  bool loops() const override { return loops_; }

 private:
  double seconds_;
  bool loops_;
};

// Imitates a device channel by time alone: the milliseconds played before the last pause are
// summed in played_, and the time since resumedAt_ is added while playing.
class NullChannel final : public Channel {
 public:
  NullChannel(SoundRef sound, std::function<int()> clock) : sound_(std::move(sound)), clock_(std::move(clock)) {}

  void setVolume(float volume) override { volume_ = std::max(0.0f, volume); }
  float volume() const override { return volume_; }

  void resume() override {
    // Only a paused channel can start, so stop is final and a second resume does not reset
    // resumedAt_.
    if (state_ != State::PAUSED) return;
    state_ = State::PLAYING;
    resumedAt_ = clock_();
  }

  void pause() override {
    // Pausing a channel that has run out or was stopped changes nothing.
    if (!playing()) return;
    played_ += clock_() - resumedAt_;
    state_ = State::PAUSED;
  }

  void stop() override { state_ = State::STOPPED; }

  bool playing() const override {
    if (state_ != State::PLAYING) return false;
    if (sound_->loops()) return true;
    const long long playedMs = played_ + (clock_() - resumedAt_);
    // For example, a 2.5 s sound played 1000 ms, paused, then resumed 1500 ms ago has played 2500
    // ms, which is not below 2500, so it has finished.
    return double(playedMs) < sound_->seconds() * 1000.0;
  }

 private:
  enum class State { PAUSED, PLAYING, STOPPED };
  SoundRef sound_;
  std::function<int()> clock_;
  State state_ = State::PAUSED;
  float volume_ = 1;
  long long played_ = 0;
  int resumedAt_ = 0;
};

class NullBackend final : public Backend {
 public:
  explicit NullBackend(std::function<int()> clock) : clock_(std::move(clock)) {}

  SoundRef load(const std::string& path, int flags) override {
    // With decodeAll false, the file is checked and measured, but no samples are kept.
    auto loaded = decode::load(path, false, 0);
    if (!loaded) return nullptr;
    return std::make_shared<NullSound>(loaded->seconds, (flags & LOOP) != 0);
  }

  ChannelRef cue(const SoundRef& sound) override {
    if (!sound) return nullptr;
    return std::make_shared<NullChannel>(sound, clock_);
  }

  bool silent() const override { return true; }

 private:
  std::function<int()> clock_;
};

}  // namespace

std::unique_ptr<Backend> makeNullBackend(std::function<int()> clock) {
  return std::make_unique<NullBackend>(std::move(clock));
}

}  // namespace audio
