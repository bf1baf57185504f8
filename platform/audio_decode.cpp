#include "platform/audio_decode.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace audio::decode {

FileType sniff(const unsigned char* head, std::size_t size) {
  if (size >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) return FileType::WAV;
  if (size >= 4 && std::memcmp(head, "OggS", 4) == 0) return FileType::OGG;
  return FileType::UNKNOWN;
}

namespace {

std::optional<std::size_t> fileSize(const std::string& path, unsigned char head[12], std::size_t& headSize) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  headSize = std::fread(head, 1, 12, f);
  std::optional<std::size_t> size;
  if (fseeko(f, 0, SEEK_END) == 0) {
    off_t end = ftello(f);
    if (end >= 0) size = std::size_t(end);
  }
  std::fclose(f);
  return size;
}

std::optional<Pcm> decodeOgg(std::shared_ptr<const std::vector<unsigned char>> bytes) {
  auto reader = OggReader::openMemory(std::move(bytes));
  if (!reader) return std::nullopt;
  Pcm pcm;
  pcm.format = reader->format();
  constexpr long PIECE = 4096;
  std::vector<std::int16_t> piece(std::size_t(PIECE * pcm.format.channels));
  while (long got = reader->read(piece.data(), PIECE))
    pcm.samples.insert(pcm.samples.end(), piece.begin(), piece.begin() + got * pcm.format.channels);
  if (pcm.samples.empty()) return std::nullopt;
  return pcm;
}

}  // namespace

std::optional<Loaded> load(const std::string& path, bool decodeAll, std::size_t streamAbove) {
  const std::string real = files::resolve(path);
  if (files::kind(real) != files::Kind::FILE) return std::nullopt;
  unsigned char head[12];
  std::size_t headSize = 0;
  auto size = fileSize(real, head, headSize);
  if (!size) return std::nullopt;
  const FileType type = sniff(head, headSize);
  Loaded loaded;

  if (type == FileType::OGG && (!decodeAll || *size > streamAbove)) {
    auto reader = OggReader::openFile(real);
    if (!reader) return std::nullopt;
    loaded.format = reader->format();
    loaded.seconds = reader->seconds();
    if (decodeAll) loaded.streamPath = real;
    return loaded;
  }

  auto bytes = files::readBytes(real);
  if (!bytes) return std::nullopt;
  std::optional<Pcm> pcm;
  if (type == FileType::WAV) pcm = readWav(*bytes);
  else if (type == FileType::OGG) pcm = decodeOgg(std::make_shared<const std::vector<unsigned char>>(std::move(*bytes)));
  if (!pcm) return std::nullopt;
  loaded.format = pcm->format;
  loaded.seconds = double(pcm->frames()) / pcm->format.rate;
  if (decodeAll) loaded.pcm = std::make_shared<const Pcm>(std::move(*pcm));
  return loaded;
}

}  // namespace audio::decode
