#pragma once
// Small sound files made on the fly for the audio tests.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace audiotest {

struct Tone {
  int channels = 1;
  int rate = 22050;
  int bits = 16;
  double seconds = 0.1;
  double amplitude = 0.5;  // of full scale; 0 gives silence
};

// Little-endian PCM WAV bytes for a sine tone (or silence).
std::vector<unsigned char> wavBytes(const Tone& tone);
void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
void writeWav(const std::filesystem::path& path, const Tone& tone);
// An Ogg Vorbis file of the tone (16-bit source).
void writeOgg(const std::filesystem::path& path, const Tone& tone);

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The lines of a trace file whose event is `event`.
std::vector<std::string> traceEvents(const std::filesystem::path& trace, const std::string& event);
// The values of the text field `field` of those lines, in order.
std::vector<std::string> traceValues(const std::filesystem::path& trace, const std::string& event,
                                     const std::string& field);

}  // namespace audiotest
