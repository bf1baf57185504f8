/*
 * Runs the box that picks between the Picross and Fill quests. prepare keeps the menu and each
 * mode's passed-stage count, and starts the fade-in. mainloop runs frames until a button or a
 * closing press calls choose, which sets the alpha and dimming targets to 0, and the box has faded
 * out; it returns tryb. The free functions hold the pip, label and close-press rules so they can
 * be checked alone.
 */
#include "quest/pick_tryb.h"

#include <cmath>
#include <utility>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/mouse.h"
#include "resources/txt_file.h"
#include "resources/wrapped_text.h"

TPickTryb* pickTryb = nullptr;

namespace {
// The box as the panel picture shows it, centred on the screen.
constexpr float kBoxLeft = 192, kBoxTop = 144, kBoxWidth = 640, kBoxHeight = 480;
constexpr float kPipsY = 452;
constexpr float kCardCentreX[2] = {387, 637};  // Picross, Fill
}  // namespace

// With passed 3, pips 1 to 3 are lit, pip 4 blinks and 5 to 10 are dark; with passed 10 none
// blinks.
StagePip stagePip(int i, int passed) { return {i <= passed, i == passed + 1}; }

std::string stagesDoneLabel(const std::string& pattern, int done, int all) {
  std::string text = pattern;
  // Replaces every occurrence. The search resumes at the inserted digits, which hold no '{', so
  // "{done} of {all}" with 3 and 10 gives "3 of 10".
  for (const auto& [key, value] : {std::pair{std::string("{done}"), done}, std::pair{std::string("{all}"), all}})
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
      text.replace(at, key.size(), std::to_string(value));
  return text;
}

bool closesModePick(float x, float y, bool leftPressed, bool rightPressed) {
  if (rightPressed) return true;
  // The box spans x 192 to 831 and y 144 to 623, with the right and bottom edges outside it.
  const bool inside = x >= kBoxLeft && x < kBoxLeft + kBoxWidth && y >= kBoxTop && y < kBoxTop + kBoxHeight;
  return leftPressed && !inside;
}

void TPickTryb::setup() {
  defaultButton = "arizona";
  auto texts = loadTxt(dataPrefix + "txt/#LANG#/pickTryb.txt");
  titleTxt = getLine(*texts, 1);
  picrossLine = getLine(*texts, 4);
  fillLine = getLine(*texts, 5);
  stagesLine = getLine(*texts, 7);
  panel = loadImg(dataPrefix + "gfx/gui/pickTryb/panel.png", gfx::IMAGE_DEFAULT);
  if (panel) midHandleImg(*panel);
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 36);
  labelFont = loadFont(dataPrefix + "gfx/fonts/font2.ttf", 17);
  gui = loadGui(dataPrefix + "gfx/gui/pickTryb/" + language + "/pickTryb.gui");
  pass = {loadImg(dataPrefix + "gfx/gui/pickTryb/off.png", gfx::IMAGE_DEFAULT),
          loadImg(dataPrefix + "gfx/gui/pickTryb/on.png", gfx::IMAGE_DEFAULT)};
  for (auto& img : pass)
    if (img) midHandleImg(*img);
}

void TPickTryb::prepare(TEkran* menu, int picrossPassed, int fillPassed) {
  behind = menu;
  fade = 0;
  dFade = 0.4f;
  alpha = 0;
  dAlpha = 1;
  // Each exit from mainloop goes through choose, which overwrites this.
  tryb = FILL;
  maxPicross = picrossPassed;
  maxFill = fillPassed;
}

void TPickTryb::update() {
  updateCommon();
  _updateAlpha();
  _updateGui();
  _updateFade();
}

void TPickTryb::_drawBack() {
  if (behind) behind->draw();
}

void TPickTryb::_drawPanel() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(alpha);
  if (panel) panel->draw(512, 384);
  if (font) {
    gfx::setFont(font);
    gfx::setColor(255, 206, 34);
    gfx::drawText(titleTxt, static_cast<float>(512 - static_cast<int>(gfx::textWidth(titleTxt)) / 2), 172);
  }
  gfx::setColor(255, 255, 255);
}

void TPickTryb::_drawStages() {
  gfx::setColor(255, 255, 255);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  // stagePer swings between 0 and 1, 0.05 per unit of delta, so 20 units each way; the first call
  // turns the target from 0 to 1.
  stagePer = stepToward(stagePer, dStagePer, 0.05f * delta);
  if (stagePer == dStagePer) dStagePer = dStagePer == 0 ? 1.0f : 0.0f;
  auto drawRow = [this](float centreX, int passed) {
    for (int i = 1; i <= 10; ++i) {
      const StagePip pip = stagePip(i, passed);
      // Pips are 18 apart and centred on the card: pip 1 is 81 left of the centre, pip 10 is 81
      // right.
      const float x = centreX + 18 * (static_cast<float>(i) - 5.5f);
      gfx::setAlpha(alpha);
      if (pass[pip.lit ? 1 : 0]) pass[pip.lit ? 1 : 0]->draw(x, kPipsY);
      // The blinking pip is drawn over its dark socket with the lit image at alpha stagePer times
      // alpha.
      if (pip.blinking && pass[1]) {
        gfx::setAlpha(stagePer * alpha);
        pass[1]->draw(x, kPipsY);
      }
    }
  };
  drawRow(kCardCentreX[0], maxPicross);
  drawRow(kCardCentreX[1], maxFill);
  gfx::setAlpha(1);
  _drawStagesLabels();
}

// "3 of 10 stages done" over each card's pips.
void TPickTryb::_drawStagesLabels() {
  if (!labelFont) return;
  gfx::setFont(labelFont);
  const int passed[2] = {maxPicross, maxFill};
  for (int k = 0; k < 2; ++k) {
    const std::string text = stagesDoneLabel(stagesLine, passed[k], 10);
    // Floored to a whole pixel and set 14 above the pips' y, less the text height.
    const float x = std::floor(kCardCentreX[k] - gfx::textWidth(text) / 2), y = kPipsY - 14 - gfx::textHeight();
    gfx::setAlpha(alpha);
    gfx::setColor(255, 240, 214);  // as the lines under the cards
    gfx::drawText(text, x, y);
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
}

void TPickTryb::_drawLines() {
  gfx::setAlpha(alpha);
  gfx::setColor(255, 240, 214);
  const std::string font = dataPrefix + "gfx/fonts/font.ttf";
  const std::string* lines[2] = {&picrossLine, &fillLine};
  for (int k = 0; k < 2; ++k)
    drawFittedText(*lines[k], static_cast<int>(kCardCentreX[k]) - 112, 466, 224, 58, "CENTER", font, {19, 17, 15},
                   1);
  gfx::setColor(255, 255, 255);
}

void TPickTryb::draw() {
  _drawBack();
  _drawFade();
  _drawPanel();
  _drawStages();
  _drawLines();
  _drawGUI();
}

void TPickTryb::choose(int mode) {
  tryb = mode;
  dAlpha = 0;
  dFade = 0;
}

void TPickTryb::keyCommand(KeyCommand command) {
  // A second Back while leaving does not overwrite the choice already made; any other command goes
  // to TEkran.
  if (command == KeyCommand::BACK && !leaving()) choose(NO_CHOICE);
  else TEkran::keyCommand(command);  // Enter, Space: the focused mode
}

int TPickTryb::mainloop(TEkran* menu, int picrossPassed, int fillPassed) {
  prepare(menu, picrossPassed, fillPassed);
  screens::Visit visit(id, this);
  for (;;) {
    runFrame();
    if (gui && gui->clickedItem("arizona")) choose(PICROSS);
    if (gui && gui->clickedItem("normal")) choose(FILL);
    const bool closing = (gui && gui->clickedItem("back")) ||
                         (alpha == 1 && closesModePick(mouse.x, mouse.y, mouse.leftPressed > 0, mouse.rightPressed > 0));
    // A choice already made is not replaced by NO_CHOICE.
    if (closing && dAlpha != 0) choose(NO_CHOICE);
    if (alpha == 0 && dAlpha == 0) break;
  }
  mouse.clear();
  input::flushMouse();
  return tryb;
}
