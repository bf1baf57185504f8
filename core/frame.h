#pragma once
// The routines every screen loop calls at the start and at the end of each frame.

#include <string>

#include "platform/gfx.h"

// Set by the main game screen's setup; the pause picture shows the text in the font.
extern gfx::FontPtr pauseFont;
extern std::string pauseText;

void updateDelta();
void updateCommon();
void endFrame(int noPause);
void pauseWhileSuspended();
