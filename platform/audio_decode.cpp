/*
 * Loads a sound file for a backend, telling its type from the first 12 bytes rather than from its
 * name. WAV files go through readWav and Ogg files through an OggReader. With decodeAll false,
 * only format and length are returned; Ogg files longer than the limit return their path for
 * streaming, and every other sound comes back as shared PCM.
 */
#include "platform/audio_decode.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace audio::decode {

FileType sniff(const unsigned char* head, std::size_t size) {
  // WAV needs "RIFF" at offset 0 and "WAVE" at offset 8, so at least 12 bytes must be read.
  if (size >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return FileType::WAV;
  if (size >= 4 && std::memcmp(head, "OggS", 4) == 0) return FileType::OGG;
  return FileType::UNKNOWN;
}

namespace {

// The first bytes of a file, enough to tell its type.
std::size_t readHead(const std::string& path, unsigned char* head, std::size_t size) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  const std::size_t got = std::fread(head, 1, size, f);
  std::fclose(f);
  return got;
}

std::optional<Pcm> decodeAllOf(OggReader& reader) {
  Pcm pcm;
  pcm.format = reader.format();
  constexpr long PIECE = 4096;
  std::vector<std::int16_t> piece(std::size_t(PIECE * pcm.format.channels));
  // Reads pieces of 4096 frames until read() returns 0, so a decoding error midway ends the sound
  // early rather than failing it.
  while (long got = reader.read(piece.data(), PIECE))
    pcm.samples.insert(pcm.samples.end(), piece.begin(), piece.begin() + got * pcm.format.channels);
  // A stream with no frames at all counts as unreadable.
  if (pcm.samples.empty()) return std::nullopt;
  return pcm;
}

}  // namespace

std::optional<Loaded> load(const std::string& path, bool decodeAll, double streamAboveSeconds) {
  const std::string real = files::resolve(path);
  if (files::kind(real) != files::Kind::FILE) return std::nullopt;
  unsigned char head[12];
  const FileType type = sniff(head, readHead(real, head, sizeof head));
  Loaded loaded;
  std::optional<Pcm> pcm;

  if (type == FileType::OGG) {
    auto reader = OggReader::openFile(real);
    if (!reader) return std::nullopt;
    loaded.format = reader->format();
    loaded.seconds = reader->seconds();
    if (!decodeAll) return loaded;
    if (loaded.seconds > streamAboveSeconds) {
      loaded.streamPath = real;
      return loaded;
    }
    pcm = decodeAllOf(*reader);
  } else if (type == FileType::WAV) {
    if (auto bytes = files::readBytes(real)) pcm = readWav(*bytes);
  }
  if (!pcm) return std::nullopt;
  loaded.format = pcm->format;
  // Length is frames over rate; for example, 88200 stereo samples at 44100 Hz are 44100 frames,
  // which is 1 s.
  loaded.seconds = double(pcm->frames()) / pcm->format.rate;
  if (decodeAll) loaded.pcm = std::make_shared<const Pcm>(std::move(*pcm));
  return loaded;
}

}  // namespace audio::decode
