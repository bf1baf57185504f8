#include "core/frame.h"

#include "core/delta_time.h"
#include "core/ekran.h"
#include "core/globals.h"
#include "core/letterbox.h"
#include "core/options.h"
#include "core/quit.h"
#include "core/screens.h"
#include "platform/input.h"
#include "resources/mouse.h"
#include "platform/system.h"

gfx::FontPtr pauseFont;
std::string pauseText;

namespace {
TFrameListener* frameListener = nullptr;
}

void setFrameListener(TFrameListener* listener) { frameListener = listener; }

void updateDelta() {
  deltaTime->Update();
  // Under a fixed step every frame is exactly one sixtieth of a second.
  delta = sys::fixedStep() ? 1.0f : deltaTime->CurrDelta();
  input::poll();
}

void quitWhenAsked() {
  const bool altF4 = input::keyDown(input::KEY_LALT) && input::keyHit(input::KEY_F4) > 0;
  if (input::closeRequested() || altF4) quitGame();
}

void updateCommon() {
  updateDelta();
  mouse.update();
  quitWhenAsked();
  // Full screen and back from anywhere; Enter is only read with Alt, so screens still get it.
  const bool altDown = input::keyDown(input::KEY_LALT) || input::keyDown(input::KEY_RALT);
  if (input::keyHit(input::KEY_F11) > 0 || (altDown && input::keyHit(input::KEY_ENTER) > 0)) options.switchScreen();
  if (input::windowResized()) setLetterbox(kLogicalWidth, kLogicalHeight, letterboxFlags);
  if (frameListener) frameListener->frameStarted();
}

namespace {
// While the keys or the pad are in use, no pointer is shown, neither the game's nor the
// system's; the mouse brings it back.
void pointerFollowsDevice() {
  static int systemPointerShown = -1;
  const bool mouseInUse = input::lastDevice() == input::Device::MOUSE;
  const int wanted = mouseInUse && !options.customCursor ? 1 : 0;
  if (wanted != systemPointerShown) input::showPointer(wanted != 0);
  systemPointerShown = wanted;
  if (mouseInUse) mouse.draw();  // the cursor is always the topmost drawing
}
}  // namespace

void endFrame(int noPause) {
  pointerFollowsDevice();
  if (noPause == 0 && input::suspended()) pauseWhileSuspended();
  gfx::flip();
  clearLetterboxBorders();
}

namespace {
constexpr int kIdleSleepMs = 50;

void drawPausePicture(const gfx::Image* frame, int gw, int gh) {
  gfx::cls();
  gfx::setColor(255, 255, 255);
  gfx::setScale(1, 1);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(gfx::virtualWidth() / static_cast<float>(gw), gfx::virtualHeight() / static_cast<float>(gh));
  if (frame) gfx::drawImage(*frame, 512, 384);
  gfx::setScale(1, 1);
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.6f);
  gfx::drawRect(0, 0, 1024, 768);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setFont(pauseFont);
  if (pauseFont) {
    const int halfWidth = static_cast<int>(gfx::textWidth(pauseText)) / 2;
    const int halfHeight = static_cast<int>(gfx::textHeight()) / 2;
    gfx::drawText(pauseText, static_cast<float>(512 - halfWidth), static_cast<float>(384 - halfHeight));
  }
}
}  // namespace

void pauseWhileSuspended() {
  if (frameListener) frameListener->gameSuspended();
  TEkran* screen = screens::innermost();
  if (screen) screen->pause();
  const int gw = gfx::graphicsWidth(), gh = gfx::graphicsHeight();
  gfx::ImagePtr frame = gfx::grabBackBuffer(0, 0, gw, gh);
  if (frame) gfx::midHandle(*frame);
  // In real time the picture does not change while the game waits in the background: it is
  // drawn again only when the window asks for it, and the game sleeps in between. Under a
  // fixed step every frame is drawn, as scripts count frames.
  const bool idle = !sys::fixedStep();
  int framesToShow = 2;  // both buffers get the picture
  input::windowExposed();
  do {
    quitWhenAsked();  // closing from the taskbar, or the session ending, while in the background
    if (idle && framesToShow == 0) {
      sys::delay(kIdleSleepMs);
      if (input::windowExposed()) framesToShow = 2;
      continue;
    }
    if (framesToShow > 0) --framesToShow;
    drawPausePicture(frame.get(), gw, gh);
    gfx::flip();
    clearLetterboxBorders();
  } while (input::suspended());
  if (screen) screen->unpause();
  if (frameListener) frameListener->gameResumed();
}
