#pragma once
// The fixed 1024 x 768 logical picture shown scaled and centred in any window or
// full-screen mode, with black borders.

#include <functional>

#include "platform/letterbox_offset.h"

constexpr int kLogicalWidth = 1024;
constexpr int kLogicalHeight = 768;

struct LetterboxGeometry {
  float scale;
  float virtualWidth, virtualHeight;  // the whole window in logical units
  float offsetX, offsetY;             // the picture's top-left corner inside it
};
LetterboxGeometry letterboxGeometry(int graphicsWidth, int graphicsHeight, int width, int height);

// Letterbox state (the picture's offset lives with the mouse mapping below).
extern int letterboxFlags;
extern int letterboxBorderR, letterboxBorderG, letterboxBorderB;
extern float letterboxAlignX, letterboxAlignY;

void setLetterbox(int width, int height, int flags);
void clearLetterboxBorders();

void setWindowIcon();

// Opens a mode: (width, height, fullScreen, refresh) -> success. openGraphics uses the
// display; tests pass their own to see which modes are asked for.
using ModeOpener = std::function<bool(int width, int height, bool fullScreen, int refreshHz)>;
void openGraphics(int width, int height, int fullScreen, int wideScreen);
// The mode-choosing half of openGraphics; returns whether any mode opened.
bool chooseAndOpenMode(int width, int height, int fullScreen, int wideScreen, int desktopWidth, int desktopHeight,
                       const ModeOpener& open);

// Tests choose the window size of a run (0 x 0: the size chosen from the desktop).
extern int windowSizeOverrideWidth, windowSizeOverrideHeight;
