#pragma once
// The routines every screen loop calls at the start and at the end of each frame.

#include <string>

#include "platform/gfx.h"

// Set by the main game screen's setup; the pause picture shows the text in the font.
extern gfx::FontPtr pauseFont;
extern std::string pauseText;

// What runs beside every screen's frame; start-up connects the sound manager here.
class TFrameListener {
 public:
  virtual ~TFrameListener() = default;
  virtual void frameStarted() = 0;
  virtual void gameSuspended() = 0;  // the window lost focus or was minimised
  virtual void gameResumed() = 0;
};
void setFrameListener(TFrameListener* listener);  // null: nothing runs beside the frames

void updateDelta();
void updateCommon();
// Ends the game (saving what it keeps) when the window's close was requested or Alt+F4 was
// hit; updateCommon does it every frame, and so must any loop that does not call it.
void quitWhenAsked();
void endFrame(int noPause);
void pauseWhileSuspended();
