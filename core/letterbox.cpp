/*
 * Fits the fixed logical picture into whatever mode is open, and chooses that mode. setLetterbox
 * computes the scale and offsets and stores the offsets in the shared offsetX and offsetY. It sets
 * the virtual resolution and clears the whole window with the border colour. It then limits the
 * viewport to the picture and moves the origin to the picture's corner. clearLetterboxBorders
 * repeats the clear and the viewport step for the size last asked for. chooseAndOpenMode walks a
 * fixed list of fallback modes through an injected opener.
 */
#include "core/letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "platform/files.h"
#include "platform/gfx.h"

int letterboxFlags = 0;
int letterboxBorderR = 0, letterboxBorderG = 0, letterboxBorderB = 0;
float letterboxAlignX = 0.5f, letterboxAlignY = 0.5f;
int windowSizeOverrideWidth = 0, windowSizeOverrideHeight = 0;

namespace {
// The size last given to setLetterbox, which the picture viewport uses.
int requestedWidth = kLogicalWidth, requestedHeight = kLogicalHeight;

// Restores the previous clear colour afterwards, so other clears keep theirs.
void clearWithBorderColour() {
  int r, g, b;
  gfx::getClearColor(r, g, b);
  gfx::setClearColor(letterboxBorderR, letterboxBorderG, letterboxBorderB);
  gfx::cls();
  gfx::setClearColor(r, g, b);
}

void setPictureViewport() {
  gfx::setViewport(static_cast<int>(offsetX), static_cast<int>(offsetY), requestedWidth, requestedHeight);
}
}  // namespace

// The smaller ratio keeps the picture whole. A 1920 x 1080 window over 1024 x 768 gives scale
// 1.40625 and a virtual size of 1365.33 x 768. Centred, that gives offsetX 170.67 and offsetY 0.
LetterboxGeometry letterboxGeometry(int graphicsWidth, int graphicsHeight, int width, int height) {
  LetterboxGeometry g{};
  const float gw = static_cast<float>(graphicsWidth), gh = static_cast<float>(graphicsHeight);
  g.scale = std::min(gw / static_cast<float>(width), gh / static_cast<float>(height));
  g.virtualWidth = gw / g.scale;
  g.virtualHeight = gh / g.scale;
  g.offsetX = (g.virtualWidth - static_cast<float>(width)) * letterboxAlignX;
  g.offsetY = (g.virtualHeight - static_cast<float>(height)) * letterboxAlignY;
  return g;
}

void setLetterbox(int width, int height, int flags) {
  requestedWidth = width;
  requestedHeight = height;
  letterboxFlags = flags;
  const int gw = gfx::graphicsWidth(), gh = gfx::graphicsHeight();
  // With no mode open or a zero size, the size and flags are stored but nothing else changes, and
  // no division by zero happens.
  if (gw <= 0 || gh <= 0 || width <= 0 || height <= 0) return;
  const LetterboxGeometry g = letterboxGeometry(gw, gh, width, height);
  offsetX = g.offsetX;
  offsetY = g.offsetY;
  gfx::setVirtualResolution(g.virtualWidth, g.virtualHeight);
  // The viewport is rounded up and made one unit larger, so it covers the whole fractional virtual
  // size.
  gfx::setViewport(0, 0, static_cast<int>(std::ceil(g.virtualWidth)) + 1, static_cast<int>(std::ceil(g.virtualHeight)) + 1);
  clearWithBorderColour();
  setPictureViewport();
  gfx::setOrigin(offsetX, offsetY);
}

void clearLetterboxBorders() {
  gfx::setViewport(0, 0, static_cast<int>(std::ceil(gfx::virtualWidth())) + 1,
                   static_cast<int>(std::ceil(gfx::virtualHeight())) + 1);
  clearWithBorderColour();
  setPictureViewport();
}

bool chooseAndOpenMode(int width, int height, int fullScreen, int wideScreen, int desktopW, int desktopH,
                       const ModeOpener& open) {
  // Full screen first tries the desktop size (wide) or the asked size. It then tries the desktop
  // size again, or 800 x 600.
  if (fullScreen) {
    if (wideScreen ? open(desktopW, desktopH, true, 60) : open(width, height, true, 60)) return true;
    return wideScreen ? open(desktopW, desktopH, true, 60) : open(800, 600, true, 60);
  }
  if (windowSizeOverrideWidth > 0 && windowSizeOverrideHeight > 0 &&
      open(windowSizeOverrideWidth, windowSizeOverrideHeight, false, 60))
    return true;
  // A window tries the override first, then 1024 x 768 on desktops taller than 768. After that it
  // uses 640 x 480 on desktops 600 or shorter, and 819 x 614 otherwise.
  if (desktopH > 768 && open(1024, 768, false, 60)) return true;
  // A desktop taller than 768 whose 1024 x 768 window failed gets the larger fallback too,
  // rather than a window of no size.
  if (desktopH <= 600) return open(640, 480, false, 60);
  return open(819, 614, false, 60);
}

void openGraphics(int width, int height, int fullScreen, int wideScreen) {
  const bool opened = chooseAndOpenMode(width, height, fullScreen, wideScreen, desktopWidth, desktopHeight,
                                        [](int w, int h, bool fs, int hz) { return gfx::openMode(w, h, fs, 32, hz); });
  // When no mode opened, the letterbox and the icon are left untouched.
  if (!opened) return;
  setLetterbox(kLogicalWidth, kLogicalHeight, 3);
  setWindowIcon();
}

void setWindowIcon() {
  if (files::kind("gfx/icon.png") == files::Kind::FILE) gfx::setWindowIcon("gfx/icon.png");
}
