#pragma once
// The sound manager: every effect and music track listed in "data/globalSnd.dat", effects on
// up to six channels each, and one music track at a time with a cross-fade between tracks.

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_list.h"
#include "platform/audio.h"

class TSoundData {
 public:
  static constexpr int CHANNELS = 6;

  std::string id;
  std::string url;
  audio::SoundRef snd;
  std::array<audio::ChannelRef, CHANNELS> chn;

  enum class Cue { STARTED, NOT_LOADED, ALL_SLOTS_PLAYING };
  // Starts the effect on a free slot at `volume`, unless it is not loaded or all six slots
  // still play.
  Cue playMe(audio::Backend& backend, float volume);
  void update();  // empties the slots whose channel has stopped
};

class TMusicData {
 public:
  std::string id;
  std::string url;
  audio::SoundRef snd;
  int loop = 0;
  int numer = 0;

  void loadMe(audio::Backend& backend);
};

using TSoundDataRef = std::shared_ptr<TSoundData>;
using TMusicDataRef = std::shared_ptr<TMusicData>;

// Never shown as a screen: created at start-up, filled by setup() while loading, and advanced
// by update() from updateCommon() every frame.
class TGlobalSnd {
 public:
  std::vector<TMusicDataRef> musics;
  std::vector<TSoundDataRef> sounds;
  audio::ChannelRef newMusicCHN;
  audio::ChannelRef oldMusicCHN;
  TMusicDataRef oldMusicData;
  TMusicDataRef newMusicData;
  float musicSpecVol = 0.5f;
  float newPer = 0;
  float oldPer = 0;
  float musicVol = 0;
  int lastClick = 0;

  // Where the manager reads the settings' volumes, the clock and its sounds; start-up points
  // the volumes at the settings. Unset volumes fall back to the values last handed to
  // setSoundVol / setMusicVol.
  std::function<float()> settingsSoundVol;
  std::function<float()> settingsMusicVol;
  std::function<int()> clock;                 // milliseconds; the game's clock when unset
  audio::Backend* backend = nullptr;          // the audio layer's backend when unset

  virtual void _setupMusic();
  virtual void _setupSounds();
  virtual void _setupExctMusic(int n);
  virtual ~TGlobalSnd() = default;
  virtual void setup();
  virtual void click();
  virtual void playMySound(const std::string& id);
  virtual void playMySound(const TSoundDataRef& sound);
  virtual void playMyMusic(const std::string& id);
  virtual void playMyMusic(const TMusicDataRef& music);
  virtual int GetMusicNumberForBackground(int background);
  virtual void setSoundVol(float volume);
  virtual void setMusicVol(float volume);
  virtual int getActMusicN();
  virtual void playMusicByNumber(int n);
  virtual TMusicDataRef getMusicData(const std::string& id);
  virtual TSoundDataRef getSoundData(const std::string& id);
  virtual int mustPlayNewMusic();
  virtual void update();                   // update(delta)
  virtual void update(float frameFactor);  // the fade for one frame of `frameFactor` 1/60 s
  virtual void pauseSounds();
  virtual void resumeSounds();
  virtual void hideMusic();

 private:
  audio::Backend& audioBackend();
  float soundVolume();
  float musicVolume();
  int now();
  void startTrack(const TMusicDataRef& music);
  void setMusicChannelVolume(const audio::ChannelRef& channel, float per);

  const TSoundList& soundList();  // read on first use, again by every setup()

  float lastSoundVol_ = 0.5f;  // the settings' initial sound volume
  float tracedMusicVol_ = std::numeric_limits<float>::quiet_NaN();
  float tracedSoundVol_ = std::numeric_limits<float>::quiet_NaN();
  TSoundList list_;
  bool listRead_ = false;
};

extern TGlobalSnd* globalSnd;  // created at start-up
