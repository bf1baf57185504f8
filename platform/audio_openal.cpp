// OpenAL output. Short sounds live in one OpenAL buffer each; long Ogg files are streamed:
// every streaming channel has its own reader, and the device's streaming thread keeps its
// queue of buffers full. The game thread only ever sets flags and calls quick OpenAL
// functions, so it never waits for decoding.

#include "platform/audio_openal.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio_decode.h"

namespace audio {
namespace {

// Each streaming channel cycles four OpenAL buffers through its queue; the streaming thread serves
// every stream at least every 10 ms, or sooner when woken.
constexpr int STREAM_BUFFERS = 4;
constexpr long STREAM_PIECE_FRAMES = 8192;  // about 0.19 s at 44.1 kHz; four of them queued
constexpr auto STREAM_PERIOD = std::chrono::milliseconds(10);

// Decoded PCM is always 16-bit; any channel count other than 2 is sent as mono.
ALenum alFormat(const decode::Format& f) { return f.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

ALuint newSource() {
  // Clears any earlier error so the check after alGenSources sees only that call; 0 means no
  // source could be made.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // no distance attenuation, always centred
  alSource3f(source, AL_POSITION, 0, 0, 0);
  return source;
}

ALint sourceInt(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

// Shared by a streaming channel and the streaming thread.
struct Stream {
  // PAUSED is the cued state. STOPPED is asked for by the channel, and FINISHED is set by the
  // streaming thread when data ran out or the device was lost; neither is ever left.
  enum class Want { PAUSED, PLAYING, STOPPED, FINISHED };

  std::mutex mutex;  // guards `want`, `released` and the source's play state
  Want want = Want::PAUSED;
  // Set when the channel is destroyed; the streaming thread then deletes the source and buffers on
  // its next round.
  bool released = false;

  ALuint source = 0;
  ALuint buffers[STREAM_BUFFERS] = {};
  std::string path;
  bool loop = false;
  decode::Format format;

  // Touched by the streaming thread only.
  std::unique_ptr<decode::OggReader> reader;
  std::vector<ALuint> freeBuffers;
  std::vector<std::int16_t> piece;
  // Means no more data: the file ended without looping, could not be opened, or had another
  // format.
  bool atEnd = false;
};

// Owns the OpenAL device, the context and the streaming thread; streams join through addStream and
// leave when pump finds them released.
class Device {
 public:
  // The streaming thread starts at once. Loss of the device can only be noticed where
  // ALC_EXT_disconnect exists; elsewhere deviceLost() is always false.
  Device(ALCdevice* device, ALCcontext* context)
      : device_(device), context_(context), canTellLoss_(alcIsExtensionPresent(device, "ALC_EXT_disconnect")) {
    thread_ = std::thread([this] { run(); });
  }

  // The thread is stopped and joined before the remaining streams' sources and buffers are deleted
  // and the context closed, so nothing is pumped on a destroyed context.
  ~Device() {
    {
      std::lock_guard lock(listMutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (auto& stream : streams_) destroy(*stream);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void addStream(std::shared_ptr<Stream> stream) {
    {
      std::lock_guard lock(listMutex_);
      streams_.push_back(std::move(stream));
    }
    wake_.notify_all();
  }

  void wake() { wake_.notify_all(); }

 private:
  void run() {
    std::unique_lock lock(listMutex_);
    while (!quit_) {
      // Works on a copy of the list, so streams can be added, or forgotten, without holding
      // listMutex_ while decoding.
      auto streams = streams_;
      lock.unlock();
      const bool lost = deviceLost();
      for (auto& stream : streams)
        if (!pump(*stream, lost)) forget(stream);
      lock.lock();
      // Sleeps up to STREAM_PERIOD; addStream, wake() and the destructor cut the wait short.
      wake_.wait_for(lock, STREAM_PERIOD);
    }
  }

  // A device that went away (a headset unplugged) plays nothing more; its streams end.
  bool deviceLost() {
    if (!canTellLoss_) return false;
    ALCint connected = 1;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == 0;
  }

  void forget(const std::shared_ptr<Stream>& stream) {
    std::lock_guard lock(listMutex_);
    streams_.erase(std::remove(streams_.begin(), streams_.end(), stream), streams_.end());
  }

  // The source is stopped and its buffer queue emptied first, so the buffers can be deleted.
  static void destroy(Stream& s) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    alDeleteSources(1, &s.source);
    alDeleteBuffers(STREAM_BUFFERS, s.buffers);
  }

  // Reads the next piece into `s.piece`, starting over at the end of a looping stream.
  static long readPiece(Stream& s) {
    s.piece.resize(std::size_t(STREAM_PIECE_FRAMES * s.format.channels));
    long got = s.reader->read(s.piece.data(), STREAM_PIECE_FRAMES);
    // At the end of a looping stream, the reader rewinds and the piece is read again from the
    // start; a failed rewind or an empty file ends the stream.
    if (got == 0 && s.loop && s.reader->rewind()) got = s.reader->read(s.piece.data(), STREAM_PIECE_FRAMES);
    return got;
  }

  // One round of service for a stream; false when it is released and gone.
  static bool pump(Stream& s, bool deviceLost) {
    {
      std::lock_guard lock(s.mutex);
      // Released streams are cleaned up here, on the thread that also fills their buffers.
      if (s.released) {
        destroy(s);
        return false;
      }
      // A lost device finishes only playing streams; paused ones stay paused.
      if (deviceLost && s.want == Stream::Want::PLAYING) s.want = Stream::Want::FINISHED;
      if (s.want == Stream::Want::STOPPED || s.want == Stream::Want::FINISHED) return true;
    }
    // Opened on first service. A missing file, or one whose format differs from what load
    // measured, marks the stream ended, since the buffers are filled in the measured format.
    if (!s.reader && !s.atEnd) {
      s.reader = decode::OggReader::openFile(s.path);
      if (!s.reader || s.reader->format().channels != s.format.channels || s.reader->format().rate != s.format.rate)
        s.atEnd = true;
    }

    // Played buffers return to the free list; at the start, all four are already free.
    ALint processed = sourceInt(s.source, AL_BUFFERS_PROCESSED);
    while (processed-- > 0) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(s.source, 1, &buffer);
      s.freeBuffers.push_back(buffer);
    }
    // Refills every free buffer in this round, so up to four pieces may be decoded at once.
    while (!s.freeBuffers.empty() && !s.atEnd) {
      long got = readPiece(s);
      if (got <= 0) {
        s.atEnd = true;
        break;
      }
      ALuint buffer = s.freeBuffers.back();
      // Size in bytes is frames × channels × 2; for example, 8192 stereo frames are 32768 bytes.
      alBufferData(buffer, alFormat(s.format), s.piece.data(), ALsizei(got * s.format.channels * 2), s.format.rate);
      alSourceQueueBuffers(s.source, 1, &buffer);
      s.freeBuffers.pop_back();
    }

    std::lock_guard lock(s.mutex);
    // Checked again under the lock, because the channel may have paused or stopped during the
    // decoding above.
    if (s.want == Stream::Want::PLAYING && sourceInt(s.source, AL_SOURCE_STATE) != AL_PLAYING) {
      // Either the first buffers have just arrived or the stream ran dry for a moment.
      const ALint waiting = sourceInt(s.source, AL_BUFFERS_QUEUED) - sourceInt(s.source, AL_BUFFERS_PROCESSED);
      // A stream that is dry but not at its end waits for the next round; one at its end becomes
      // FINISHED, so playing() turns false.
      if (waiting > 0) alSourcePlay(s.source);
      else if (s.atEnd) s.want = Stream::Want::FINISHED;
    }
    return true;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  bool canTellLoss_;
  std::thread thread_;
  std::mutex listMutex_;
  std::condition_variable wake_;
  bool quit_ = false;
  std::vector<std::shared_ptr<Stream>> streams_;
};

// Holds either one uploaded buffer or, for a streamed file, only the path and format that each
// channel streams from.
class ALSound final : public Sound {
 public:
  ALSound(std::shared_ptr<Device> device, decode::Loaded loaded, bool loops)
      : device_(std::move(device)), loaded_(std::move(loaded)), loops_(loops) {}

  ~ALSound() override {
    if (buffer_) alDeleteBuffers(1, &buffer_);
  }

  bool upload() {
    alGetError();
    alGenBuffers(1, &buffer_);
    if (alGetError() != AL_NO_ERROR) {
      buffer_ = 0;
      return false;
    }
    const auto& pcm = *loaded_.pcm;
    alBufferData(buffer_, alFormat(pcm.format), pcm.samples.data(), ALsizei(pcm.samples.size() * 2), pcm.format.rate);
    loaded_.pcm.reset();  // OpenAL keeps its own copy
    return alGetError() == AL_NO_ERROR;
  }

  double seconds() const override { return loaded_.seconds; }
  bool loops() const override { return loops_; }
  bool streamed() const { return !loaded_.streamPath.empty(); }
  ALuint buffer() const { return buffer_; }
  const decode::Loaded& loaded() const { return loaded_; }
  Device& device() const { return *device_; }

 private:
  std::shared_ptr<Device> device_;  // the device outlives every sound and channel
  decode::Loaded loaded_;
  bool loops_;
  ALuint buffer_ = 0;
};

class StaticChannel final : public Channel {
 public:
  StaticChannel(std::shared_ptr<ALSound> sound, ALuint source) : sound_(std::move(sound)), source_(source) {
    // The sound's buffer is attached once, and OpenAL's own looping repeats it.
    alSourcei(source_, AL_BUFFER, ALint(sound_->buffer()));
    alSourcei(source_, AL_LOOPING, sound_->loops() ? AL_TRUE : AL_FALSE);
  }
  ~StaticChannel() override {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
  }

  void setVolume(float volume) override {
    volume_ = std::max(0.0f, volume);
    alSourcef(source_, AL_GAIN, volume_);
  }
  float volume() const override { return volume_; }

  void resume() override {
    const ALint state = sourceInt(source_, AL_SOURCE_STATE);
    // A finished source would start over if played again; a channel plays once.
    if (!stopped_ && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
  }
  void pause() override {
    if (playing()) alSourcePause(source_);
  }
  void stop() override {
    stopped_ = true;
    alSourceStop(source_);
  }
  // A source that finished on its own reports AL_STOPPED, so playing() turns false without any
  // call.
  bool playing() const override { return !stopped_ && sourceInt(source_, AL_SOURCE_STATE) == AL_PLAYING; }

 private:
  std::shared_ptr<ALSound> sound_;
  ALuint source_;
  float volume_ = 1;
  bool stopped_ = false;
};

class StreamChannel final : public Channel {
 public:
  StreamChannel(std::shared_ptr<ALSound> sound, std::shared_ptr<Stream> stream)
      : sound_(std::move(sound)), stream_(std::move(stream)) {}

  // Stops the source at once so the sound ceases, but leaves deleting the source and buffers to
  // the streaming thread, which is woken right away.
  ~StreamChannel() override {
    {
      std::lock_guard lock(stream_->mutex);
      stream_->released = true;
      stream_->want = Stream::Want::STOPPED;
      alSourceStop(stream_->source);
    }
    sound_->device().wake();
  }

  void setVolume(float volume) override {
    volume_ = std::max(0.0f, volume);
    alSourcef(stream_->source, AL_GAIN, volume_);
  }
  float volume() const override { return volume_; }

  void resume() override {
    {
      std::lock_guard lock(stream_->mutex);
      if (stream_->want != Stream::Want::PAUSED) return;
      stream_->want = Stream::Want::PLAYING;
      // Playback starts here only if buffers are already queued; otherwise pump starts it once
      // they arrive.
      if (sourceInt(stream_->source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(stream_->source);
    }
    sound_->device().wake();
  }
  void pause() override {
    std::lock_guard lock(stream_->mutex);
    if (stream_->want != Stream::Want::PLAYING) return;
    stream_->want = Stream::Want::PAUSED;
    alSourcePause(stream_->source);
  }
  void stop() override {
    std::lock_guard lock(stream_->mutex);
    stream_->want = Stream::Want::STOPPED;
    alSourceStop(stream_->source);
  }
  // Reads the wish, not the source, so a stream that is briefly dry still counts as playing until
  // it is FINISHED.
  bool playing() const override {
    std::lock_guard lock(stream_->mutex);
    return stream_->want == Stream::Want::PLAYING;
  }

 private:
  std::shared_ptr<ALSound> sound_;
  std::shared_ptr<Stream> stream_;
  float volume_ = 1;
};

class OpenALBackend final : public Backend {
 public:
  OpenALBackend(std::shared_ptr<Device> device, double streamAboveSeconds)
      : device_(std::move(device)), streamAboveSeconds_(streamAboveSeconds) {}

  // Streamed sounds need no upload; a failed upload drops the sound, which deletes its buffer.
  SoundRef load(const std::string& path, int flags) override {
    auto loaded = decode::load(path, true, streamAboveSeconds_);
    if (!loaded) return nullptr;
    auto sound = std::make_shared<ALSound>(device_, std::move(*loaded), (flags & LOOP) != 0);
    if (!sound->streamed() && !sound->upload()) return nullptr;
    return sound;
  }

  ChannelRef cue(const SoundRef& sound) override {
    // Only sounds made by this backend can be cued; any other sound gives no channel.
    auto al = std::dynamic_pointer_cast<ALSound>(sound);
    if (!al) return nullptr;
    ALuint source = newSource();
    if (!source) return nullptr;
    if (!al->streamed()) return std::make_shared<StaticChannel>(al, source);

    auto stream = std::make_shared<Stream>();
    stream->source = source;
    alGetError();
    // Each streaming channel gets four buffers; a failure here deletes the source just made.
    alGenBuffers(STREAM_BUFFERS, stream->buffers);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteSources(1, &source);
      return nullptr;
    }
    stream->freeBuffers.assign(stream->buffers, stream->buffers + STREAM_BUFFERS);
    stream->path = al->loaded().streamPath;
    stream->format = al->loaded().format;
    stream->loop = al->loops();
    // From here on, the streaming thread fills the buffers and the channel only changes `want`.
    device_->addStream(stream);
    return std::make_shared<StreamChannel>(al, stream);
  }

  bool silent() const override { return false; }

 private:
  std::shared_ptr<Device> device_;
  double streamAboveSeconds_;
};

}  // namespace

std::unique_ptr<Backend> makeOpenALBackend(std::string& why, double streamAboveSeconds) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    why = "no audio output device could be opened";
    return nullptr;
  }
  // The context is made current for the whole process, so the game thread and the streaming thread
  // share it; each failure sets `why` and leaves nothing open.
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    why = "the audio device could not be set up";
    return nullptr;
  }
  return std::make_unique<OpenALBackend>(std::make_shared<Device>(device, context), streamAboveSeconds);
}

}  // namespace audio
