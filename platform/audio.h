#pragma once
// Sound output: sounds loaded from WAV or Ogg Vorbis files, played on channels.
//
// A channel is cued paused, then resumed. Dropping the last reference to a channel stops
// it and frees its voice, so a forgotten channel can never keep a looping track going.
// Long Ogg files are streamed by the audio layer's own thread; the caller never waits.

#include <functional>
#include <memory>
#include <string>

namespace audio {

constexpr int LOOP = 1;  // load flag: the sound repeats until stopped

class Sound {
 public:
  virtual ~Sound() = default;
  virtual double seconds() const = 0;  // length of one pass
  virtual bool loops() const = 0;
};

class Channel {
 public:
  virtual ~Channel() = default;
  virtual void setVolume(float volume) = 0;  // 0 silent .. 1 full; negatives read as 0
  virtual float volume() const = 0;
  virtual void resume() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;                   // final: a stopped channel never plays again
  virtual bool playing() const = 0;          // started, not paused, not stopped, not finished
};

using SoundRef = std::shared_ptr<Sound>;
using ChannelRef = std::shared_ptr<Channel>;

class Backend {
 public:
  virtual ~Backend() = default;
  // Nothing when the file is missing or is no sound we can read.
  virtual SoundRef load(const std::string& path, int flags) = 0;
  // A new channel holding `sound`, paused at its start. Nothing for a null sound.
  virtual ChannelRef cue(const SoundRef& sound) = 0;
  virtual bool silent() const = 0;  // true when nothing is heard (no device)
};

// Plays nothing but keeps every rule a device would: a channel plays for its sound's length
// (forever when looping) as measured on `clock` (milliseconds), pauses stop that time.
std::unique_ptr<Backend> makeNullBackend(std::function<int()> clock);

// Opens the default output device. Without one, prints a single line to standard output
// and falls back to the null backend on the game's millisecond clock. Never fails.
void init();
void shutdown();
Backend& backend();  // the null backend until init() succeeds

// Convenience forms of the operations above on the current backend.
SoundRef loadSound(const std::string& path, int flags);
ChannelRef cueSound(const SoundRef& sound);

}  // namespace audio
