/*
 * Runs the screen shown after a win. prepare records the win in the profile, takes the time, score
 * and mistakes and the level's name, and picks which buttons show; mainloop then runs frames until
 * a button's fade ends and returns its choice. Each update steps the main game's alpha, this
 * screen's alpha, the stats panel's alpha and the fade; draw paints the game behind the panel, the
 * name, any new records, the stats and the buttons.
 */
#include "quest/level_summary.h"

#include <cmath>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "quest/pop_up.h"
#include "quest/profile_manager.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/split_text.h"
#include "resources/txt_file.h"

TLevelSummary* levelSummary = nullptr;

namespace {
constexpr float kPi = 3.14159265358979f;

void setVisible(TGui& gui, const char* name, int visible, int active) {
  if (TGuiObjectPtr object = gui.GetObject(name)) object->setState(visible, active);
}
}  // namespace

// ---------------------------------------------------------------- setup

void TLevelSummary::setup() {
  defaultButton = "play";
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/levelSummary.txt");
  txtWellDone = getLine(*texts, 1);
  txtTutorial = getLine(*texts, 9);
  txtLevelScore = getLine(*texts, 3);
  txtMistakes = getLine(*texts, 4);
  txtLevelTime = getLine(*texts, 5);
  txtAreYouSure = getLine(*texts, 6);
  txtNewTime = getLine(*texts, 11);
  txtNewMistakes = getLine(*texts, 12);
  txtNewScore = getLine(*texts, 13);
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 24);
  font2 = loadFont(dataPrefix + "gfx/fonts/font.ttf", 36);
  panel = loadImg(dataPrefix + "gfx/gui/levelSummary/panel.png", gfx::IMAGE_DEFAULT);
  if (panel) midHandleImg(*panel);
  panelIn = loadImg(dataPrefix + "gfx/gui/levelSummary/in.png", gfx::IMAGE_DEFAULT);
  gui = loadGui(dataPrefix + "gfx/gui/levelSummary/" + language + "/summary.gui");
  namesArizona.load(dataPrefix + "txt/#LANG#/levelNamesArizona.txt");
  namesPicma.load(dataPrefix + "txt/#LANG#/levelNamesPicma.txt");
  aSpeed = 0.02f;
}

// ---------------------------------------------------------------- a visit

void TLevelSummary::prepare() {
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0;
  wynik = "";
  // Without a main game or level, the values from the last visit stay.
  if (mainGame && mainGame->level) {
    levelTime = mainGame->level->time;
    levelScore = mainGame->level->score;
    mistakes = mainGame->level->mistakes;
  }
  // The win is recorded before the player chooses, so a replay replays a played level.
  TProfile* profile = profileManager ? profileManager->profile.get() : nullptr;
  // New records are joined with three spaces, always in the order time, mistakes, score.
  newRecords.clear();
  if (profile) {
    profile->QUEST_PutData(1);
    const TNewRecords bettered = profile->QUEST_RecordWin({levelTime, mistakes, levelScore});
    for (const auto& [set, text] : {std::pair{bettered.time, &txtNewTime}, std::pair{bettered.mistakes, &txtNewMistakes},
                                    std::pair{bettered.score, &txtNewScore}})
      if (set) newRecords += (newRecords.empty() ? "" : "   ") + *text;
    tryb = profile->tryb;
    numerLevelu = profile->CountLevelNumber();
    const int* stage = profile->actStageId();
    // With no current stage, stageId is 0, which chooses the tutorial or an empty plate below.
    stageId = stage ? *stage : 0;
  }
  plate.clear();
  // tryb 1 takes names from namesArizona and any other tryb from namesPicma. The tutorial text is
  // filled with the level and its mode's count, and otherwise the plate stays empty and nothing is
  // drawn.
  if (stageId > 0)
    plate = (tryb == 1 ? namesArizona : namesPicma).name(numerLevelu);
  else if (profile && profile->QUEST_TutorialLevel() > 0)
    plate = fillIn(txtTutorial, {std::to_string(profile->QUEST_TutorialLevel()), std::to_string(tutorialLevels(tryb))});
  const bool ending = profile && profile->QUEST_NextIsEnding();
  // The stats panel starts hidden on each visit.
  statA = dStatA = 0;
  if (gui) {
    // On the quest's last level the way on is the ending, and its button says so.
    setVisible(*gui, "play", ending ? 0 : 1, ending ? 0 : 1);
    setVisible(*gui, "ending", ending ? 1 : 0, ending ? 1 : 0);
    // Fill hides both stats buttons; other modes show the stats button, with view hidden until
    // stats are opened.
    if (tryb == 0) {
      setVisible(*gui, "stats", 0, 0);
      setVisible(*gui, "view", 0, 0);
    } else {
      setVisible(*gui, "stats", 1, 1);
      setVisible(*gui, "view", 0, 0);
    }
  }
}

std::string TLevelSummary::mainloop() {
  prepare();
  screens::Visit visit(id, this);
  for (;;) {
    runFrame();
    if (gui) {
      if (gui->clickedItem("play") || gui->clickedItem("ending")) goPlay();
      if (gui->clickedItem("replay")) goReplay();
      if (gui->clickedItem("stats") || gui->clickedItem("view")) SwitchStats();
    }
    // Only goPlay and goReplay set dFade, so the loop ends only after one of them, with wynik set.
    if (fade == 1 && dFade == 1) break;
  }
  return wynik;
}

void TLevelSummary::update() {
  // The game behind keeps its own alpha updating while this screen shows.
  if (mainGame) mainGame->_updateAlpha();
  updateCommon();
  _updateAlpha();
  _updateGui();
  _updateStats();
  _updateFade();
}

void TLevelSummary::_updateGui() {
  if (!gui) return;
  gui->update();
  for (auto& object : gui->objects) object->SetMyAlpha(alpha);
  // The two buttons crossfade: stats at 1−statA and view at statA, both scaled by the screen's
  // alpha.
  if (TGuiObjectPtr stats = gui->GetObject("stats")) stats->SetMyAlpha((1 - statA) * alpha);
  if (TGuiObjectPtr view = gui->GetObject("view")) view->SetMyAlpha(statA * alpha);
}

void TLevelSummary::_updateStats() { statA = stepToward(statA, dStatA, 0.05f * delta); }

// ---------------------------------------------------------------- drawing

void TLevelSummary::draw() {
  _drawBack();
  _drawPanel();
  _drawLevel();
  _drawNewRecords();
  _drawStats();
  _drawGUI();
  _drawFade();
}

void TLevelSummary::_drawBack() {
  if (!mainGame) return;
  mainGame->_drawBack();
  mainGame->_drawPanel();
}

void TLevelSummary::_drawPanel() {
  // sin(π/2·alpha) rises faster than alpha: at 0.5 the panel is at about 0.71.
  gfx::setAlpha(std::sin(kPi / 2 * alpha));
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setColor(255, 255, 255);
  if (panel) panel->draw(512, 410);
}

void TLevelSummary::_drawLevel() {
  gfx::setColor(255, 255, 255);
  if (mainGame && mainGame->level) mainGame->_drawLevel();
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  if (font2) {
    gfx::setFont(font2);
    gfx::setAlpha(alpha);
    _drawMyText(txtWellDone, 512 - static_cast<int>(gfx::textWidth(txtWellDone)) / 2, 72, 0);
  }
  if (!font || plate.empty()) return;
  gfx::setFont(font);
  const std::string& name = plate;
  const int half = static_cast<int>(gfx::textWidth(name)) / 2;
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.5f * alpha);
  // A black copy 2 px right and down at half alpha acts as the shadow.
  gfx::drawText(name, static_cast<float>(514 - half), 542);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(alpha);
  gfx::drawText(name, static_cast<float>(512 - half), 540);
}

void TLevelSummary::_drawNewRecords() {
  if (newRecords.empty() || !font) return;
  gfx::setFont(font);
  gfx::setAlpha(alpha);
  // Under the panel, clear of the picture and the buttons.
  _drawMyText(newRecords, 512 - static_cast<int>(gfx::textWidth(newRecords)) / 2, 700, 0);
  gfx::setColor(255, 255, 255);
}

void TLevelSummary::_drawMyText(const std::string& text, int x, int y, int white) {
  // Both passes use the alpha the caller set; the shadow is offset 2 px. The text is white when
  // `white` is 1 and gold otherwise, and that colour stays set, so callers set white again.
  const float a = gfx::getAlpha();
  gfx::setColor(0, 0, 0);
  gfx::drawText(text, static_cast<float>(x + 2), static_cast<float>(y + 2));
  if (white == 1) gfx::setColor(255, 255, 255);
  else gfx::setColor(255, 206, 34);
  gfx::setAlpha(a);
  gfx::drawText(text, static_cast<float>(x), static_cast<float>(y));
}

void TLevelSummary::_drawStats() {
  if (statA == 0) return;
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(statA * alpha);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  if (panelIn) panelIn->draw(295, 150);
  if (!font2) return;
  gfx::setFont(font2);
  const struct {
    const std::string& label;
    std::string value;
    int y;
  } rows[] = {{txtLevelScore, std::to_string(levelScore), 220},
              {txtMistakes, std::to_string(mistakes), 300},
              {txtLevelTime, formatTime(levelTime), 380}};
  for (const auto& row : rows) {
    // Labels end at x 530 and values start at 560, so the columns line up around the gap.
    _drawMyText(row.label, 530 - static_cast<int>(gfx::textWidth(row.label)), row.y, 0);
    _drawMyText(row.value, 560, row.y, 1);
  }
  gfx::setColor(255, 255, 255);
}

// ---------------------------------------------------------------- actions

void TLevelSummary::SwitchStats() {
  // Both buttons stay visible for the crossfade, but only the one for the target state is active.
  dStatA = dStatA == 0 ? 1.0f : 0.0f;
  if (!gui) return;
  if (dStatA == 1) {
    setVisible(*gui, "view", 1, 0);
    setVisible(*gui, "stats", 1, 1);
  } else {
    setVisible(*gui, "stats", 1, 0);
    setVisible(*gui, "view", 1, 1);
  }
}

void TLevelSummary::goPlay() {
  dFade = 1;
  // The game behind fades out with this screen.
  if (mainGame) mainGame->fade = mainGame->dFade = 1;
  wynik = "NEXT-LEVEL";
}

void TLevelSummary::goReplay() {
  // Any answer but 1 leaves the screen as it was.
  if (askPopUp(txtAreYouSure, this) != 1) return;
  dFade = 1;
  if (mainGame) mainGame->fade = mainGame->dFade = 1;
  wynik = "RESTART-LEVEL";
}
