/*
 * Shared by both sequences. Pausing holds only the caption clock, the frame loop runs until the
 * fade-out completes, and the skip hint appears after a delay.
 */
#include "story/story_sequence.h"

#include "core/frame.h"
#include "core/screens.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "resources/input_words.h"
#include "resources/mouse.h"

void TStorySequence::pause() { captions.pause(sys::millisecs()); }
void TStorySequence::unpause() { captions.unpause(sys::millisecs()); }

float skipHintAlpha(int elapsedMs) {
  constexpr int kDelay = 3000, kFadeIn = 1000;
  constexpr float kStrength = 0.7f;
  if (elapsedMs <= kDelay) return 0;
  if (elapsedMs >= kDelay + kFadeIn) return kStrength;
  // At 3500 ms the hint shows at 0.7 × 500 / 1000 = 0.35.
  return kStrength * static_cast<float>(elapsedMs - kDelay) / kFadeIn;
}

void TStorySequence::drawSkipHint() const {
  // Multiplying by 1 - fade hides the hint while the screen is black and dims it during the fades.
  const float a = skipHintAlpha(sys::millisecs() - shownSince_) * (1 - fade);
  if (skipHint.empty() || !skipHintFont || a <= 0) return;
  const std::string said = saidForDevice(skipHint);
  gfx::setFont(skipHintFont);
  const float x = 1024 - 18 - gfx::textWidth(said), y = 14;
  resetStoryDrawing();
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(a * 0.6f);
  // A dark copy one unit down and to the right shadows the text.
  gfx::drawText(said, x + 1, y + 1);
  gfx::setColor(255, 246, 224);
  gfx::setAlpha(a);
  gfx::drawText(said, x, y);
  resetStoryDrawing();
}

void TStorySequence::playUntilFaded() {
  shownSince_ = sys::millisecs();
  for (;;) {
    runFrame();
    if (mouse.leftPressed != 0) skip();
    if (finished()) break;
  }
}

void resetStoryDrawing() {
  gfx::setColor(255, 255, 255);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(1);
}
