/*
 * Shows the start-up pictures one after another. setup queues every picture that exists as a file,
 * prepare takes the first, and mainLoop repeats update and draw until finished() holds. draw lays
 * a black rectangle over the picture with alpha fade, so fade 1 means a fully black screen.
 * _updateTime starts the fade out when the timer passes or a click set dFade, and swaps pictures
 * only under full black.
 */
#include "menus/branding.h"

#include <string>

#include "core/frame.h"
#include "core/globals.h"
#include "core/screens.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"

TBranding* branding = nullptr;

void TBranding::setup() {
  imgList.clear();
  for (int k = 1; k <= kMaxPictures; ++k) {
    const std::string path = dataPrefix + "gfx/branding/partnerscreen-" + std::to_string(k) + ".jpg";
    // Missing numbers and failed loads are skipped, so the queue may be shorter than kMaxPictures
    // or empty.
    if (files::kind(path) != files::Kind::FILE) continue;
    if (gfx::ImagePtr picture = gfx::loadImage(files::resolve(path), gfx::IMAGE_DEFAULT)) imgList.push_back(picture);
  }
}

void TBranding::getNextImg() {
  if (imgList.empty()) {
    aktImg = nullptr;
    return;
  }
  // A taken picture leaves the queue, so each is shown once.
  aktImg = imgList.front();
  imgList.pop_front();
  dFade = 0;
  time = sys::millisecs() + kShowMs;
}

int TBranding::prepare() {
  fade = 1;
  dFade = 0;
  _prepareDelta();
  getNextImg();
  input::flushMouse();
  // With no picture at all, mainLoop returns at once without a frame.
  return aktImg ? 0 : 1;
}

void TBranding::_updateTime() {
  if (time < sys::millisecs()) dFade = 1;
  // With the queue empty, aktImg becomes null here and finished() turns true.
  if (fade == 1 && dFade == 1) getNextImg();
}

void TBranding::update() {
  updateDelta();
  // Only the clock runs here, but a window that ignores its close button is broken.
  quitWhenAsked();
  _updateTime();
  _updateFade();
}

void TBranding::draw() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setAlpha(1);
  if (aktImg) gfx::drawImage(*aktImg, 0, 0);
  gfx::setAlpha(fade);
  gfx::setColor(0, 0, 0);
  gfx::drawRect(0, 0, gfx::virtualWidth(), gfx::virtualHeight());
}

void TBranding::clicked() {
  // time minus 1500 is the picture's start plus 500 ms: a picture taken at clock 10000 has time
  // 12000 and accepts clicks after 10500.
  if (sys::millisecs() > time - (kShowMs - kClickIgnoredMs)) dFade = 1;
}

int TBranding::mainLoop() {
  if (prepare() == 1) return 0;
  screens::Visit visit(id, this);
  do {
    gfx::cls();
    update();
    draw();
    gfx::flip();
    if (input::mouseHit(input::MOUSE_LEFT) > 0) clicked();
  } while (!finished());
  input::flushMouse();
  return 0;
}
