#pragma once
// The settings screen: a pop-up over the screen that opened it (the main menu, or the game
// as its pause menu) with the two volume sliders, the display and cursor switches and the
// buttons that leave the game or open the credits and the profiles.

#include <string>

#include "core/ekran.h"
#include "platform/gfx.h"
#include "resources/img.h"

class TCredits;

// Which leaving buttons a visit shows (1 shown and clickable, 0 hidden).
struct TSettingsButtons {
  int restart = 0, mainMenu = 0, credits = 0, backToMap = 0, profile = 0;
  int paused = 0;  // opened from play: titled as a pause, not as the settings
  bool operator==(const TSettingsButtons&) const = default;
};
TSettingsButtons settingsButtonsForMenu();
// From the game: no way back to the map while on the first (tutorial) stage of the quest
// being played; `tryb` 1 is Picross, 0 Fill.
TSettingsButtons settingsButtonsForGame(int tryb, int actStagePicross, int actStageFill);

// What the settings screen leaves to others; start-up connects them.
class TSettingsScreenLinks {
 public:
  virtual ~TSettingsScreenLinks() = default;
  // Before a visit: what the game keeps is saved.
  virtual void settingsOpened() = 0;
  virtual void profileButtonClicked(TEkran& settingsScreen) = 0;
  // Asks the restart question over the settings screen; true on yes.
  virtual bool restartConfirmed(const std::string& question, TEkran& settingsScreen) = 0;
};

class TSettingsScreen : public TEkran {
 public:
  // The results of a visit besides "" (closed with OK or Escape).
  static constexpr const char* MAIN_MENU = "MAIN-MENU";
  static constexpr const char* MAP_SCREEN = "MAP-SCREEN";
  static constexpr const char* RESTART = "RESTART";

  TEkran* ekran = nullptr;  // the screen behind
  TImgPtr kosc, pasek, panel, tytul, bar2, bar;
  gfx::FontPtr font, fontTitle;
  int vx = -10;
  std::string txtMusicVolume, txtSoundVolume, txtSettings, txtPaused, txtTitle, txtFullScreen, txtWideScreen, txtCustomCursor, txt100,
      txtAreYouSure;
  int holdedMusic = 0, holdedSound = 0;

  TCredits* credits = nullptr;
  TSettingsScreenLinks* links = nullptr;

  void setup() override;
  void draw() override;
  void update() override;

  // Runs the screen over `caller` until it has faded out; returns "" or one of the results.
  std::string mainLoop(TEkran* caller, const TSettingsButtons& buttons);
  void prepare(TEkran* caller, const TSettingsButtons& buttons);

  // Switches follow the settings; a held left button drags a slider.
  void _updateGUIOperations();
  bool mouseInMusicA() const;
  bool mouseInMusicB() const;
  bool mouseInSoundA() const;
  bool mouseInSoundB() const;

  // Left and right move the focused slider or switch; up and down move the focus a row.
  void focusArrow(int dx, int dy) override;

  void goCREDITS();
  void goProfile();
  void goRESTART();
  void goMAINMENU();
  void goBackToMap();

 private:
  void _drawBack();
  void _drawPanel();
  void _drawTexts();
  void _drawBars();
  void _updateSpecGuiAlpha();
  void _handleInput();
  void _showSwitch(const char* onName, const char* offName, bool on);
  // A slider follows the held left button over its row, pinned at its ends.
  bool _dragSlider(float top, bool pinnedLeft, bool pinnedRight, float& volume);
  void _closePanel();
};

extern TSettingsScreen* settingsScreen;  // created at start-up; its screen name is "options"
