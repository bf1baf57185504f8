/*
 * Runs a single tutorial tip. reset() restores the script from allActions, and check() tests the
 * start conditions against the profile's level and the screen. Each frame, update() fades the
 * visibility toward its target and runs script lines in order until one must wait. It also tests
 * the erase conditions and moves the arrows and the row display. Ending goes through eraseMe(),
 * which tells the owner at once; the tip then fades out, and the owner's current tip is cleared
 * once it is invisible. endOnProblem() ends a tip whose line cannot act on the current level.
 */
#include "tutorial/tutorial_tip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "core/ekran.h"
#include "platform/frame_delta.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "quest/profile.h"
#include "resources/input_words.h"
#include "resources/mouse.h"
#include "tutorial/tutorial.h"

namespace {
// The sum is formed in long long and clamped to the int range, so a very long WAIT gives a bounded
// end time.
long long clockPlus(long long ms) { return std::clamp<long long>(sys::millisecs() + ms, INT_MIN, INT_MAX); }
}  // namespace

// The script restarts from its first line and the tip starts invisible and not erased.
void TTutorialTip::reset() {
  a = dA = 0;
  erase = 0;
  actions.assign(allActions.begin(), allActions.end());
  arrows.clear();
  // A run that was cut short must not hold the new one with its wait or row display.
  actAction.clear();
  actPosibility = nullptr;
}

// ---------------------------------------------------------------- start conditions

int TTutorialTip::check(TMainGame& screen) const {
  // Every condition must hold; a tip with no conditions always passes.
  for (const TWords& condition : conditions)
    if (!checkCondition(condition, screen)) return 0;
  return 1;
}

// An empty line holds even without a profile. Otherwise tryb picks the Picross or the Fill level
// id, and any other tryb never starts. A tip bound to a level starts only on that level. Keywords
// the loader accepts but this code does not know give 0.
int TTutorialTip::checkCondition(const TWords& words, TMainGame& screen) const {
  if (words.empty()) return 1;
  const TProfile* profile = owner_.profile();
  if (!profile) return 0;
  int levelId = 0;
  if (tryb == TRYB_TIP_PICROSS) levelId = profile->actLevelId_Picross;
  else if (tryb == TRYB_TIP_FILL) levelId = profile->actLevelId_Fill;
  else return 0;
  if (numerLevelu != 0 && numerLevelu != levelId) return 0;
  const std::string keyword = upperWord(words, 0);
  // An exact float comparison, so the fade must reach the given number itself.
  if (keyword == "FADE") return screen.fade == static_cast<float>(numberWord(words, 1)) ? 1 : 0;
  if (keyword == "TIP-EXECUTED") return owner_.bylTutorial(words.size() > 1 ? words[1] : "");
  if (keyword == "LEVEL") {
    const int* current = profile->actLevelId();
    return current && *current == numberWord(words, 1) ? 1 : 0;
  }
  return 0;
}

// ---------------------------------------------------------------- running

void TTutorialTip::update(TMainGame& screen) {
  _updateAlpha();
  _updateActions(screen);
  _updateErase(screen);
  _updateArrows();
  _updatePosibility(screen);
}

// Once erased, the target is forced to 0, and the owner drops this tip only after it has faded
// fully and only if it is still the owner's current tip.
void TTutorialTip::_updateAlpha() {
  if (erase) dA = 0;
  a = stepToward(a, dA, 0.05f * delta);
  if (a == 0 && dA == 0 && erase && owner_.actTip.get() == this) owner_.clearActTip();
}

void TTutorialTip::getNextAction() {
  if (actions.empty()) return;
  actAction = actions.front();
  actions.pop_front();
  resetAction();
}

// "WAIT 1500" read at clock 10000 sets time to 11500, and execute holds the line until the clock
// passes it.
void TTutorialTip::resetAction() {
  if (upperWord(actAction, 0) == "WAIT") time = clockPlus(numberWord(actAction, 1));
}

// All lines that complete run in the same frame. The first that does not stays in actAction and is
// tried again next frame. endOnProblem empties actAction, which ends the loop.
void TTutorialTip::_updateActions(TMainGame& screen) {
  if (actAction.empty()) getNextAction();
  while (!actAction.empty()) {
    if (!execute(actAction, screen)) return;
    actAction.clear();
    getNextAction();
  }
}

bool TTutorialTip::execute(const TWords& words, TMainGame& screen) {
  const std::string keyword = upperWord(words, 0);
  if (keyword == "WAIT") return sys::millisecs() > time;
  if (keyword == "SHOW-ME") dA = 1;
  else if (keyword == "HIDE-ME") dA = 0;
  else if (keyword == "ARROW" || keyword == "DOUBLE-ARROW")
    arrows.emplace_back(static_cast<float>(numberWord(words, 1)), static_cast<float>(numberWord(words, 2)),
                        static_cast<float>(numberWord(words, 3)));
  else if (keyword == "SHOW-ROW-POSIBILITY") {
    // While a row display runs, the line stays current, so later lines wait for it.
    if (actPosibility) return false;
    const int row = numberWord(words, 1);
    if (!screen.level || row < 0 || row >= static_cast<int>(screen.level->atiles.size())) {
      endOnProblem("no row " + std::to_string(row) + " on this level", words);
      return true;
    }
    compileRowPosibility(words);
    // A pattern may be longer than the row only if its extra part holds no digit from 1 to 9. With
    // a 5-tile row, "0120000" passes, while "0120001" ends the tip.
    for (const std::string& pattern : actPosibility->pos)
      if (pattern.size() > screen.level->atiles[row].size() &&
          pattern.find_first_of("123456789", screen.level->atiles[row].size()) != std::string::npos) {
        actPosibility = nullptr;
        endOnProblem("a pattern marks columns past the end of row " + std::to_string(row), words);
        return true;
      }
    return false;
  } else if (keyword == "LIGHT-UP" || keyword == "SET-ZADANIE" || keyword == "TURN-OFF" || keyword == "TURN-ON" ||
             keyword == "TURN-ON-WITH-LIGHT") {
    // ALL applies only to TURN-OFF, TURN-ON and TURN-ON-WITH-LIGHT, and with ALL the last one
    // turns tiles on without lighting them; with no level it completes silently.
    const bool all = upperWord(words, 1) == "ALL" && keyword != "LIGHT-UP" && keyword != "SET-ZADANIE";
    if (all) {
      if (!screen.level) return true;
      if (keyword == "TURN-OFF") screen.level->turnOffAll();
      else screen.level->turnOnAll();
      return true;
    }
    TATile* tile = tileFor(screen, numberWord(words, 1), numberWord(words, 2), words);
    if (!tile) return true;
    if (keyword == "LIGHT-UP") tile->lightMeUp();
    else if (keyword == "SET-ZADANIE") tile->setZadanie(upperWord(words, 3), upperWord(words, 4));
    else if (keyword == "TURN-OFF") tile->turnOff = 1;
    else {
      tile->turnOff = 0;
      if (keyword == "TURN-ON-WITH-LIGHT") tile->lightMeUp();
    }
  }
  // "GUI-OFF", and any line the loader let through, completes without effect.
  return true;
}

// Each row's own length bounds the column, so rows of different lengths are checked correctly.
TATile* TTutorialTip::tileFor(TMainGame& screen, int row, int column, const TWords& line) {
  if (screen.level && row >= 0 && row < static_cast<int>(screen.level->atiles.size()) && column >= 0 &&
      column < static_cast<int>(screen.level->atiles[row].size()))
    return screen.level->atiles[row][column].get();
  endOnProblem("no tile " + std::to_string(row) + " " + std::to_string(column) + " on this level", line);
  return nullptr;
}

// Clearing the remaining lines and the current one stops _updateActions, so nothing after the
// faulty line runs.
void TTutorialTip::endOnProblem(const std::string& problem, const TWords& line) {
  owner_.report("tip " + id + ": " + problem + " (\"" + joinWords(line) + "\"); the tip ends");
  actions.clear();
  actAction.clear();
  eraseMe();
}

// Word 1 is the row, word 2 the arrow type, word 3 the interval and words 5 onward the patterns;
// word 4 is not read. actPos is set to 0 after reset().
void TTutorialTip::compileRowPosibility(const TWords& words) {
  auto display = std::make_shared<TPosibility>();
  display->rowOrCol = "ROW";
  display->n = numberWord(words, 1);
  display->arrowTyp = upperWord(words, 2);
  display->interwal = numberWord(words, 3);
  if (words.size() > 5) display->pos.assign(words.begin() + 5, words.end());
  display->reset();
  display->actPos = 0;
  actPosibility = display;
}

// When the display reports it is done, it is dropped and the script resumes in the same frame.
void TTutorialTip::_updatePosibility(TMainGame& screen) {
  if (!actPosibility || !actPosibility->update()) return;
  actPosibility = nullptr;
  getNextAction();
  _updateActions(screen);
}

void TTutorialTip::_updateArrows() {
  for (TArrow& arrow : arrows) arrow.update();
}

// ---------------------------------------------------------------- ending

bool TTutorialTip::checkEraseCond(const TWords& words, TMainGame& screen) {
  const std::string keyword = upperWord(words, 0);
  if (keyword == "MOUSE") {
    const std::string button = upperWord(words, 1);
    bool hit = false;
    if (button == "LEFT") hit = mouse.leftPressed != 0;
    else if (button == "RIGHT") hit = mouse.rightPressed != 0;
    else hit = mouse.leftPressed != 0 || mouse.rightPressed != 0;
    // A click on the side panel goes on to the control under it: a tip that asks for the
    // cross or the pick is answered by the click that takes it. Elsewhere it only ends the tip.
    if (hit && !screen.overSidePanel(mouse.x)) owner_.consumeClick();
    return hit;
  }
  if (keyword == "LEVEL-FINISHED") return screen.levelFinished();
  if (keyword == "6-DONE") return screen.is6Done();
  if (keyword == "9-DONE") return screen.is9Done();
  // Rows are counted from atiles and columns from the level's cols. An index outside them, or no
  // level, ends the tip and the condition fails.
  if (keyword == "ROW-CLEAR" || keyword == "COL-CLEAR") {
    const int index = numberWord(words, 1);
    const bool row = keyword == "ROW-CLEAR";
    const int size = !screen.level ? 0 : row ? static_cast<int>(screen.level->atiles.size()) : screen.level->cols;
    if (index < 0 || index >= size || screen.level->atiles.empty()) {
      endOnProblem(std::string(row ? "no row " : "no column ") + std::to_string(index) + " on this level", words);
      return false;
    }
    return row ? screen.level->rowClear(index) : screen.level->colClear(index);
  }
  if (keyword == "CLEARED") {
    TATile* tile = tileFor(screen, numberWord(words, 1), numberWord(words, 2), words);
    return tile && tile->isDone();
  }
  return false;
}

// Every condition is tested each frame with no early stop, so each MOUSE condition still sees the
// click. A tip with no erase conditions ends as soon as no WAIT line is current.
void TTutorialTip::_updateErase(TMainGame& screen) {
  if (erase) return;
  bool all = true;
  for (const TWords& condition : eraseConds) {
    if (!checkEraseCond(condition, screen)) all = false;
    if (erase) return;  // the condition could not be tested here and ended the tip
  }
  if (all && (actAction.empty() || actAction[0] != "WAIT")) eraseMe();
}

// Runs only once: the arrows start fading and the owner is told once.
void TTutorialTip::eraseMe() {
  if (erase) return;
  erase = 1;
  for (TArrow& arrow : arrows) arrow.dA = 0;
  owner_.tipEnded(*this);
}

// ---------------------------------------------------------------- drawing

void TTutorialTip::draw(TMainGame& screen) {
  // Rotation is reset even when the tip is invisible.
  gfx::setRotation(0);
  if (a == 0) return;
  _drawTxt();
  if (actPosibility) actPosibility->draw(screen);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
}

void TTutorialTip::drawArrows() const {
  if (a == 0) return;
  for (const TArrow& arrow : arrows) arrow.draw();
  gfx::setScale(1, 1);
  gfx::setRotation(0);
}

gfx::FontPtr TTutorialTip::font() const { return owner_.font[static_cast<std::size_t>(fontSize)]; }

// With dim.y 300, two lines and a text height of 20, the result is 290 + 2 × 22 + 20 = 354; with
// no font it is 0.
float TTutorialTip::bandBottom() const {
  const gfx::FontPtr font = this->font();
  if (!font) return 0;
  gfx::setFont(font);
  return dim.y - 10 + static_cast<float>(txts.size()) * (gfx::textHeight() + 2) + 20;
}

void TTutorialTip::_drawTxt() const {
  const gfx::FontPtr font = this->font();
  if (!font) return;
  // A sine ease: visibility 0.5 gives s ≈ 0.71, so text appears quickly and settles softly.
  const float s = std::sin(std::numbers::pi_v<float> / 2 * a);
  gfx::setFont(font);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.4f * s);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  const float lineHeight = gfx::textHeight();
  // The band spans the full 840-wide screen and sits behind the text at 40% of the text's opacity,
  // and each line is centred on x 420.
  gfx::drawRect(0, dim.y - 10, 840, bandBottom() - (dim.y - 10));
  gfx::setColor(247, 222, 113);
  gfx::setAlpha(s);
  float y = dim.y;
  for (const std::string& text : txts) {
    const std::string line = saidForDevice(text);
    gfx::drawText(line, static_cast<float>(420 - static_cast<int>(gfx::textWidth(line)) / 2), y);
    y += lineHeight + 2;
  }
}
