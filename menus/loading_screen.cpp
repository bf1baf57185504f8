/*
 * Draws the loading screen and runs start-up work handed in as five lists of steps. runPart calls
 * each step and then progress(), which advances TLoadProgress, prints the call count to stdout and
 * draws one whole frame through drawNormal, so the bar grows once per step. A frame draws the
 * background, the filled part of the bar, the bar's frame, then the text centred above the frame.
 * fadeUp runs frames until fade reaches dFade = 1.
 */
#include "menus/loading_screen.h"

#include <cstdio>

#include "core/frame.h"
#include "core/globals.h"
#include "platform/input.h"
#include "resources/font.h"
#include "resources/txt_file.h"

TLoadingScreen* loadingScreen = nullptr;

// adp counts every call. p stops at maxProgress, so the bar never overfills: 30 steps leave p at
// 23 and adp at 30.
void TLoadProgress::step() {
  ++adp;
  if (p < maxProgress) ++p;
}

TLoadingScreen::TLoadingScreen() {
  back = loadImg(dataPrefix + "gfx/gui/loading/back.jpg", 0);
  font = loadFont(dataPrefix + "gfx/fonts/font.ttf", 28);
  txtLoading = getLine(*loadTxt(dataPrefix + "txt/#LANG#/loading.txt"), 1);
  bar = loadImg(dataPrefix + "gfx/gui/loading/pasek.png", gfx::IMAGE_DEFAULT);
  barFrame = loadImg(dataPrefix + "gfx/gui/loading/bar.png", gfx::IMAGE_DEFAULT);
}

std::vector<gfx::ImagePtr> TLoadingScreen::pictures() const {
  return {pictureOf(back.get()), pictureOf(bar.get()), pictureOf(barFrame.get())};
}

namespace {
// White, unscaled, unrotated, alpha-blended and opaque.
void plainState() {
  gfx::setColor(255, 255, 255);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setAlpha(1);
}
}  // namespace

void TLoadingScreen::_drawBack() {
  gfx::setBlend(gfx::BLEND_ALPHA);
  if (back) back->draw(0, 0);
}

void TLoadingScreen::_drawProgress() {
  gfx::setAlpha(1);
  if (bar && bar->image) {
    const int w = bar->image->width(), h = bar->image->height();
    // Only the bar's left filledWidth pixels are drawn, centred on (512, 710). A 400 px bar at p =
    // 10 of 23 shows 400 × 0.4348, i.e. 173 px.
    const int filled = progressState.filledWidth(w);
    if (filled > 0)
      gfx::drawImageRect(*bar->image, static_cast<float>(512 - w / 2), static_cast<float>(710 - h / 2), 0, 0,
                         static_cast<float>(filled), static_cast<float>(h));
  }
  if (barFrame) {
    const int w = static_cast<int>(imgWidth(*barFrame)), h = static_cast<int>(imgHeight(*barFrame));
    barFrame->draw(static_cast<float>(512 - w / 2), static_cast<float>(710 - h / 2));
  }
}

void TLoadingScreen::_drawLogo() { plainState(); }

void TLoadingScreen::_drawText() {
  plainState();
  if (!font) return;
  gfx::setFont(font);
  // Above the bar's frame, with a gap, whatever the frame's height.
  const float barTop = barFrame ? 710 - static_cast<float>(static_cast<int>(imgHeight(*barFrame)) / 2) : 700;
  // Centred on x 512, ending 8 px above the frame.
  gfx::drawText(txtLoading, static_cast<float>(512 - static_cast<int>(gfx::textWidth(txtLoading)) / 2),
                barTop - gfx::textHeight() - 8);
}

void TLoadingScreen::draw() {
  _drawBack();
  _drawProgress();
  _drawLogo();
  _drawText();
}

void TLoadingScreen::drawNormal() {
  plainState();
  draw();
  // A full frame plus an input poll after each step, while the set-up work holds the thread.
  endFrame(1);
  input::poll();
}

void TLoadingScreen::progress() {
  progressState.step();
  std::printf("adp = %d\n", progressState.adp);
  std::fflush(stdout);
  drawNormal();
}

void TLoadingScreen::runPart(int part) {
  for (const Step& work : steps[static_cast<std::size_t>(part)]) {
    // An empty Step is skipped but still counts, so the bar moves once per entry.
    if (work) work();
    progress();
  }
}

void TLoadingScreen::PART1() {
  // One frame before any work, so the screen shows before the first step.
  drawNormal();
  runPart(0);
}
void TLoadingScreen::PART2() { runPart(1); }
void TLoadingScreen::PART3() { runPart(2); }
void TLoadingScreen::PART4() { runPart(3); }
void TLoadingScreen::PART5() { runPart(4); }

void TLoadingScreen::fadeUp() {
  for (int i = 0; i < 4; ++i) _prepareDelta();
  fade = 0;
  dFade = 1;
  while (fade != dFade) {
    gfx::cls();
    updateCommon();
    _updateFade();
    draw();
    _drawFade();
    endFrame(0);
  }
}
