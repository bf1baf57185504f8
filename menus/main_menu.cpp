/*
 * Runs the title screen. setup loads the texts, pictures, font and gui once, and each visit's
 * prepare resets the fade, the credits timer and the random effects. mainLoop then runs frames and
 * turns gui clicks into the go* actions. An action that leaves sets wynik to the next screen's
 * name and dFade to 1; the loop ends once fade has also reached 1, and wynik is returned. Each
 * frame, update advances the fades, the ambient clock, the portals and the paintings, and draw
 * lays the paintings and portals under the background, then the logo, gui and fade.
 */
#include "menus/main_menu.h"

#include <cmath>

#include "audio/global_snd.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "platform/system.h"
#include "puzzle/main_game.h"
#include "quest/pick_tryb.h"
#include "quest/pop_up.h"
#include "quest/profile_manager.h"
#include "quest/quest_continue.h"
#include "resources/font.h"
#include "resources/txt_file.h"

TMainMenu* mainMenu = nullptr;

namespace {
constexpr float kPi = 3.14159265358979f;
// Quarter waves over t in 0..1: sin90 rises from 0 to 1, and cos90 falls from 1 to 0.
float sin90(float t) { return std::sin(kPi / 2 * t); }
float cos90(float t) { return std::cos(kPi / 2 * t); }

TImgPtr titleImg(const std::string& name) {
  return loadImg(dataPrefix + "gfx/gui/titleScreen/" + name, gfx::IMAGE_DEFAULT);
}

// Moves `value` toward `target` and, once there, sends it back the other way.
void pulse(float& value, float& target, float step) {
  value = stepToward(value, target, step);
  // Once value equals target, a target of 0 becomes 1 and anything else becomes 0, so value
  // bounces between 0 and 1.
  if (value == target) target = target == 0 ? 1.0f : 0.0f;
}
}  // namespace

// ---------------------------------------------------------------- setup

void TMainMenu::setup() {
  // Escape asks the exit question, as players expect of a title screen.
  backButton = "x";
  defaultButton = "play";
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/mainMenu.txt");
  txtHello = getLine(*texts, 1);
  txtHello1 = getLine(*texts, 2);
  txtHello2 = getLine(*texts, 3);
  txtAreYouSure = getLine(*texts, 9);
  back = titleImg("back.png");
  for (int i = 0; i < 5; ++i) {
    // Each of the five slots has two paintings, gameN1 and gameN2, plus a portal.
    for (int k = 0; k < 2; ++k)
      obrazek[i][k] = titleImg("game" + std::to_string(i + 1) + std::to_string(k + 1) + ".png");
    portal[i] = titleImg("portal" + std::to_string(i + 1) + ".png");
  }
  logo = titleImg(language + "/logo.png");
  if (logo) midHandleImg(*logo);
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 32);
  gui = loadGui(dataPrefix + "gfx/gui/titleScreen/" + language + "/title.gui");
  aSpeed = 0.02f;
  // px and py place the five portals; obrDim places the five painting pairs.
  px = {23, 68, 354, 625, 700};
  py = {17, 177, 221, 176, 13};
  obrDim = {TMenuPoint{13, 35}, {55, 196}, {367, 259}, {630, 192}, {701, 35}};
}

std::vector<gfx::ImagePtr> TMainMenu::pictures() const {
  std::vector<gfx::ImagePtr> all{pictureOf(back.get()), pictureOf(logo.get())};
  for (int i = 0; i < 5; ++i) {
    for (const TImgPtr& painting : obrazek[i]) all.push_back(pictureOf(painting.get()));
    all.push_back(pictureOf(portal[i].get()));
  }
  return all;
}

// ---------------------------------------------------------------- a visit

void TMainMenu::_prepareSelf() {
  // fade starts at 1 and heads for 0; alpha rises from 0 to 1 and scales the logo through sin90.
  fade = 1;
  dFade = 0;
  alpha = 0;
  dAlpha = 1;
  wynik = "";
}

// Credits run after kIdleCreditsMs without an action; each action calls this again to restart the
// wait.
void TMainMenu::_prepareCredits() { creditsTime = sys::millisecs() + kIdleCreditsMs; }

// 1000 × rnd(1, 4) + 1000 ms from now: rnd 2 gives 3 seconds.
int TMainMenu::nextSwitchTime() const { return sys::millisecs() + 1000 * sys::rnd(1, 4) + 1000; }

void TMainMenu::_prepareEffects() {
  for (int i = 0; i < 5; ++i) {
    p[i] = sys::rndf(0, 1);
    // Each portal starts at a random phase and direction, with its own speed between 0.8 and 1.
    dp[i] = sys::rnd(0, 1) == 1 ? 0.0f : 1.0f;
    pSpeed[i] = sys::rndf(0.8f, 1);
    obrTime[i] = nextSwitchTime();
  }
}

void TMainMenu::prepare() {
  _prepareSelf();
  _prepareCredits();
  _prepareEffects();
  if (gui) {
    // The settings, more and shelf objects get their state from whether the settings hook, more
    // games and the shelf exist.
    if (TGuiObjectPtr settings = gui->GetObject("settings")) settings->setState(runSettings ? 1 : 0, runSettings ? 1 : 0);
    if (TGuiObjectPtr more = gui->GetObject("more")) more->setState(moreGamesExist, moreGamesExist);
    if (TGuiObjectPtr shelf = gui->GetObject("shelf")) shelf->setState(shelfExists, shelfExists);
  }
  if (globalSnd) globalSnd->playMyMusic("title");
  _prepareDelta();
}

std::string TMainMenu::mainLoop() {
  prepare();
  screens::Visit visit(id, this);
  for (;;) {
    runFrame();
    if (gui) {
      if (gui->clickedItem("play")) goPlay();
      if (gui->clickedItem("settings")) goSettings();
      if (gui->clickedItem("more")) goMore();
      if (gui->clickedItem("shelf")) goShelf();
      if (gui->clickedItem("x")) goExit();
    }
    // Ends only once a leaving fade is complete. goPlay can set dFade back to 0, which keeps the
    // loop running.
    if (dFade == 1 && fade == 1) break;
  }
  return wynik;
}

// ---------------------------------------------------------------- per frame

void TMainMenu::update() {
  updateCommon();
  _updateFade();
  _updateAlpha();
  ambientDelta = ambientClock.advance(delta);
  _updateGui();
  _updatePortale();
  _updateObrazki();
  _updateProfileCheck();
  _updateCredits();
}

void TMainMenu::_updateProfileCheck() {
  // The profile is checked only while the menu is fully shown and not fading.
  if (alpha == 1 && fade == 0 && profileManager) profileManager->Check();
}

void TMainMenu::_updateCredits() {
  // Runs the credits hook once the idle time has passed, then restarts the wait.
  if (!runCredits || sys::millisecs() <= creditsTime) return;
  runCredits(*this);
  _prepareCredits();
}

void TMainMenu::_updateObrazki() {
  const int now = sys::millisecs();
  for (int i = 0; i < 5; ++i) {
    if (now > obrTime[i]) {
      obrTime[i] = nextSwitchTime();
      // Each painting's target flips between 0 and 1 at its random time; obrA then eases toward it
      // at 0.01 per ambient step.
      dObrA[i] = dObrA[i] == 0 ? 1.0f : 0.0f;
    }
    obrA[i] = stepToward(obrA[i], dObrA[i], 0.01f * ambientDelta);
  }
}

void TMainMenu::_updatePortale() {
  for (int i = 0; i < 5; ++i) pulse(p[i], dp[i], pSpeed[i] * ambientDelta * 0.005f);
}

// ---------------------------------------------------------------- drawing

void TMainMenu::draw() {
  _drawBack();
  _drawGUI();
  _drawFade();
}

void TMainMenu::_drawBack() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(1);
  _drawObrazki();
  _drawPortale();
  // The background is drawn after the paintings and portals, so it lies over them.
  if (back) back->draw(0, 0);
  _drawLogo();
  gfx::setScale(1, 1);
}

void TMainMenu::_drawObrazki() {
  for (int i = 0; i < 5; ++i) {
    const float x = static_cast<float>(obrDim[i].x), y = static_cast<float>(obrDim[i].y);
    // Painting 0 is drawn opaque under painting 1, which is drawn at alpha obrA. Painting 0 is
    // skipped once obrA reaches 1.
    if (obrA[i] < 1 && obrazek[i][0]) {
      gfx::setAlpha(1);
      obrazek[i][0]->draw(x, y);
    }
    gfx::setAlpha(obrA[i]);
    if (obrazek[i][1]) obrazek[i][1]->draw(x, y);
  }
  gfx::setAlpha(1);
}

void TMainMenu::_drawPortale() {
  gfx::setBlend(gfx::BLEND_LIGHT);
  for (int i = 0; i < 5; ++i) {
    // Light blend at alpha 0.75 when p is 0, down to 0.25 when p is 1.
    gfx::setAlpha(0.25f + 0.5f * cos90(p[i]));
    if (portal[i]) portal[i]->draw(static_cast<float>(px[i]), static_cast<float>(py[i]));
  }
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

void TMainMenu::_drawLogo() {
  const float s = sin90(alpha);
  gfx::setScale(s, s);
  if (logo) logo->draw(512, 120);
  // The glow pass repeats the logo in light blend at up to 0.4 alpha. bla is advanced here in
  // draw, so the glow moves once per draw call.
  pulse(bla, dBla, 0.01f * ambientDelta);
  gfx::setBlend(gfx::BLEND_LIGHT);
  gfx::setAlpha(0.4f * sin90(bla));
  if (logo) logo->draw(512, 120);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

// ---------------------------------------------------------------- actions

void TMainMenu::goPlay() {
  TProfile* profile = profileManager ? profileManager->profile.get() : nullptr;
  // Nothing happens without a profile and the mode picker.
  if (!profile || !pickTryb) return;
  const int tryb = pickTryb->mainloop(this, profile->QUEST_GetPicrossStagesPassed(), profile->QUEST_GetFillStagesPassed());
  if (tryb == TPickTryb::NO_CHOICE) return;  // closed: the menu goes on
  dFade = 1;
  // The chosen tryb is stored before continuing, so goContinue and goNew read it.
  profile->tryb = tryb;
  if (profile->QUEST_CanContinue() && questContinue) {
    const std::string choice = questContinue->mainLoop(this);
    if (choice == "CONTINUE") {
      goContinue();
    } else if (choice == "NEW") {
      goNew();
    } else {
      dFade = 0;  // back to the menu: its fade-out is called off
    }
  } else {
    goNew();
  }
  _prepareCredits();
}

void TMainMenu::goContinue() {
  TProfile* profile = profileManager->profile.get();
  // Any tryb but 0 counts as Picross here.
  const bool picross = profile->tryb != 0;
  // A tutorial level is read again from its file, with its lessons.
  if ((picross ? profile->actStageId_Picross : profile->actStageId_Fill) == 0) {
    profile->QUEST_PrepareTutorialForActLevel();
    profile->QUEST_LoadActLevel();
  }
  const std::shared_ptr<TLevel>& level = picross ? profile->levelPicross : profile->levelFill;
  wynik = profile->GetActScreen();
  if (level && mainGame) mainGame->setLevel(level);
  // Without a level to play the game screen would show an empty board: the map is the way on.
  if (!level && wynik == "MAIN-GAME") wynik = "MAP-SCREEN";
  dFade = 1;
}

void TMainMenu::goNew() {
  TProfile* profile = profileManager->profile.get();
  // Tryb 1 starts a new Picross game; any other starts a new Fill game.
  wynik = profile->tryb == 1 ? "NEW-GAME-PICROSS" : "NEW-GAME-FILL";
  dFade = 1;
  _prepareCredits();
}

void TMainMenu::goSettings() {
  if (runSettings) runSettings(*this);
  _prepareCredits();
}

void TMainMenu::goMore() {
  dFade = 1;
  wynik = "MORE-GAMES";
}

void TMainMenu::goShelf() {
  dFade = 1;
  wynik = "SHELF";
}

void TMainMenu::goExit() {
  // Only answer 1 leaves. Any other answer keeps the menu and restarts the credits wait.
  if (askPopUp(txtAreYouSure, this) == 1) {
    dFade = 1;
    wynik = "END";
  }
  _prepareCredits();
}
