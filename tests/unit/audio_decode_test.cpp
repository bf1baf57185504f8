/*
 * Tests the WAV reader and the sound-file loader on files built by the audio fixtures. The WAV
 * cases cover each accepted sample layout, skipped chunks, truncation, and a table of damaged
 * headers patched at fixed offsets of the 44-byte header that wavBytes writes. The loader cases
 * cover Ogg decoded whole or left for streaming, a streaming reader and its rewind, files that
 * cannot load, and paths matched without regard to case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "audio_fixtures.h"
#include "platform/audio_decode.h"

using namespace audio::decode;
using audiotest::Tone;

TEST(WavReader, ReadsEveryPcmLayout) {
  struct Case {
    int channels, bits;
  };
  for (Case c : {Case{1, 8}, Case{2, 8}, Case{1, 16}, Case{2, 16}, Case{1, 24}, Case{2, 32}}) {
    SCOPED_TRACE("channels " + std::to_string(c.channels) + " bits " + std::to_string(c.bits));
    Tone tone{c.channels, 8000, c.bits, 0.05, 0.5};
    auto pcm = readWav(audiotest::wavBytes(tone));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->format.channels, c.channels);
    EXPECT_EQ(pcm->format.rate, 8000);
    // 0.05 s at 8000 Hz gives 400 frames for every layout.
    EXPECT_EQ(pcm->frames(), 400);
    // A half-scale sine peaks near half of the 16-bit range whatever the source width.
    int peak = 0;
    for (auto s : pcm->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(peak, 16384, 400);
  }
}

TEST(WavReader, EightBitSilenceIsZero) {
  // Silence in an 8-bit file is stored as 128, the unsigned midpoint, and must read back as 0.
  auto pcm = readWav(audiotest::wavBytes(Tone{1, 8000, 8, 0.01, 0.0}));
  ASSERT_TRUE(pcm);
  for (auto s : pcm->samples) EXPECT_EQ(s, 0);
}

TEST(WavReader, SkipsOtherChunksAndKeepsWhatATruncatedFileHas) {
  auto bytes = audiotest::wavBytes(Tone{1, 8000, 16, 0.1, 0.5});
  // A "LIST" chunk of odd size (padded) between "fmt " and "data".
  const std::vector<unsigned char> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the "data" chunk starts, after the 12-byte RIFF header and the 24-byte "fmt
  // " chunk; the 3-byte body is padded to 4.
  bytes.insert(bytes.begin() + 36, list.begin(), list.end());
  auto pcm = readWav(bytes);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->frames(), 800);

  // Mono 16-bit takes 2 bytes a frame. Cutting 801 of the 1600 data bytes leaves 799, which is 399
  // whole frames and one stray byte, while the header still claims 800 frames.
  bytes.erase(bytes.end() - 801, bytes.end());  // half a frame short of 400 frames cut off
  pcm = readWav(bytes);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->frames(), 399);
}

TEST(WavReader, RejectsDamagedOrUnsupportedFilesWithoutCrashing) {
  // Stereo 16-bit for 0.01 s at 8000 Hz is 80 frames, so 320 data bytes follow the 44-byte header.
  const auto good = audiotest::wavBytes(Tone{2, 8000, 16, 0.01, 0.5});
  auto with = [&](std::size_t offset, std::vector<unsigned char> patch) {
    auto bytes = good;
    std::memcpy(bytes.data() + offset, patch.data(), patch.size());
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"only the RIFF header", std::vector<unsigned char>(good.begin(), good.begin() + 12)},
      {"no data chunk", std::vector<unsigned char>(good.begin(), good.begin() + 36)},
      {"float samples", with(20, {3, 0})},
      {"six channels", with(22, {6, 0})},
      {"12-bit samples", with(34, {12, 0})},
      {"block size not matching", with(32, {7, 0})},
      {"fmt chunk too short", with(16, {8, 0, 0, 0})},
      {"fmt chunk longer than the file", with(16, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"zero sample rate", with(24, {0, 0, 0, 0})},
      {"data of zero length", with(40, {0, 0, 0, 0})},
      {"not a WAVE", with(8, {'A', 'V', 'I', ' '})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(readWav(c.bytes));
  }
  // Every prefix of a good file is read or refused, never misread.
  for (std::size_t n = 0; n < good.size(); n += 3) {
    auto pcm = readWav(std::vector<unsigned char>(good.begin(), good.begin() + long(n)));
    if (pcm) {
      EXPECT_EQ(pcm->samples.size(), (n - 44) / 4 * 2);
    }
  }
}

TEST(SoundFiles, OggIsDecodedWholeOrLeftForStreaming) {
  audiotest::TempDir dir;
  const auto path = dir.path() / "tone.ogg";
  audiotest::writeOgg(path, Tone{2, 22050, 16, 0.5, 0.5});

  auto whole = load(path.string(), true, 1 << 30);
  ASSERT_TRUE(whole);
  ASSERT_TRUE(whole->pcm);
  EXPECT_TRUE(whole->streamPath.empty());
  EXPECT_EQ(whole->format.channels, 2);
  EXPECT_EQ(whole->format.rate, 22050);
  EXPECT_EQ(whole->pcm->frames(), 11025);
  EXPECT_NEAR(whole->seconds, 0.5, 0.001);

  auto streamed = load(path.string(), true, 0);
  ASSERT_TRUE(streamed);
  EXPECT_FALSE(streamed->pcm);
  EXPECT_EQ(streamed->streamPath, path.string());
  EXPECT_NEAR(streamed->seconds, 0.5, 0.001);

  // Streaming reads the same samples, and reads them again after a rewind.
  auto reader = OggReader::openFile(path.string());
  ASSERT_TRUE(reader);
  std::vector<std::int16_t> first(2 * 11025 + 100);
  // Asking for 50 frames past the end returns only the 11025 there are, and a further read returns
  // 0.
  EXPECT_EQ(reader->read(first.data(), 11025 + 50), 11025);
  EXPECT_EQ(reader->read(first.data(), 10), 0);
  ASSERT_TRUE(reader->rewind());
  std::vector<std::int16_t> again(2 * 100);
  EXPECT_EQ(reader->read(again.data(), 100), 100);
  // After the rewind, the first 100 streamed frames must match the start of the whole decode,
  // sample for sample.
  EXPECT_TRUE(std::equal(again.begin(), again.end(), whole->pcm->samples.begin()));
}

TEST(SoundFiles, MissingDamagedAndUnknownFilesDoNotLoad) {
  audiotest::TempDir dir;
  audiotest::writeOgg(dir.path() / "tone.ogg", Tone{1, 22050, 16, 0.2, 0.5});
  auto ogg = audiotest::wavBytes(Tone{});  // replaced below by the Ogg file's bytes, damaged
  {
    std::ifstream in(dir.path() / "tone.ogg", std::ios::binary);
    ogg.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The first 60 bytes of a real Ogg file, then filler, so the start looks valid and the rest does
  // not.
  std::vector<unsigned char> damaged(ogg.begin(), ogg.begin() + 60);
  damaged.resize(4000, 0x55);
  audiotest::writeFile(dir.path() / "damaged.ogg", damaged);
  audiotest::writeFile(dir.path() / "text.wav", {'h', 'e', 'l', 'l', 'o'});
  std::filesystem::create_directories(dir.path() / "folder.wav");

  for (const char* name : {"missing.wav", "damaged.ogg", "text.wav", "folder.wav"}) {
    SCOPED_TRACE(name);
    for (bool decodeAll : {true, false}) EXPECT_FALSE(load((dir.path() / name).string(), decodeAll, 0));
  }
}

TEST(SoundFiles, PathsMatchWithoutRegardToCase) {
  audiotest::TempDir dir;
  audiotest::writeWav(dir.path() / "Sounds" / "Click.WAV", Tone{});
  // The file was saved as "Sounds/Click.WAV" but is asked for in lower case; Tone{} lasts 0.1 s.
  auto loaded = load((dir.path() / "sounds" / "click.wav").string(), true, 0);
  ASSERT_TRUE(loaded);
  EXPECT_NEAR(loaded->seconds, 0.1, 0.001);
}
