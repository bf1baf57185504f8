#pragma once
// Decoding of sound files into 16-bit interleaved PCM: our own reader for PCM WAV files and
// libvorbisfile for Ogg Vorbis. Used by the audio backends; touches no sound device.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace audio::decode {

struct Format {
  int channels = 0;  // 1 or 2
  int rate = 0;      // frames per second
};

struct Pcm {
  Format format;
  std::vector<std::int16_t> samples;  // interleaved
  long long frames() const { return format.channels ? (long long)samples.size() / format.channels : 0; }
};

// A WAV file in memory: PCM with 8, 16, 24 or 32 bits, mono or stereo (also the extensible
// header with a PCM sub-format). Nothing for anything else, for a damaged header or no data.
std::optional<Pcm> readWav(const std::vector<unsigned char>& bytes);

// An Ogg Vorbis file read piece by piece.
class OggReader {
 public:
  static std::unique_ptr<OggReader> openFile(const std::string& path);
  virtual ~OggReader() = default;
  virtual Format format() const = 0;
  virtual double seconds() const = 0;
  // Up to `frames` frames into `out`; 0 at the end of the stream or on a decoding error.
  virtual long read(std::int16_t* out, long frames) = 0;
  virtual bool rewind() = 0;
};

enum class FileType { UNKNOWN, WAV, OGG };
FileType sniff(const unsigned char* head, std::size_t size);

// What a backend needs to play a file: either the whole sound decoded, or, for a long Ogg
// file, the path to stream it from (each channel opens its own reader).
struct Loaded {
  Format format;
  double seconds = 0;
  std::shared_ptr<const Pcm> pcm;  // null when streamed
  std::string streamPath;          // empty unless streamed
};

// Reads `path` (matched without regard to case). With `decodeAll` false, nothing is decoded:
// the file is only checked and measured. Ogg files longer than `streamAboveSeconds` are left
// to be streamed.
std::optional<Loaded> load(const std::string& path, bool decodeAll, double streamAboveSeconds);

}  // namespace audio::decode
