// Our own reader for PCM WAV files. Sound files are content anyone can replace, so every size
// in the header is checked against the bytes that are really there.

#include "platform/audio_decode.h"

#include <cstring>

namespace audio::decode {
namespace {

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int blockAlign = 0;
};

std::optional<WavFormat> parseFmt(const unsigned char* p, std::size_t size) {
  if (size < 16) return std::nullopt;
  std::uint16_t tag = le16(p);
  if (tag == FORMAT_EXTENSIBLE) {
    // The sub-format GUID starts 24 bytes in; its first two bytes are the real format tag.
    if (size < 40) return std::nullopt;
    tag = le16(p + 24);
  }
  if (tag != FORMAT_PCM) return std::nullopt;
  WavFormat f;
  f.channels = le16(p + 2);
  f.rate = int(le32(p + 4));
  f.blockAlign = le16(p + 12);
  f.bits = le16(p + 14);
  if (f.channels < 1 || f.channels > 2) return std::nullopt;
  if (f.rate < 1000 || f.rate > 384000) return std::nullopt;
  if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) return std::nullopt;
  if (f.blockAlign != f.channels * (f.bits / 8)) return std::nullopt;
  return f;
}

std::int16_t sampleAt(const unsigned char* p, int bits) {
  switch (bits) {
    case 8: return std::int16_t((int(p[0]) - 128) << 8);  // 8-bit WAV is unsigned
    case 16: return std::int16_t(le16(p));
    case 24: return std::int16_t(le16(p + 1));            // keep the top 16 bits
    default: return std::int16_t(le16(p + 2));
  }
}

}  // namespace

std::optional<Pcm> readWav(const std::vector<unsigned char>& bytes) {
  const std::size_t size = bytes.size();
  const unsigned char* b = bytes.data();
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return std::nullopt;

  std::optional<WavFormat> format;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t pos = 12;
  while (pos + 8 <= size) {
    const unsigned char* chunk = b + pos;
    std::size_t chunkSize = le32(chunk + 4);
    std::size_t available = size - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize > available) return std::nullopt;
      format = parseFmt(chunk + 8, chunkSize);
      if (!format) return std::nullopt;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A truncated file keeps the samples it still has.
      data = chunk + 8;
      dataSize = chunkSize < available ? chunkSize : available;
      if (format) break;
    }
    if (chunkSize >= available) break;
    pos += 8 + chunkSize + (chunkSize & 1);
  }
  if (!format || !data) return std::nullopt;

  const std::size_t frames = dataSize / std::size_t(format->blockAlign);
  if (frames == 0) return std::nullopt;
  Pcm pcm;
  pcm.format = {format->channels, format->rate};
  pcm.samples.resize(frames * std::size_t(format->channels));
  const int bytesPerSample = format->bits / 8;
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = sampleAt(data + i * bytesPerSample, format->bits);
  return pcm;
}

}  // namespace audio::decode
