/*
 * Checks two sound backends against the same channel rules: a channel is cued paused, plays once
 * resumed, does not count time while paused, ends after its sound's length unless looped, and
 * never restarts once finished or stopped. The null backend reads time from a clock function the
 * fixture supplies, so its tests move that clock by hand. The OpenAL tests play in real time and
 * poll with a deadline. The last test runs in a child process with no usable driver and expects
 * the global layer to fall back to silence after printing exactly one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio_fixtures.h"
#include "platform/audio.h"
#include "platform/audio_openal.h"

using audiotest::Tone;

namespace {

// Polls `done` until it holds; gives up after `limit` so a broken build fails instead of hanging.
template <class F>
bool eventually(F done, std::chrono::seconds limit = std::chrono::seconds(20)) {
  // The deadline is checked only after a failed poll, so a condition that holds as the limit
  // passes still counts as met.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class NullBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audiotest::writeWav(dir.path() / "short.wav", Tone{1, 8000, 16, 0.25, 0.5});  // 250 ms
  }
  audiotest::TempDir dir;
  int now = 1000;
  // `now` is declared before `backend`, so the clock lambda never reads it uninitialised; the
  // lambda captures `this`, so the backend's clock is this fixture's `now`.
  std::unique_ptr<audio::Backend> backend = audio::makeNullBackend([this] { return now; });
};

}  // namespace

TEST_F(NullBackendTest, AChannelPlaysForItsSoundsLengthOnTheClock) {
  auto sound = backend->load((dir.path() / "short.wav").string(), 0);
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->seconds(), 0.25, 1e-9);
  EXPECT_TRUE(backend->silent());

  auto channel = backend->cue(sound);
  ASSERT_TRUE(channel);
  EXPECT_FALSE(channel->playing()) << "cued paused";
  channel->resume();
  now += 100;
  EXPECT_TRUE(channel->playing());
  channel->pause();
  now += 10000;  // paused time does not count
  EXPECT_FALSE(channel->playing());
  channel->resume();
  // Played time is now 100 ms before the pause plus 149 ms after it, 249 ms, one short of the
  // sound's 250; the next millisecond ends it, so a channel counts as finished exactly at its
  // length.
  now += 149;
  EXPECT_TRUE(channel->playing());
  now += 1;
  EXPECT_FALSE(channel->playing()) << "250 ms played";
  channel->resume();
  EXPECT_FALSE(channel->playing()) << "a finished channel does not start over";
}

TEST_F(NullBackendTest, LoopingPlaysUntilStoppedAndStopIsFinal) {
  auto channel = backend->cue(backend->load((dir.path() / "short.wav").string(), audio::LOOP));
  ASSERT_TRUE(channel);
  channel->resume();
  now += 60000;
  EXPECT_TRUE(channel->playing());
  // A negative volume is clamped to 0, while 0.25 is kept as given.
  channel->setVolume(-2);
  EXPECT_EQ(channel->volume(), 0);
  channel->setVolume(0.25f);
  EXPECT_EQ(channel->volume(), 0.25f);
  channel->stop();
  EXPECT_FALSE(channel->playing());
  channel->resume();
  EXPECT_FALSE(channel->playing());
}

TEST_F(NullBackendTest, NothingLoadsFromAMissingFileAndNothingIsCuedForNoSound) {
  EXPECT_FALSE(backend->load((dir.path() / "missing.wav").string(), 0));
  EXPECT_FALSE(backend->cue(nullptr));
}

// The OpenAL tests run on whatever device the environment gives; the test setup selects
// OpenAL Soft's null output, which mixes in real time without a sound card.
class OpenALTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    backend = audio::makeOpenALBackend(why, 0);  // stream every Ogg file
    if (!backend) GTEST_SKIP() << "no OpenAL device: " << why;
    // The effect is mono and 0.2 s long, so it ends well inside the poll limit; the music is
    // stereo and 0.6 s long.
    audiotest::writeWav(dir.path() / "effect.wav", Tone{1, 22050, 16, 0.2, 0.5});
    audiotest::writeOgg(dir.path() / "music.ogg", Tone{2, 22050, 16, 0.6, 0.5});
  }
  audio::SoundRef load(const std::string& name, int flags = 0) {
    return backend->load((dir.path() / name).string(), flags);
  }
  audiotest::TempDir dir;
  std::unique_ptr<audio::Backend> backend;
};

TEST_F(OpenALTest, WholeSoundsPlayPauseStopAndFinish) {
  EXPECT_FALSE(backend->silent());
  auto sound = load("effect.wav");
  ASSERT_TRUE(sound);
  auto channel = backend->cue(sound);
  ASSERT_TRUE(channel);
  EXPECT_FALSE(channel->playing());
  channel->setVolume(0.4f);
  EXPECT_FLOAT_EQ(channel->volume(), 0.4f);
  channel->resume();
  EXPECT_TRUE(channel->playing());
  channel->pause();
  EXPECT_FALSE(channel->playing());
  channel->resume();
  EXPECT_TRUE(eventually([&] { return !channel->playing(); }));
  channel->resume();
  EXPECT_FALSE(channel->playing()) << "a finished channel does not start over";

  // A second channel on the same sound, stopped right after it starts, shows that stop is final
  // even before the sound has run out.
  auto stopped = backend->cue(sound);
  stopped->resume();
  stopped->stop();
  stopped->resume();
  EXPECT_FALSE(stopped->playing());
}

TEST_F(OpenALTest, StreamedMusicPlaysToItsEndOrLoops) {
  auto once = load("music.ogg");
  ASSERT_TRUE(once);
  EXPECT_NEAR(once->seconds(), 0.6, 0.001);
  auto channel = backend->cue(once);
  ASSERT_TRUE(channel);
  channel->resume();
  EXPECT_TRUE(channel->playing());
  EXPECT_TRUE(eventually([&] { return !channel->playing(); })) << "the stream reaches its end";

  auto looped = backend->cue(load("music.ogg", audio::LOOP));
  looped->resume();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // more than twice its length
  EXPECT_TRUE(looped->playing());
  looped->pause();
  EXPECT_FALSE(looped->playing());
  looped->resume();
  EXPECT_TRUE(looped->playing());
  looped->stop();
  EXPECT_FALSE(looped->playing());
}

// Channels are kept for i = 0, 5, 10 and 15; the odd ones, 5 and 15, were resumed, and the others
// never started. Setting their volume after the backend is destroyed must not crash, which is all
// this test checks.
TEST_F(OpenALTest, ChannelsCanBeDroppedInAnyStateAndOutliveTheBackend) {
  auto music = load("music.ogg", audio::LOOP);
  auto effect = load("effect.wav");
  std::vector<audio::ChannelRef> kept;
  for (int i = 0; i < 20; ++i) {
    auto a = backend->cue(music);
    auto b = backend->cue(effect);
    if (i % 2) {
      a->resume();
      b->resume();
    }
    if (i % 5 == 0) kept.push_back(a);
  }  // the others are dropped here, some playing, some never started
  backend.reset();
  for (auto& channel : kept) channel->setVolume(0.5f);
  kept.clear();
  SUCCEED();
}

TEST_F(OpenALTest, BrokenFilesDoNotLoad) {
  // The file begins with Ogg's page signature but ends three bytes later, so only its first bytes
  // look right.
  audiotest::writeFile(dir.path() / "broken.ogg", {'O', 'g', 'g', 'S', 1, 2, 3});
  EXPECT_FALSE(load("broken.ogg"));
  EXPECT_FALSE(load("none.wav"));
  EXPECT_FALSE(backend->cue(nullptr));
}

// A machine without a sound device: one line on standard output, then silence that keeps
// every rule. Run in a fresh process so that OpenAL reads the environment given here.
TEST(AudioWithoutDevice, RunsSilentWithOneLineOnStandardOutput) {
  // The threadsafe style runs the test binary again for the child, so OpenAL starts fresh there
  // and reads the variable set inside it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child points ALSOFT_DRIVERS at a driver that does not exist, so no device opens. It writes
  // what init printed to standard error in brackets for the pattern below, which wants the line to
  // start with "Sound: " and mention silent. It exits 0 only if that output holds exactly one
  // newline and a cued channel reports playing on the silent backend.
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        testing::internal::CaptureStdout();
        audio::init();
        const std::string out = testing::internal::GetCapturedStdout();
        std::fprintf(stderr, "[%s]", out.c_str());
        const bool ok = [] {
          audiotest::TempDir dir;
          audiotest::writeWav(dir.path() / "a.wav", Tone{});
          auto channel = audio::cueSound(audio::loadSound((dir.path() / "a.wav").string(), 0));
          if (!audio::backend().silent() || !channel) return false;
          channel->resume();
          return channel->playing();
        }();
        audio::shutdown();
        std::exit(ok && std::count(out.begin(), out.end(), '\n') == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "\\[Sound: .*silent.*\n\\]");
}
