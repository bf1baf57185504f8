// What the sound manager plays really reaches the output: OpenAL Soft's wave writer records
// the mix to a file, and the file must hold sound exactly where an effect and a track play.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "audio/global_snd.h"
#include "audio_fixtures.h"
#include "platform/audio_decode.h"
#include "platform/audio_openal.h"

using audiotest::Tone;

namespace {

struct Segment {
  double start, end;  // seconds
};

// Runs of sound in the recording, measured on 10 ms windows.
std::vector<Segment> soundingSegments(const audio::decode::Pcm& pcm) {
  const long window = pcm.format.rate / 100;
  std::vector<Segment> segments;
  bool inSound = false;
  for (long w = 0; (w + 1) * window <= pcm.frames(); ++w) {
    int peak = 0;
    for (long i = w * window * pcm.format.channels; i < (w + 1) * window * pcm.format.channels; ++i)
      peak = std::max(peak, std::abs(int(pcm.samples[std::size_t(i)])));
    const bool sounding = peak > 200;  // well above dither, well below the quietest tone here
    const double t = double(w) / 100;
    if (sounding && !inSound) segments.push_back({t, t});
    if (sounding) segments.back().end = t + 0.01;
    inSound = sounding;
  }
  return segments;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

const char* const SCENE_FOLDER = "NONARIA_AUDIO_SCENE";
const char* const THIS_TEST = "AudioOutput.AnEffectAndATrackAreHeardWhereTheyPlayAndNowhereElse";

// Runs this test program again, with OpenAL Soft set up to write its mix into "out.wav" in
// `root` (it reads its configuration once, as the library loads), to play the scene below.
int runSceneInNewProcess(const std::filesystem::path& root) {
  const auto conf = root / "alsoft.conf";
  std::ofstream(conf) << "[general]\ndrivers = wave\nfrequency = 22050\nchannels = stereo\nsample-type = int16\n"
                      << "[wave]\nfile = " << (root / "out.wav").string() << "\n";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 7) != "ALSOFT_") env.emplace_back(*e);
  env.push_back("ALSOFT_CONF=" + conf.string());
  env.push_back("ALSOFT_DRIVERS=wave");
  env.push_back(std::string(SCENE_FOLDER) + "=" + root.string());
  std::vector<std::string> args = {"nonaria_tests", "--gtest_filter=" + std::string(THIS_TEST)};
  auto pointers = [](std::vector<std::string>& v) {
    std::vector<char*> p;
    for (auto& s : v) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
  };
  auto argv = pointers(args), envp = pointers(env);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The scene that the test plays in a process of its own: silence, the effect "good", silence,
// then the track "title" fading in, then the music stopped by turning its volume to 0.
void playScene(const char* root) {
  std::string why;
  auto backend = audio::makeOpenALBackend(why, 0);  // the track is streamed
  ASSERT_TRUE(backend) << why;

  std::filesystem::current_path(root);
  TGlobalSnd snd;
  snd.backend = backend.get();
  float musicVol = 1;
  snd.settingsSoundVol = [] { return 1.0f; };
  snd.settingsMusicVol = [&] { return musicVol; };
  snd.setup();
  snd.setMusicVol(musicVol);

  sleepMs(400);
  snd.playMySound(std::string("good"));
  sleepMs(600);
  snd.playMyMusic(std::string("title"));
  for (int frame = 0; frame < 60; ++frame) {
    snd.update(1);
    sleepMs(16);
  }
  musicVol = 0;
  snd.setMusicVol(0);
  sleepMs(400);
  snd = TGlobalSnd();
  backend.reset();  // closes the device, which completes the file
}

}  // namespace

TEST(AudioOutput, AnEffectAndATrackAreHeardWhereTheyPlayAndNowhereElse) {
  if (const char* sceneRoot = std::getenv(SCENE_FOLDER)) {
    playScene(sceneRoot);  // this is the process started below
    return;
  }
  audiotest::TempDir dir;
  const auto& root = dir.path();
  audiotest::writeWav(root / "sounds" / "good.wav", Tone{1, 22050, 16, 0.2, 0.8});
  audiotest::writeOgg(root / "sounds" / "title.ogg", Tone{2, 22050, 16, 3.0, 0.8});
  std::filesystem::create_directories(root / "data");
  std::ofstream(root / "data" / "globalSnd.dat")
      << "globalSnd {\n\tmusics = 1\n\tmusic1 {\n\t\tid = \"title\"\n\t\tloop = 1\n\t\turl = \"sounds/title.ogg\"\n\t}\n"
      << "\tsounds = 1\n\tsnd1 {\n\t\tid = \"good\"\n\t\turl = \"sounds/good.wav\"\n\t}\n}\n";

  ASSERT_EQ(runSceneInNewProcess(root), 0);

  std::ifstream in(root / "out.wav", std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  auto pcm = audio::decode::readWav(bytes);
  ASSERT_TRUE(pcm) << "the wave writer recorded " << bytes.size() << " bytes";
  const auto segments = soundingSegments(*pcm);
  const double length = double(pcm->frames()) / pcm->format.rate;
  std::string heard;
  for (const auto& segment : segments) heard += " " + std::to_string(segment.start) + ".." + std::to_string(segment.end);
  SCOPED_TRACE("sound heard at" + heard + " of " + std::to_string(length) + " s");
  ASSERT_EQ(segments.size(), 2u) << "one effect, one track";
  const Segment effect = segments[0], music = segments[1];
  EXPECT_GT(effect.start, 0.2) << "silence before the effect";
  EXPECT_NEAR(effect.end - effect.start, 0.2, 0.03) << "the effect plays once, whole";
  EXPECT_GT(music.start - effect.end, 0.3) << "silence between effect and track";
  EXPECT_GT(music.end - music.start, 0.6) << "the track plays until its volume goes to 0";
  EXPECT_GT(length - music.end, 0.2) << "silence once the music is stopped";
}
