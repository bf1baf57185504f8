#include "story/story_sequence.h"

#include "core/frame.h"
#include "core/screens.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "resources/mouse.h"

void TStorySequence::pause() { captions.pause(sys::millisecs()); }
void TStorySequence::unpause() { captions.unpause(sys::millisecs()); }

void TStorySequence::playUntilFaded() {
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
