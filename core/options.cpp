#include "core/options.h"

#include <cmath>

#include "core/globals.h"
#include "core/letterbox.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "resources/mouse.h"
#include "resources/rcm_file.h"

TOptions options;

namespace {
constexpr float kSilentBelow = 0.05f;

// A number from the file as a whole number, truncated toward zero; values no int can hold
// are pinned to its range.
int storedInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483520.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(value);
}
}  // namespace

float settingsVolume(float value, bool loaded) {
  if (!(value > 0)) return 0;  // NaN too
  if (value > 1) return 1;
  if (loaded && value < kSilentBelow) return 0;
  return value;
}

std::string TOptions::settingsPath() const { return dataFolder + "/Data/settings.dat"; }

bool TOptions::saveOptions() {
  auto file = newRCMFile();
  file->setFloat("settings::fullScreen", static_cast<float>(fullScreen));
  file->setFloat("settings::wideScreen", static_cast<float>(wideScreen));
  file->setFloat("settings::customCursor", static_cast<float>(customCursor));
  file->setFloat("settings::musicVolume", musicVol);
  file->setFloat("settings::soundVolume", soundVol);
  file->setFloat("settings::lastLoadedMusic1", static_cast<float>(lastLoadedMusic));
  if (keepFileAsItIs_) return false;
  // A failure reaches the game's one save-failure notice through the writer.
  return files::writeTextAtomic(settingsPath(), file->text());
}

bool TOptions::setDamagedFileAside(const std::string& path) {
  const std::string copy = files::keepDamagedCopy(path);
  if (copy.empty()) {
    keepFileAsItIs_ = true;
    sys::notify("settings.dat could not be read and could not be copied aside; the default settings are used "
                "and not saved this time");
    return false;
  }
  sys::notify("settings.dat could not be read; the default settings are used, the damaged file is kept as " + copy);
  return true;
}

void TOptions::loadOptions() {
  const std::string path = settingsPath();
  if (files::kind(path) == files::Kind::NOTHING) saveOptions();
  // When even the first file could not be written, the initial values stay.
  if (files::kind(path) == files::Kind::FILE) {
    auto file = loadRCMFile(path);
    // A file that fails to load counts as missing: a cut file would read as all zeros and
    // mute the game. The initial values stay and replace it once a copy is kept.
    if (file->_status != RcmStatus::READ) {
      if (setDamagedFileAside(path)) saveOptions();
      if (soundListener_) soundListener_->volumesChanged(musicVol, soundVol);
      return;
    }
    fullScreen = storedInt(file->getFloat("settings::fullScreen", 0, 0));
    wideScreen = storedInt(file->getFloat("settings::wideScreen", 0, 0));
    customCursor = storedInt(file->getFloat("settings::customCursor", 0, 0));
    musicVol = settingsVolume(file->getFloat("settings::musicVolume", 0, 0), true);
    soundVol = settingsVolume(file->getFloat("settings::soundVolume", 0, 0), true);
    lastLoadedMusic = storedInt(file->getFloat("settings::lastLoadedMusic1", 0, 0));
  }
  if (soundListener_) soundListener_->volumesChanged(musicVol, soundVol);
}

void TOptions::openScreen() { openGraphics(SCREEN_WIDTH, SCREEN_HEIGHT, shownFullScreen() ? 1 : 0, wideScreen); }

void TOptions::setupMouse() {
  mouse._v = customCursor ? 1 : 0;
  input::showPointer(customCursor == 0);
}

void TOptions::loadLastMusic() {
  if (lastLoadedMusic != 0 && soundListener_) soundListener_->lastMusicRecalled(lastLoadedMusic);
}

void TOptions::checkSoundStuff() {
  musicVol = settingsVolume(musicVol);
  soundVol = settingsVolume(soundVol);
  if (soundListener_) soundListener_->volumesChanged(musicVol, soundVol);
}

void TOptions::switchScreen() {
  fullScreen = shownFullScreen() ? 0 : 1;
  runFullScreen.reset();
  openScreen();
}
