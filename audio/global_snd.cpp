/*
 * Plays the effects and music tracks listed in the sound data file. Effects are loaded at setup
 * and each gets up to six slots, while a track is loaded when first played or recalled by number.
 * Music keeps two channels: the new track fades in on newPer while the previous one fades out on
 * oldPer. update() must run every frame to move the fades and free finished effect slots.
 */
#include "audio/global_snd.h"

#include <algorithm>

#include "audio/sound_list.h"
#include "platform/frame_delta.h"
#include "resources/data_location.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {

// Clicks within this many milliseconds of the last click that played are dropped: after one at
// 1000 ms, one at 1050 is skipped and one at 1100 plays.
constexpr int CLICK_GUARD_MS = 100;
constexpr float FADE_STEP = 0.03f;  // per 1/60 s: a whole fade takes about 33 frames

// Ids match case-insensitively, so "Click" finds "click".
bool sameId(const std::string& a, const std::string& b) { return sys::utf8Upper(a) == sys::utf8Upper(b); }

}  // namespace

TGlobalSnd* globalSnd = nullptr;

// ---- TSoundData ----

TSoundData::Cue TSoundData::playMe(audio::Backend& backend, float volume) {
  // Slots are tried in order; a channel that still plays is passed over, and the first empty or
  // finished slot gets a new channel.
  for (auto& slot : chn) {
    if (slot && slot->playing()) continue;
    if (!slot && !snd) return Cue::NOT_LOADED;
    slot = backend.cue(snd);
    if (!slot) return Cue::NOT_LOADED;
    slot->setVolume(volume);
    slot->resume();
    return Cue::STARTED;
  }
  return Cue::ALL_SLOTS_PLAYING;
}

void TSoundData::update() {
  for (auto& slot : chn)
    if (slot && !slot->playing()) slot.reset();
}

// ---- TMusicData ----

void TMusicData::loadMe(audio::Backend& backend) {
  if (!snd) snd = backend.load(url, loop);
}

// ---- TGlobalSnd: loading ----

void TGlobalSnd::setup() {
  listRead_ = false;
  _setupMusic();
  _setupSounds();
}

void TGlobalSnd::_setupMusic() {
  musics.clear();
  int numer = 0;
  for (const auto& entry : soundList().musics) {
    auto music = std::make_shared<TMusicData>();
    music->id = entry.id;
    music->url = dataPrefix + entry.file;
    music->loop = entry.loop;
    // Numbers count from 1 in file order, and _setupExctMusic and playMusicByNumber rely on it:
    // the third track is numer 3 and sits in musics[2].
    music->numer = ++numer;
    // A missing file is only reported; the entry is still added and keeps its number.
    if (files::kind(music->url) != files::Kind::FILE) sys::notify("NO FILE: " + music->url);
    musics.push_back(music);
  }
}

void TGlobalSnd::_setupSounds() {
  sounds.clear();
  for (const auto& entry : soundList().sounds) {
    auto sound = std::make_shared<TSoundData>();
    sound->id = entry.id;
    sound->url = dataPrefix + entry.file;
    sound->snd = audioBackend().load(sound->url, 0);
    sounds.push_back(sound);
  }
}

void TGlobalSnd::_setupExctMusic(int n) {
  // Numbers outside 1 to the track count are ignored.
  if (n < 1 || n > int(musics.size())) return;
  auto& music = musics[std::size_t(n - 1)];
  music->snd = audioBackend().load(music->url, music->loop);
  if (!music->snd)
    sys::notify("NIE UDALO SIE ZALADOWAC: " + music->url + " FILETYPE : " +
                    std::to_string(int(files::kind(music->url))));
}

// ---- effects ----

void TGlobalSnd::click() {
  const int t = now();
  if (t - lastClick < CLICK_GUARD_MS) return;
  lastClick = t;
  playMySound(std::string("click"));
}

void TGlobalSnd::playMySound(const std::string& id) {
  if (soundVolume() == 0 || id.empty()) return;
  playMySound(getSoundData(id));
}

void TGlobalSnd::playMySound(const TSoundDataRef& sound) {
  if (soundVolume() == 0 || !sound) return;
  // Slots free up in real time, so how many of a quick run of effects drop depends on the
  // machine's speed: the trace says which did, so that a script run can account for each.
  switch (sound->playMe(audioBackend(), soundVolume())) {
    case TSoundData::Cue::STARTED: trace::event("sound", {{"id", sound->id}}); break;
    case TSoundData::Cue::ALL_SLOTS_PLAYING: trace::event("sound-dropped", {{"id", sound->id}}); break;
    case TSoundData::Cue::NOT_LOADED: break;
  }
}

// ---- music ----

void TGlobalSnd::playMyMusic(const std::string& id) {
  if (id.empty()) return;
  playMyMusic(getMusicData(id));
}

void TGlobalSnd::playMyMusic(const TMusicDataRef& music) {
  if (!music) return;
  music->loadMe(audioBackend());
  if (!music->snd) return;
  // A track that still plays becomes the old channel and fades out from full; with nothing
  // playing, the new track simply starts.
  if (!mustPlayNewMusic()) {
    // The playing track fades out while the new one fades in; a track that was still
    // fading out from before is let go.
    oldMusicData = newMusicData;
    oldMusicCHN = newMusicCHN;
    setMusicChannelVolume(oldMusicCHN, oldPer);
    oldPer = 1;
  }
  newPer = 0;
  startTrack(music);
}

void TGlobalSnd::startTrack(const TMusicDataRef& music) {
  // newMusicData is kept even when no channel could be cued, so raising the music volume later
  // tries that track again.
  newMusicCHN = audioBackend().cue(music->snd);
  newMusicData = music;
  if (!newMusicCHN) return;
  setMusicChannelVolume(newMusicCHN, newPer);
  newMusicCHN->resume();
  trace::event("music", {{"id", music->id}});
}

void TGlobalSnd::playMusicByNumber(int n) {
  auto it = std::find_if(musics.begin(), musics.end(), [n](const TMusicDataRef& m) { return m->numer == n; });
  if (it != musics.end()) playMyMusic(*it);
}

int TGlobalSnd::getActMusicN() { return newMusicData ? newMusicData->numer : 0; }

int TGlobalSnd::GetMusicNumberForBackground(int background) {
  if (musics.empty() || background < 1 || background > 10) return 0;
  // Background 1 draws its variant from rnd(0, 2), the others from rnd(0, 1); background 4 with
  // variant 1 looks up "background-4_1", and an id not in the list gives 0.
  const int k = background == 1 ? sys::rnd(0, 2) : sys::rnd(0, 1);
  auto music = getMusicData("background-" + std::to_string(background) + "_" + std::to_string(k));
  return music ? music->numer : 0;
}

int TGlobalSnd::mustPlayNewMusic() { return !newMusicCHN || !newMusicCHN->playing() ? 1 : 0; }

TMusicDataRef TGlobalSnd::getMusicData(const std::string& id) {
  for (auto& music : musics)
    if (sameId(music->id, id)) return music;
  return nullptr;
}

TSoundDataRef TGlobalSnd::getSoundData(const std::string& id) {
  for (auto& sound : sounds)
    if (sameId(sound->id, id)) return sound;
  return nullptr;
}

// ---- volumes ----

namespace {
// The first volume handed over, and every change after it, goes to the trace.
void traceVolume(const char* kind, float& traced, float volume) {
  // The traced value starts as NaN, which compares equal to nothing, so the first call always
  // traces.
  if (traced == volume) return;
  traced = volume;
  trace::event("volume", {{"kind", std::string(kind)}, {"value", static_cast<double>(volume)}});
}
}  // namespace

void TGlobalSnd::setSoundVol(float volume) {
  traceVolume("sound", tracedSoundVol_, volume);
  lastSoundVol_ = volume;
}

void TGlobalSnd::setMusicVol(float volume) {
  traceVolume("music", tracedMusicVol_, volume);
  // musicVol still holds the previous volume here, so going from silence to sound restarts the
  // last track with a fresh fade-in.
  if (musicVol == 0 && volume > 0) {
    playMyMusic(newMusicData);  // the last track starts again and fades in
  } else {
    // A channel plays at volume times its fade fraction times musicSpecVol: 0.8, fully faded in,
    // gives 0.8 × 1 × 0.5 = 0.4.
    if (oldMusicCHN) oldMusicCHN->setVolume(volume * oldPer * musicSpecVol);
    if (newMusicCHN) newMusicCHN->setVolume(volume * newPer * musicSpecVol);
  }
  // At zero both tracks stop, and the new channel is also released so that mustPlayNewMusic
  // reports nothing playing when the sound comes back.
  if (volume == 0) {
    if (oldMusicCHN && oldMusicCHN->playing()) oldMusicCHN->stop();
    if (newMusicCHN && newMusicCHN->playing()) {
      newMusicCHN->stop();
      newMusicCHN.reset();
    }
  }
  musicVol = volume;
}

void TGlobalSnd::setMusicChannelVolume(const audio::ChannelRef& channel, float per) {
  if (channel) channel->setVolume(musicVolume() * per * musicSpecVol);
}

// ---- per frame ----

void TGlobalSnd::update() { update(delta); }

void TGlobalSnd::update(float frameFactor) {
  // Both fractions move 0.03 per sixtieth of a second and stay within 0 to 1; a frame factor of 2
  // moves them by 0.06.
  newPer = std::min(1.0f, newPer + FADE_STEP * frameFactor);
  oldPer = std::max(0.0f, oldPer - FADE_STEP * frameFactor);
  if (oldMusicCHN && oldMusicCHN->playing()) {
    if (oldPer == 0) {
      oldMusicCHN->stop();
      oldMusicCHN.reset();
    } else {
      setMusicChannelVolume(oldMusicCHN, oldPer);
    }
  }
  if (newMusicCHN && newMusicCHN->playing()) setMusicChannelVolume(newMusicCHN, newPer);
  for (auto& sound : sounds) sound->update();
}

// Only the two music channels are paused and resumed; effect channels are left as they are.
void TGlobalSnd::pauseSounds() {
  if (oldMusicCHN) oldMusicCHN->pause();
  if (newMusicCHN) newMusicCHN->pause();
}

void TGlobalSnd::resumeSounds() {
  if (oldMusicCHN) oldMusicCHN->resume();
  if (newMusicCHN) newMusicCHN->resume();
}

void TGlobalSnd::hideMusic() {
  // The current track becomes the old one and fades out from the present oldPer, so if that is
  // already 0 the next update stops it; any earlier old channel is let go.
  oldMusicCHN = std::move(newMusicCHN);
  newMusicCHN.reset();
}

// ---- sources ----

audio::Backend& TGlobalSnd::audioBackend() { return backend ? *backend : audio::backend(); }
float TGlobalSnd::soundVolume() { return settingsSoundVol ? settingsSoundVol() : lastSoundVol_; }
float TGlobalSnd::musicVolume() { return settingsMusicVol ? settingsMusicVol() : musicVol; }
int TGlobalSnd::now() { return clock ? clock() : sys::millisecs(); }

const TSoundList& TGlobalSnd::soundList() {
  if (!listRead_) {
    list_ = readSoundList(dataPrefix + "data/globalSnd.dat");
    listRead_ = true;
  }
  return list_;
}
