/*
 * Builds the sound files and temporary folders that the audio tests use, and reads fields back
 * from trace files. WAV bytes are assembled by hand, header first and then interleaved samples.
 * Ogg files are encoded through libvorbis and libogg into memory and written at the end. Both
 * formats take each sample from the same sine function. The trace readers scan a file line by line
 * and pull text fields out of one-line JSON objects.
 */
#include "audio_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace audiotest {
namespace {

void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  // Little-endian, lowest byte first: put(out, 0x01020304, 4) appends 04 03 02 01, and a negative
  // sample cast to uint32 keeps its two's-complement low bytes, so -1 in 3 bytes is FF FF FF.
  for (int i = 0; i < bytes; ++i) out.push_back((unsigned char)(value >> (8 * i)));
}

double sampleAt(const Tone& tone, long frame, int channel) {
  const double pi = 3.14159265358979;
  // Channel c sounds at 440 + 110·c Hz, so the two channels of a stereo tone differ.
  return tone.amplitude * std::sin(2 * pi * (440.0 + 110.0 * channel) * double(frame) / tone.rate);
}

long frameCount(const Tone& tone) { return long(tone.seconds * tone.rate); }

}  // namespace

std::vector<unsigned char> wavBytes(const Tone& tone) {
  const int bytesPerSample = tone.bits / 8;
  const std::uint32_t dataSize = std::uint32_t(frameCount(tone) * tone.channels * bytesPerSample);
  std::vector<unsigned char> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8
  // for the data header, then the data.
  put(out, 36 + dataSize, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, std::uint32_t(tone.channels), 2);
  put(out, std::uint32_t(tone.rate), 4);
  put(out, std::uint32_t(tone.rate * tone.channels * bytesPerSample), 4);
  put(out, std::uint32_t(tone.channels * bytesPerSample), 2);
  put(out, std::uint32_t(tone.bits), 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(out, dataSize, 4);
  for (long f = 0; f < frameCount(tone); ++f)
    for (int c = 0; c < tone.channels; ++c) {
      const double s = sampleAt(tone, f, c);
      // 8-bit samples are unsigned around 128, so 0.5 gives lround(191.5) = 192. Wider samples are
      // signed and scaled to 2^(bits-1) - 1, so 0.5 in 16 bits gives 16384.
      if (tone.bits == 8) put(out, std::uint32_t(std::lround(128 + 127 * s)), 1);
      else put(out, std::uint32_t(std::int32_t(std::lround(s * (std::pow(2.0, tone.bits - 1) - 1)))), bytesPerSample);
    }
  return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  // Parent folders are made first because tests write nested paths such as "sounds/good.wav".
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeWav(const std::filesystem::path& path, const Tone& tone) { writeFile(path, wavBytes(tone)); }

void writeOgg(const std::filesystem::path& path, const Tone& tone) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, tone.channels, tone.rate, 0.3f) != 0) throw std::runtime_error("vorbis init");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  std::vector<unsigned char> bytes;
  ogg_page page;
  auto putPage = [&] {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, codebooks;
  // The three header packets go in first and are flushed to pages of their own before any audio
  // page.
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &page)) putPage();

  auto drain = [&] {
    // Full pages are emitted here by pageout as packets arrive; only the flush calls write partly
    // filled pages.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) putPage();
      }
    }
  };
  const long frames = frameCount(tone);
  const long piece = 1024;
  // Audio goes into the per-channel buffers in 1024-frame pieces, so 11025 frames make ten full
  // pieces and one of 785.
  for (long done = 0; done < frames; done += piece) {
    const long n = std::min(piece, frames - done);
    float** buffer = vorbis_analysis_buffer(&vd, int(n));
    for (long f = 0; f < n; ++f)
      for (int c = 0; c < tone.channels; ++c) buffer[c][f] = float(sampleAt(tone, done + f, c));
    vorbis_analysis_wrote(&vd, int(n));
    drain();
  }
  // Writing 0 frames marks the end of the input, so the last drain yields the final packets and
  // the flush writes the last page.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page)) putPage();
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  writeFile(path, bytes);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nonaria-audio-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, which is why the pattern must be a writable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

// The text value of `key` in a one-line JSON object, if it has one (escapes are kept as written).
std::optional<std::string> jsonText(const std::string& line, const std::string& key) {
  // For {"event": "play"} and key "event", the scan finds the quoted key, then the colon, then
  // returns play.
  std::size_t at = line.find("\"" + key + "\"");
  if (at == std::string::npos) return std::nullopt;
  at = line.find_first_not_of(" \t", at + key.size() + 2);
  if (at == std::string::npos || line[at] != ':') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line[at] != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = at + 1; i < line.size(); ++i) {
    if (line[i] == '"') return value;
    // A backslash and the character after it are both kept, so an escaped quote does not end the
    // value.
    if (line[i] == '\\' && i + 1 < line.size()) value += line[i++];
    value += line[i];
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> traceEvents(const std::filesystem::path& trace, const std::string& event) {
  std::vector<std::string> lines;
  std::ifstream in(trace);
  // A line without a text "event" gives nullopt, which never equals `event`, so that line is
  // skipped.
  for (std::string line; std::getline(in, line);)
    if (jsonText(line, "event") == event) lines.push_back(line);
  return lines;
}

std::vector<std::string> traceValues(const std::filesystem::path& trace, const std::string& event,
                                     const std::string& field) {
  std::vector<std::string> values;
  // Lines without `field` are skipped, so there can be fewer values than matching lines.
  for (const auto& line : traceEvents(trace, event))
    if (auto value = jsonText(line, field)) values.push_back(*value);
  return values;
}

}  // namespace audiotest
