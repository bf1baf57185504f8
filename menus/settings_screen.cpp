/*
 * Runs the settings pop-up over the screen that opened it. prepare records the caller, picks the
 * title, shows or hides the leaving buttons and starts the panel fading in while a dimmer fades to
 * half. Each frame, update keeps the switches matching the options and lets a held left button
 * drag a volume slider; button input is taken only once the panel is fully in. Leaving buttons
 * store a result in wynik and fade the panel out, and mainLoop returns that result after saving
 * the options.
 */
#include "menus/settings_screen.h"

#include <cstdio>

#include "core/frame.h"
#include "core/globals.h"
#include "core/options.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "menus/credits_screen.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/txt_file.h"

TSettingsScreen* settingsScreen = nullptr;

namespace {
// The sliders' drag areas: 337 wide from vx + 348, 50 high from their top rows.
constexpr float kSliderLeft = 348, kSliderWidth = 337, kSliderHeight = 50;
constexpr float kMusicTop = 171, kSoundTop = 240;
// One plus or minus click moves a volume by a twentieth of the slider's range.
constexpr float kVolumeStep = 0.05f;

const int kYellow[3] = {255, 206, 34};

TImgPtr optionsImg(const std::string& name) {
  return loadImg(dataPrefix + "gfx/gui/options/" + name, gfx::IMAGE_DEFAULT);
}

void drawAt(const TImgPtr& img, float x, float y) {
  if (img) drawImg(*img, x, y);
}

float textWidthIn(const gfx::FontPtr& font, const std::string& text) {
  gfx::setFont(font);
  return font ? gfx::textWidth(text) : 0;
}

void drawTextAt(const gfx::FontPtr& font, const std::string& text, float x, float y) {
  if (!font) return;
  gfx::setFont(font);
  gfx::drawText(text, x, y);
}

// x of a text centred on the screen's middle, as whole pixels.
float centredX(const gfx::FontPtr& font, const std::string& text, int shift = 0) {
  // The width is cut to whole pixels and halved with integer division: a text 101.6 wide gives 512
  // − 50 = 462, or 464 with the shadow's shift of 2.
  return static_cast<float>(512 - static_cast<int>(textWidthIn(font, text)) / 2 + shift);
}
}  // namespace

TSettingsButtons settingsButtonsForMenu() {
  TSettingsButtons b;
  b.credits = 1;
  b.profile = 1;
  return b;
}

TSettingsButtons settingsButtonsForGame(int tryb, int actStagePicross, int actStageFill) {
  TSettingsButtons b;
  b.restart = 1;
  b.mainMenu = 1;
  b.paused = 1;
  // The first stage of the mode being played is the tutorial: tryb 1 with actStagePicross 0 hides
  // back-to-map, tryb 0 with actStageFill 3 shows it, and any other tryb shows it.
  const bool tutorialStage = (tryb == 1 && actStagePicross == 0) || (tryb == 0 && actStageFill == 0);
  b.backToMap = tutorialStage ? 0 : 1;
  return b;
}

void TSettingsScreen::setup() {
  backButton = defaultButton = "ok";
  startGoesBack = true;  // as it paused the game, the pad's Start closes the panel
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/settings.txt");
  txtSoundVolume = getLine(*texts, 1);
  txtMusicVolume = getLine(*texts, 2);
  txtFullScreen = getLine(*texts, 3);
  txt100 = getLine(*texts, 8);
  txtWideScreen = getLine(*texts, 9);
  txtCustomCursor = getLine(*texts, 10);
  txtSettings = getLine(*texts, 14);
  txtAreYouSure = getLine(*texts, 15);
  txtPaused = getLine(*texts, 16);
  gui = loadGui(dataPrefix + "gfx/gui/options/" + language + "/options.gui");
  kosc = optionsImg("suwak.png");
  // The knob and the title are centred on their handles, so they are drawn at their middles.
  if (kosc) midHandleImg(*kosc);
  bar = optionsImg("bar.png");
  bar2 = optionsImg("bar2.png");
  pasek = optionsImg("pasek.png");
  panel = optionsImg("panel.png");
  tytul = optionsImg("title.png");
  if (tytul) midHandleImg(*tytul);
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 20);
  fontTitle = loadFont(dataPrefix + "gfx/fonts/font.ttf", 28);
}

void TSettingsScreen::prepare(TEkran* caller, const TSettingsButtons& buttons) {
  if (links) links->settingsOpened();
  ekran = caller;
  txtTitle = buttons.paused ? txtPaused : txtSettings;
  // The panel fades in from 0 to 1 and the dimmer to half; an empty wynik is the result of closing
  // with OK, and slider holds from a previous visit are dropped.
  dAlpha = 1;
  alpha = 0;
  dFade = 0.5f;
  fade = 0;
  wynik = "";
  holdedMusic = holdedSound = 0;
  if (!gui) return;
  // Each leaving button is shown and clickable only when the chosen set asks for it; a button
  // missing from the GUI file is skipped.
  auto show = [this](const char* name, int on) {
    if (TGuiObjectPtr object = gui->GetObject(name)) object->setState(on, on);
  };
  show("restart", buttons.restart);
  show("MAINMENU", buttons.mainMenu);
  show("credits", buttons.credits);
  show("backToMap", buttons.backToMap);
  show("profile", buttons.profile);
  show("rules", 0);  // the game has no rules page
}

std::string TSettingsScreen::mainLoop(TEkran* caller, const TSettingsButtons& buttons) {
  prepare(caller, buttons);
  {
    screens::Visit visit("options", this);
    for (;;) {
      runFrame();
      // A key or click while the panel fades in is dropped, not kept.
      if (alpha == 1) _handleInput();
      if (dAlpha == 0 && alpha == 0) break;
    }
  }
  // Options are saved once the panel has faded out, and the mouse is cleared so the caller does
  // not act on the click that closed the panel.
  options.saveOptions();
  mouse.clear();
  input::flushMouse();
  return wynik;
}

void TSettingsScreen::_closePanel() {
  // Both the panel and the dimmer fade, so the caller ends up undimmed.
  dAlpha = 0;
  dFade = 0;
}

void TSettingsScreen::_handleInput() {
  if (!gui) return;
  if (gui->clickedItem("ok")) _closePanel();
  // Either half of a switch toggles it, since only the half matching the current setting is shown.
  if (gui->clickedItem("on") || gui->clickedItem("off")) options.switchScreen();
  if (gui->clickedItem("onW") || gui->clickedItem("offW")) {
    options.wideScreen = options.wideScreen ? 0 : 1;
    // Wide screen reopens the display only while it is full screen.
    if (options.shownFullScreen()) options.openScreen();
  }
  if (gui->clickedItem("onC") || gui->clickedItem("offC")) {
    options.customCursor = options.customCursor ? 0 : 1;
    options.setupMouse();
  }
  const struct {
    const char* name;
    float* volume;
    float step;
  } steps[] = {{"plus1", &options.musicVol, kVolumeStep},
               {"plus2", &options.soundVol, kVolumeStep},
               {"minus1", &options.musicVol, -kVolumeStep},
               {"minus2", &options.soundVol, -kVolumeStep}};
  for (const auto& step : steps) {
    if (!gui->clickedItem(step.name)) continue;
    *step.volume += step.step;
    options.checkSoundStuff();
  }
  // The credits run as their own loop inside this frame, with this screen as their owner.
  if (gui->clickedItem("credits")) goCREDITS();
  if (gui->clickedItem("restart")) goRESTART();
  if (gui->clickedItem("MAINMENU")) goMAINMENU();
  if (gui->clickedItem("backToMap")) goBackToMap();
  if (gui->clickedItem("profile")) goProfile();
}

void TSettingsScreen::focusArrow(int dx, int dy) {
  if (!gui) return;
  if (dx == 0) return focus.moveToRow(*gui, dy);
  // A slider's row is its minus and plus buttons; a switch is its two sides in one place.
  const struct {
    const char *left, *right;
    bool slider;
  } rows[] = {{"MINUS1", "PLUS1", true}, {"MINUS2", "PLUS2", true},
              {"ONC", "OFFC", false},    {"ON", "OFF", false},    {"ONW", "OFFW", false}};
  for (const auto& row : rows) {
    if (!focus.on(row.left) && !focus.on(row.right)) continue;
    // On a slider row the arrow's side picks the minus or plus button, which is then pressed: with
    // focus on PLUS1, left moves it to MINUS1 and lowers the music one step.
    if (row.slider) focus.moveTo(*gui, dx < 0 ? row.left : row.right);
    gui->press(focus.name());  // a switch turns over, and the focus follows to its other side
    return;
  }
  // Outside those rows the focus moves sideways.
  focus.moveToward(*gui, dx, 0);
}

void TSettingsScreen::goCREDITS() {
  if (credits) credits->mainLoop(this);
}

void TSettingsScreen::goProfile() {
  if (links) links->profileButtonClicked(*this);
}

void TSettingsScreen::goRESTART() {
  // Without a question to ask (no dialog connected) the button restarts at once.
  if (links && !links->restartConfirmed(txtAreYouSure, *this)) return;
  wynik = RESTART;
  _closePanel();
}

void TSettingsScreen::goMAINMENU() {
  wynik = MAIN_MENU;
  _closePanel();
}

void TSettingsScreen::goBackToMap() {
  std::printf("CLICKED BACK TO MAP\n");
  std::fflush(stdout);
  wynik = MAP_SCREEN;
  dAlpha = 0;  // the dimmer stays while the panel fades out
}

// ---------------------------------------------------------------- per frame

void TSettingsScreen::update() {
  // Switches and sliders are handled before the GUI's own update, and the wide-screen dimming
  // after it.
  updateCommon();
  _updateAlpha();
  _updateFade();
  _updateGUIOperations();
  _updateGui();
  _updateSpecGuiAlpha();
}

void TSettingsScreen::_showSwitch(const char* onName, const char* offName, bool on) {
  // Only the half that matches the setting is shown and clickable.
  if (TGuiObjectPtr object = gui->GetObject(onName)) object->setState(on ? 1 : 0, on ? 1 : 0);
  if (TGuiObjectPtr object = gui->GetObject(offName)) object->setState(on ? 0 : 1, on ? 0 : 1);
}

bool TSettingsScreen::mouseInMusicA() const {
  // While the music slider is held, the mouse left of its track within the row pins it to 0; the B
  // test does the same right of the track and pins it to 1, and the sound pair does so on its own
  // row.
  return holdedMusic && mouse.x < vx + kSliderLeft && mouse.y > kMusicTop && mouse.y < kMusicTop + kSliderHeight;
}
bool TSettingsScreen::mouseInMusicB() const {
  return holdedMusic && mouse.x > vx + kSliderLeft + kSliderWidth && mouse.y > kMusicTop &&
         mouse.y < kMusicTop + kSliderHeight;
}
bool TSettingsScreen::mouseInSoundA() const {
  return holdedSound && mouse.x < vx + kSliderLeft && mouse.y > kSoundTop && mouse.y < kSoundTop + kSliderHeight;
}
bool TSettingsScreen::mouseInSoundB() const {
  return holdedSound && mouse.x > vx + kSliderLeft + kSliderWidth && mouse.y > kSoundTop &&
         mouse.y < kSoundTop + kSliderHeight;
}

bool TSettingsScreen::_dragSlider(float top, bool pinnedLeft, bool pinnedRight, float& volume) {
  // With vx at −10 the track runs from 338 to 675: the mouse at 506.5 gives (506.5 − 338) / 337 =
  // 0.5.
  const float left = static_cast<float>(vx) + kSliderLeft;
  const bool over = mouse.inRect(left, top, kSliderWidth, kSliderHeight) != 0;
  // Nothing changes unless the left button is held over the track, or beyond one of its ends while
  // this slider is already held.
  if (!(over || pinnedLeft || pinnedRight) || !mouse.leftHolded) return false;
  float x = mouse.x;
  if (pinnedLeft) x = left;
  if (pinnedRight) x = left + kSliderWidth;
  volume = (x - left) / kSliderWidth;
  // Returning true makes the caller mark the slider held, which the pinning tests need on later
  // frames.
  options.checkSoundStuff();
  return true;
}

void TSettingsScreen::_updateGUIOperations() {
  if (gui) {
    _showSwitch("on", "off", options.shownFullScreen());
    _showSwitch("onW", "offW", options.wideScreen != 0);
    _showSwitch("onC", "offC", options.customCursor != 0);
  }
  if (_dragSlider(kMusicTop, mouseInMusicA(), mouseInMusicB(), options.musicVol)) holdedMusic = 1;
  if (_dragSlider(kSoundTop, mouseInSoundA(), mouseInSoundB(), options.soundVol)) holdedSound = 1;
  // Releasing the button lets go of both sliders.
  if (!mouse.leftHolded) holdedMusic = holdedSound = 0;
}

void TSettingsScreen::_updateSpecGuiAlpha() {
  if (!gui) return;
  // The wide-screen switch is dimmed, though still clickable, while the game runs in a window.
  const float a = options.shownFullScreen() ? alpha : alpha / 2;
  for (const char* name : {"onW", "offW"})
    if (TGuiObjectPtr object = gui->GetObject(name)) object->SetMyAlpha(a);
}

// ---------------------------------------------------------------- drawing

void TSettingsScreen::draw() {
  // The caller is redrawn first, under the dimmer; the bars come after the GUI so the knobs lie
  // over it.
  _drawBack();
  _drawFade();
  _drawPanel();
  _drawTexts();
  _drawGUI();
  _drawBars();
  _drawMouse();
}

void TSettingsScreen::_drawBack() {
  if (ekran) ekran->draw();
}

void TSettingsScreen::_drawPanel() {
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  // The board is centred under the title, whatever its width.
  const float half = panel ? static_cast<float>(static_cast<int>(imgWidth(*panel)) / 2) : 0;
  const float x = static_cast<float>(vx + 522) - half;
  drawAt(panel, x, 110);
  if (tytul && panel) drawAt(tytul, x + half, 110);
}

void TSettingsScreen::_drawTexts() {
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(alpha);
  gfx::setColor(0, 0, 0);
  // Each heading is drawn first in black, 2 pixels right and down, as a shadow under the coloured
  // copy.
  drawTextAt(fontTitle, txtTitle, centredX(fontTitle, txtTitle, 2), 87);
  drawTextAt(font, txtMusicVolume, centredX(font, txtMusicVolume, 2), 147);
  drawTextAt(font, txtSoundVolume, centredX(font, txtSoundVolume, 2), 212);

  gfx::setColor(255, 255, 255);
  drawTextAt(fontTitle, txtTitle, centredX(fontTitle, txtTitle), 85);
  gfx::setColor(kYellow[0], kYellow[1], kYellow[2]);
  drawTextAt(font, txtMusicVolume, centredX(font, txtMusicVolume), 145);
  drawTextAt(font, txtSoundVolume, centredX(font, txtSoundVolume), 210);
  const float labelX = static_cast<float>(vx + 420);
  drawTextAt(font, txtFullScreen, labelX, 330);
  // The wide-screen label dims with its switch while the game is windowed.
  if (!options.shownFullScreen()) gfx::setAlpha(alpha / 2);
  drawTextAt(font, txtWideScreen, labelX, 370);
  gfx::setAlpha(alpha);
  drawTextAt(font, txtCustomCursor, labelX, 290);
}

void TSettingsScreen::_drawBars() {
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(alpha);
  const float x = static_cast<float>(vx);
  gfx::setColor(255, 255, 255);
  // The bar2 track goes under the yellow fill, and the bar frame and knob go over it; with the
  // music at 0.5 and vx −10 the fill is 167.5 wide from 339 and the knob is centred at 508.5.
  drawAt(bar2, x + 340, 180);
  drawAt(bar2, x + 340, 250);
  gfx::setColor(kYellow[0], kYellow[1], kYellow[2]);
  gfx::drawRect(x + 349, 187, 335 * options.musicVol, 6);
  gfx::drawRect(x + 349, 257, 335 * options.soundVol, 6);
  gfx::setColor(255, 255, 255);
  drawAt(bar, x + 340, 180);
  drawAt(bar, x + 340, 250);
  drawAt(kosc, x + 350 + 337 * options.musicVol, 190);
  drawAt(kosc, x + 350 + 337 * options.soundVol, 260);
}
