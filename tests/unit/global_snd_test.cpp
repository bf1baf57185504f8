/*
 * Tests TGlobalSnd: it reads a track and effect list from data/globalSnd.dat, loads the files,
 * limits clicks and effect channels, cross-fades tracks through update(f), and applies volume
 * changes, pausing and random background tracks. The fixture writes generated tones and a
 * hand-made list into a temporary folder and makes that folder the working directory. It wires snd
 * to a null backend and to lambdas that read the fixture's now, soundVol and musicVol, so tests
 * move time and settings by assigning fields. Results are read back from the trace file's sound,
 * music and message events.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "audio/global_snd.h"
#include "audio_fixtures.h"
#include "platform/system.h"
#include "platform/trace.h"

using audiotest::Tone;

namespace {

// Several entries share title.wav or good.wav. The files for outro and dud are never written,
// broken.ogg is not a real file, and folder is a directory, so each of these takes a failure path.
const char* const SOUND_LIST = R"(globalSnd {
	musics = 11
	music1 {
		id = "title"
		loop = 1
		url = "sounds/title.wav"
	}
	music2 {
		id = "intro"
		loop = 0
		url = "sounds/intro.ogg"
	}
	music3 {
		id = "background-1_0"
		loop = 1
		url = "sounds/title.wav"
	}
	music4 {
		id = "background-1_1"
		loop = 1
		url = "sounds/title.wav"
	}
	music5 {
		id = "background-1_2"
		loop = 1
		url = "sounds/title.wav"
	}
	music6 {
		id = "background-2_0"
		loop = 1
		url = "sounds/title.wav"
	}
	music7 {
		id = "background-2_1"
		loop = 1
		url = "sounds/title.wav"
	}
	music8 {
		id = "background-2_2"
		loop = 1
		url = "sounds/title.wav"
	}
	music9 {
		id = "outro"
		loop = 0
		url = "sounds/missing.ogg"
	}
	music10 {
		id = "broken"
		loop = 0
		url = "sounds/broken.ogg"
	}
	music11 {
		id = "folder"
		loop = 0
		url = "sounds/folder"
	}
	sounds = 4
	snd1 {
		id = "click"
		url = "sounds/click.wav"
	}
	snd2 {
		id = "good"
		url = "sounds/good.wav"
	}
	snd3 {
		id = "win"
		url = "sounds/good.wav"
	}
	snd4 {
		id = "dud"
		url = "sounds/none.wav"
	}
}
)";

// The effect tones last this long, so advancing now by it finishes every effect channel.
constexpr int EFFECT_MS = 100;

class GlobalSndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& root = dir.path();
    audiotest::writeWav(root / "sounds" / "title.wav", Tone{1, 8000, 16, 2.0, 0.5});
    audiotest::writeOgg(root / "sounds" / "intro.ogg", Tone{1, 8000, 16, 1.0, 0.5});
    audiotest::writeWav(root / "sounds" / "click.wav", Tone{1, 8000, 16, EFFECT_MS / 1000.0, 0.5});
    audiotest::writeWav(root / "sounds" / "good.wav", Tone{1, 8000, 16, EFFECT_MS / 1000.0, 0.5});
    // Only seven bytes, so the file starts like an Ogg stream but cannot be decoded.
    audiotest::writeFile(root / "sounds" / "broken.ogg", {'O', 'g', 'g', 'S', 0, 0, 0});
    std::filesystem::create_directories(root / "sounds" / "folder");
    // data/ already exists, because the initializer of dir creates it before SetUp runs.
    std::ofstream(root / "data" / "globalSnd.dat") << SOUND_LIST;
    oldDir = std::filesystem::current_path();
    // Makes the list's relative urls resolve inside the temporary folder. TearDown switches back.
    std::filesystem::current_path(root);
    trace::open((root / "trace.jsonl").string());
    // Reported problems are printed rather than shown as a dialog that waits for the player.
    sys::setNonBlockingMessages(true);

    snd.backend = backend.get();
    // Tests move time by assigning now. The backend's clock below reads the same field, so
    // channels finish by it too.
    snd.clock = [this] { return now; };
    snd.settingsSoundVol = [this] { return soundVol; };
    snd.settingsMusicVol = [this] { return musicVol; };
    // setup() reads the list and loads the effects. The volume is applied only after that.
    snd.setup();
    snd.setMusicVol(musicVol);
  }

  void TearDown() override { std::filesystem::current_path(oldDir); }

  // Message events carry their value under "text", and the other events carry it under "id".
  std::vector<std::string> traced(const std::string& event) {
    return audiotest::traceValues(dir.path() / "trace.jsonl", event, event == "message" ? "text" : "id");
  }
  int filledSlots(const std::string& id) {
    int n = 0;
    for (auto& slot : snd.getSoundData(id)->chn) n += slot != nullptr;
    return n;
  }
  // Calls update once for each of n frames, each with frame factor f.
  void frames(int n, float f = 1) {
    for (int i = 0; i < n; ++i) snd.update(f);
  }
  // The expected track volume is musicVol × fade fraction × 0.5. For example, a fraction of 0.3
  // gives 0.8 × 0.3 × 0.5 = 0.12.
  float musicLevel(float per) const { return musicVol * per * 0.5f; }

  audiotest::TempDir dir = [] {
    audiotest::TempDir d;
    std::filesystem::create_directories(d.path() / "data");
    return d;
  }();
  std::filesystem::path oldDir;
  int now = 5000;
  float soundVol = 0.7f;
  float musicVol = 0.8f;
  std::unique_ptr<audio::Backend> backend = audio::makeNullBackend([this] { return now; });
  // snd is declared after backend, so it is destroyed first, while the backend it points to still
  // exists.
  TGlobalSnd snd;
};

}  // namespace

// Tracks are numbered from 1 in list order and load only when first played, while effects load
// during setup. The dud effect fails without a message, but the two tracks with no file are
// reported.
TEST_F(GlobalSndTest, SetupListsTracksByNumberLoadsEffectsAndReportsMissingMusic) {
  ASSERT_EQ(snd.musics.size(), 11u);
  for (std::size_t i = 0; i < snd.musics.size(); ++i) {
    EXPECT_EQ(snd.musics[i]->numer, int(i) + 1);
    EXPECT_FALSE(snd.musics[i]->snd) << "tracks load when first played";
  }
  EXPECT_EQ(snd.musics[0]->id, "title");
  EXPECT_EQ(snd.musics[0]->url, "sounds/title.wav");
  EXPECT_EQ(snd.musics[0]->loop, 1);
  EXPECT_EQ(snd.musics[1]->loop, 0);

  ASSERT_EQ(snd.sounds.size(), 4u);
  EXPECT_TRUE(snd.getSoundData("click")->snd);
  EXPECT_TRUE(snd.getSoundData("win")->snd);
  EXPECT_FALSE(snd.getSoundData("dud")->snd);

  // Tracks without a file (a folder is none) are reported; effects are not.
  EXPECT_EQ(traced("message"), (std::vector<std::string>{"NO FILE: sounds/missing.ogg", "NO FILE: sounds/folder"}));
}

TEST_F(GlobalSndTest, PreloadingATrackReportsWhatCouldNotBeLoaded) {
  struct Case {
    int n;
    bool loads;
    const char* message;
  };
  const Case cases[] = {
      {1, true, nullptr},
      {2, true, nullptr},
      {9, false, "NIE UDALO SIE ZALADOWAC: sounds/missing.ogg FILETYPE : 0"},
      {10, false, "NIE UDALO SIE ZALADOWAC: sounds/broken.ogg FILETYPE : 1"},
      {11, false, "NIE UDALO SIE ZALADOWAC: sounds/folder FILETYPE : 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const auto before = traced("message").size();
    testing::internal::CaptureStdout();
    // Takes the 1-based track number, which is why the checks read musics at index n - 1.
    snd._setupExctMusic(c.n);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(bool(snd.musics[std::size_t(c.n - 1)]->snd), c.loads);
    const auto messages = traced("message");
    if (c.message) {
      ASSERT_EQ(messages.size(), before + 1);
      EXPECT_EQ(messages.back(), c.message);
      // A notice on standard output, not a dialog the player has to close.
      EXPECT_NE(printed.find(c.message), std::string::npos);
    } else {
      EXPECT_EQ(messages.size(), before);
    }
  }
  // Both numbers lie outside 1 to 11. The total stays at 5: two messages from setup plus the three
  // failing cases above.
  snd._setupExctMusic(0);
  snd._setupExctMusic(12);  // no such position: nothing happens
  EXPECT_EQ(traced("message").size(), 5u);
}

// 0 plays. 10, 50 and 99 fall inside its 100 ms window, and 100 plays. 150 is skipped, and so it
// does not move the window, which lets 250 play. lastClick keeps only the times of clicks that
// played.
TEST_F(GlobalSndTest, ClickPlaysAtMostOncePer100Milliseconds) {
  struct Case {
    int at;
    bool plays;
  };
  const Case clicks[] = {{0, true}, {10, false}, {50, false}, {99, false}, {100, true}, {150, false}, {250, true}, {251, false}};
  const int start = now;
  int expected = 0;
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.at);
    now = start + c.at;
    snd.click();
    expected += c.plays;
    EXPECT_EQ(int(traced("sound").size()), expected);
  }
  EXPECT_EQ(snd.lastClick, start + 250);
}

TEST_F(GlobalSndTest, EightClicksWithin100MillisecondsSoundOnce) {
  // Eight clicks 12 ms apart span 84 ms, all inside the first click's window.
  for (int i = 0; i < 8; ++i, now += 12) snd.click();
  EXPECT_EQ(traced("sound"), std::vector<std::string>{"click"});
  EXPECT_EQ(filledSlots("click"), 1);
}

// Each effect has six channel slots. A seventh play finds none free and is dropped without a trace
// event. Every channel plays at soundVol.
TEST_F(GlobalSndTest, AnEffectSoundsOnAtMostSixChannels) {
  for (int i = 0; i < 7; ++i) snd.playMySound(std::string("good"));
  EXPECT_EQ(filledSlots("good"), 6);
  EXPECT_EQ(traced("sound").size(), 6u) << "the seventh is dropped";
  for (auto& slot : snd.getSoundData("good")->chn) {
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->playing());
    EXPECT_FLOAT_EQ(slot->volume(), soundVol);
  }

  // Ids match in any case. "win" has slots of its own even though it shares good.wav.
  snd.playMySound(std::string("WIN"));  // another effect still plays, whatever the case of its id
  EXPECT_EQ(filledSlots("win"), 1);
  EXPECT_EQ(traced("sound").back(), "win");

  // After 100 ms every good channel has finished, so the new play takes the first finished slot,
  // slot 0. The others stay in place until the next update.
  now += EFFECT_MS;  // all have finished
  auto second = snd.getSoundData("good")->chn[1];
  snd.playMySound(std::string("good"));
  EXPECT_EQ(traced("sound").size(), 8u);
  EXPECT_TRUE(snd.getSoundData("good")->chn[0]->playing()) << "the first finished slot is reused";
  EXPECT_EQ(snd.getSoundData("good")->chn[1], second);

  // update empties every finished slot, which leaves only the new channel in slot 0.
  snd.update(1);
  EXPECT_EQ(filledSlots("good"), 1) << "finished slots are emptied each frame";
  EXPECT_EQ(filledSlots("win"), 0);
}

TEST_F(GlobalSndTest, EffectsThatCannotPlayFillNoSlot) {
  // With the sound volume at 0, nothing plays and no slot is filled.
  soundVol = 0;
  snd.playMySound(std::string("good"));
  EXPECT_EQ(filledSlots("good"), 0);
  soundVol = 0.3f;
  snd.playMySound(std::string("dud"));   // listed but not loaded
  snd.playMySound(std::string("boing"));  // not listed
  snd.playMySound(std::string(""));
  snd.playMySound(TSoundDataRef());
  EXPECT_EQ(filledSlots("dud"), 0);
  EXPECT_TRUE(traced("sound").empty());
}

// The fade fraction grows by 0.03 per frame unit: 10 frames give 0.3. 33 frames reach only 0.99,
// so the 34th clamps it to 1.
TEST_F(GlobalSndTest, TracksFadeInAndCrossAtHalf) {
  snd.playMyMusic(std::string("title"));
  ASSERT_TRUE(snd.newMusicCHN);
  EXPECT_EQ(traced("music"), std::vector<std::string>{"title"});
  EXPECT_EQ(snd.newMusicCHN->volume(), 0);
  EXPECT_EQ(snd.getActMusicN(), 1);
  frames(10);
  EXPECT_NEAR(snd.newPer, 0.3f, 1e-5);
  EXPECT_NEAR(snd.newMusicCHN->volume(), musicLevel(0.3f), 1e-5);
  frames(24);
  EXPECT_EQ(snd.newPer, 1.0f);

  auto title = snd.newMusicCHN;
  // Starting a new track moves the current one to the outgoing side at oldPer 1, and the new one
  // starts at 0.
  snd.playMyMusic(std::string("intro"));
  EXPECT_EQ(snd.oldMusicCHN, title);
  EXPECT_EQ(snd.oldMusicData->id, "title");
  EXPECT_EQ(snd.newMusicData->id, "intro");
  EXPECT_EQ(snd.oldPer, 1.0f);
  EXPECT_EQ(snd.newPer, 0.0f);
  EXPECT_EQ(traced("music").back(), "intro");

  // After 16 frames the old side is at 0.52 and the new at 0.48. After 17 they are at 0.49 and
  // 0.51. Both move by 0.03 a frame, so their sum stays at the full level.
  frames(16);
  EXPECT_GT(title->volume(), snd.newMusicCHN->volume());
  frames(1);
  EXPECT_LT(title->volume(), snd.newMusicCHN->volume());
  EXPECT_NEAR(title->volume() + snd.newMusicCHN->volume(), musicLevel(1), 1e-5) << "the slopes are equal";
  frames(16);
  EXPECT_TRUE(title->playing());
  EXPECT_GT(snd.oldPer, 0);
  // At frame 33 oldPer is 0.01. At frame 34 it reaches 0, and the outgoing channel stops and is
  // released.
  frames(1);  // 34 frames: the fade-out is complete
  EXPECT_FALSE(snd.oldMusicCHN);
  EXPECT_FALSE(title->playing());
  EXPECT_EQ(snd.newPer, 1.0f);
  EXPECT_NEAR(snd.newMusicCHN->volume(), musicLevel(1), 1e-6);
}

TEST_F(GlobalSndTest, AFadeTakesAbout33FrameUnitsAtAnyFrameRate) {
  struct Case {
    float f;
    int framesToFull;
  };
  snd.playMyMusic(std::string("title"));
  frames(40);
  // Frames to full equal 1 / (0.03 × f) rounded up: 33.3 gives 34, 66.7 gives 67, and 13.3 gives
  // 14.
  for (Case c : {Case{1, 34}, Case{0.5f, 67}, Case{2.5f, 14}}) {
    SCOPED_TRACE(c.f);
    snd.playMyMusic(std::string("intro"));
    frames(c.framesToFull - 1, c.f);
    EXPECT_LT(snd.newPer, 1.0f);
    EXPECT_GT(snd.oldPer, 0.0f);
    ASSERT_TRUE(snd.oldMusicCHN);
    frames(1, c.f);
    EXPECT_EQ(snd.newPer, 1.0f);
    EXPECT_EQ(snd.oldPer, 0.0f);
    EXPECT_FALSE(snd.oldMusicCHN);
  }
}

TEST_F(GlobalSndTest, AskingForThePlayingTrackAgainRestartsItWithACrossFade) {
  snd.playMyMusic(std::string("title"));
  frames(40);
  auto first = snd.newMusicCHN;
  // Another case of the same id counts as a new request: a fresh channel starts, and the old one
  // fades out from the same data.
  snd.playMyMusic(std::string("TITLE"));
  EXPECT_NE(snd.newMusicCHN, first) << "a new instance from the beginning";
  EXPECT_EQ(snd.oldMusicCHN, first);
  EXPECT_EQ(snd.oldMusicData, snd.newMusicData);
  EXPECT_EQ(traced("music"), (std::vector<std::string>{"title", "title"}));
}

TEST_F(GlobalSndTest, ASecondTrackWithinOneFadeLetsTheFirstOutgoingTrackGo) {
  snd.playMyMusic(std::string("title"));
  frames(40);
  snd.playMyMusic(std::string("intro"));
  // A weak_ptr, so that the test itself does not keep the first outgoing channel alive.
  std::weak_ptr<audio::Channel> title = snd.oldMusicCHN;
  auto intro = snd.newMusicCHN;
  frames(5);
  // The incoming intro, only 5 frames into its fade, becomes the outgoing track at oldPer 1. The
  // previous outgoing track is dropped at once.
  snd.playMusicByNumber(3);
  EXPECT_EQ(snd.oldMusicCHN, intro);
  EXPECT_EQ(snd.oldMusicData->id, "intro");
  EXPECT_EQ(snd.newMusicData->id, "background-1_0");
  EXPECT_EQ(snd.oldPer, 1.0f);
  EXPECT_TRUE(title.expired()) << "nothing holds the first outgoing track any more";
}

TEST_F(GlobalSndTest, MusicVolumeZeroStopsAndALaterVolumeStartsTheTrackAgain) {
  snd.playMyMusic(std::string("title"));
  frames(40);
  snd.playMyMusic(std::string("intro"));
  frames(5);
  auto outgoing = snd.oldMusicCHN;

  musicVol = 0.4f;
  snd.setMusicVol(0.4f);
  // A volume change rescales both sides at once as volume × fraction × 0.5.
  EXPECT_NEAR(outgoing->volume(), 0.4f * snd.oldPer * 0.5f, 1e-6);
  EXPECT_NEAR(snd.newMusicCHN->volume(), 0.4f * snd.newPer * 0.5f, 1e-6);

  musicVol = 0;
  // Zero releases the incoming channel and stops the outgoing one. The outgoing channel stays in
  // its slot, and snd still records track 2 as the one to play.
  snd.setMusicVol(0);
  EXPECT_FALSE(snd.newMusicCHN);
  EXPECT_EQ(snd.oldMusicCHN, outgoing) << "the outgoing channel stays in its slot";
  EXPECT_FALSE(outgoing->playing());
  EXPECT_EQ(snd.mustPlayNewMusic(), 1);
  EXPECT_EQ(snd.getActMusicN(), 2);

  musicVol = 0.5f;
  // A later nonzero volume restarts track 2 from silence and traces it again. After 34 frames it
  // is at 0.5 × 1 × 0.5 = 0.25.
  snd.setMusicVol(0.5f);
  ASSERT_TRUE(snd.newMusicCHN);
  EXPECT_TRUE(snd.newMusicCHN->playing());
  EXPECT_EQ(snd.newPer, 0.0f);
  EXPECT_EQ(snd.newMusicCHN->volume(), 0.0f) << "fades in from silence";
  EXPECT_EQ(traced("music"), (std::vector<std::string>{"title", "intro", "intro"}));
  frames(34);
  EXPECT_NEAR(snd.newMusicCHN->volume(), 0.25f, 1e-6);
}

TEST_F(GlobalSndTest, HiddenMusicStopsAtTheNextFrame) {
  snd.playMyMusic(std::string("title"));
  frames(40);
  auto level = snd.newMusicCHN;
  // The current track moves to the outgoing slot with no incoming track. It is not faded over 34
  // frames: the next update stops it and empties the slot.
  snd.hideMusic();
  EXPECT_EQ(snd.oldMusicCHN, level);
  EXPECT_FALSE(snd.newMusicCHN);
  EXPECT_EQ(snd.newPer, 1.0f);
  EXPECT_TRUE(level->playing());
  frames(1);
  EXPECT_FALSE(level->playing());
  EXPECT_FALSE(snd.oldMusicCHN);
}

TEST_F(GlobalSndTest, PauseAndResumeHoldBothMusicChannels) {
  snd.playMyMusic(std::string("title"));
  frames(40);
  snd.playMyMusic(std::string("intro"));
  snd.pauseSounds();
  EXPECT_FALSE(snd.oldMusicCHN->playing());
  EXPECT_FALSE(snd.newMusicCHN->playing());
  // Sixty seconds pass while paused, which is far beyond the one-second intro.
  now += 60000;
  snd.resumeSounds();
  EXPECT_TRUE(snd.oldMusicCHN->playing());
  EXPECT_TRUE(snd.newMusicCHN->playing()) << "paused time does not count against the one-second intro";
}

TEST_F(GlobalSndTest, TracksThatCannotPlayChangeNothing) {
  snd.playMyMusic(std::string("title"));
  auto title = snd.newMusicCHN;
  // A missing file, a broken file, an unknown id and an empty id each leave the playing track as
  // it is and add no trace event.
  for (const char* id : {"outro", "broken", "nothing", ""}) {
    SCOPED_TRACE(id);
    snd.playMyMusic(std::string(id));
    EXPECT_EQ(snd.newMusicCHN, title);
    EXPECT_FALSE(snd.oldMusicCHN);
  }
  snd.playMyMusic(TMusicDataRef());
  // Track numbers outside 1 to 11 are ignored.
  snd.playMusicByNumber(0);
  snd.playMusicByNumber(99);
  EXPECT_EQ(snd.newMusicCHN, title);
  EXPECT_EQ(snd.getActMusicN(), 1);
  EXPECT_EQ(traced("music"), std::vector<std::string>{"title"});
}

TEST_F(GlobalSndTest, BackgroundNumbersPickALevelTrackAtRandom) {
  sys::seedRnd(7);
  struct Case {
    int background;
    std::set<int> numbers;
  };
  // 200 draws per background collect every track that can come out of the seeded random numbers.
  // Background 1 yields tracks 3 to 5 and background 2 yields 6 and 7. Any other value, including
  // 0 and negative numbers, yields 0.
  const Case cases[] = {{1, {3, 4, 5}}, {2, {6, 7}}, {3, {0}}, {0, {0}}, {11, {0}}, {-4, {0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.background);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(snd.GetMusicNumberForBackground(c.background));
    EXPECT_EQ(seen, c.numbers);
  }
  // With nothing set up, a background gives 0, no track is current, and mustPlayNewMusic reports
  // 1.
  TGlobalSnd empty;
  EXPECT_EQ(empty.GetMusicNumberForBackground(1), 0);
  EXPECT_EQ(empty.getActMusicN(), 0);
  EXPECT_EQ(empty.mustPlayNewMusic(), 1);
}

// The shipped list and sounds, as the game reads them at start-up: nothing reported, every
// effect loaded, every track loadable, and every level background has its music.
TEST(GlobalSndContent, EverySoundOfTheDataRootLoads) {
  // Reads the shipped list from the data root, with its own trace file and a backend clock stuck
  // at 0.
  const auto oldDir = std::filesystem::current_path();
  std::filesystem::current_path(NONARIA_DATA_ROOT);
  audiotest::TempDir dir;
  trace::open((dir.path() / "trace.jsonl").string());
  sys::setNonBlockingMessages(true);
  auto backend = audio::makeNullBackend([] { return 0; });
  TGlobalSnd snd;
  snd.backend = backend.get();
  snd.setup();
  for (const auto& sound : snd.sounds) EXPECT_TRUE(sound->snd) << sound->id;
  for (const auto& music : snd.musics) {
    snd._setupExctMusic(music->numer);
    EXPECT_TRUE(music->snd) << music->id;
  }
  EXPECT_TRUE(audiotest::traceEvents(dir.path() / "trace.jsonl", "message").empty());
  for (int background = 1; background <= 10; ++background)
    EXPECT_NE(snd.GetMusicNumberForBackground(background), 0) << background;
  // Only EXPECT checks come before this line, so the working directory is always restored.
  std::filesystem::current_path(oldDir);
}
