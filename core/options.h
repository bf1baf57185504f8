#pragma once
// The player's settings: display, cursor, the two volumes and the last music played. Read
// once at start-up from the per-user "Data/settings.dat", written when the settings screen
// closes and on the way out, and applied to the display, the pointer and the sound.

#include <optional>
#include <string>

// What the settings tell the sound manager; start-up connects it.
class TSoundSettingsListener {
 public:
  virtual ~TSoundSettingsListener() = default;
  virtual void volumesChanged(float musicVol, float soundVol) = 0;
  // The music the game played last is wanted again (while loading).
  virtual void lastMusicRecalled(int musicNumber) = 0;
};

class TOptions {
 public:
  int SCREEN_WIDTH = 1024;  // logical screen size, used by GUI alignment
  int SCREEN_HEIGHT = 768;
  int fullScreen = 1;
  int wideScreen = 1;
  int customCursor = 0;
  float soundVol = 0.5f;
  float musicVol = 0.5f;
  int lastLoadedMusic = 0;
  int cursor = 0;           // reserved
  int pickedColorType = 0;  // row of the tile colour pictures; nothing changes it

  // --windowed / --fullscreen: wins over `fullScreen` for this run and is never saved; the
  // player switching the display drops it.
  std::optional<bool> runFullScreen;

  // Reads the file (writing the initial values first when there is none), clamps the
  // volumes and hands them to the sound manager. A file that cannot be read whole counts as
  // none: a copy of it is kept as "settings.dat.damaged" before the initial values replace it.
  void loadOptions();
  // Rewrites the whole file atomically. On failure the previous file stays as it was; the
  // writer reports it (files::setSaveFailureListener).
  bool saveOptions();
  std::string settingsPath() const;

  void openScreen();
  void setupMouse();
  void loadLastMusic();
  // Clamps both volumes to 0 .. 1 and hands them to the sound manager.
  void checkSoundStuff();
  // Full screen <-> window, at once.
  void switchScreen();
  // Whether the display is full screen this run (the command line may have decided).
  bool shownFullScreen() const { return runFullScreen ? *runFullScreen : fullScreen != 0; }

  void setSoundListener(TSoundSettingsListener* listener) { soundListener_ = listener; }

 private:
  // Keeps a copy of the damaged file; false (and no save will write over it) when none can be made.
  bool setDamagedFileAside(const std::string& path);

  TSoundSettingsListener* soundListener_ = nullptr;
  bool keepFileAsItIs_ = false;
};

extern TOptions options;

// A volume as the settings keep it: 0 .. 1 (anything else, NaN included, pinned to the
// nearer end); `loaded` also turns values below 0.05 into silence.
float settingsVolume(float value, bool loaded = false);
