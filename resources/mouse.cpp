/*
 * Keeps the global per-frame mouse state and the custom cursor picture. update samples the
 * letterboxed position and the platform's button hits and held states. clear zeroes the buttons
 * until the next update. draw resets the drawing layer's scale, alpha, blend, rotation and colour
 * before it draws the cursor, so the cursor does not take on what the frame set last.
 */
#include "resources/mouse.h"

#include "resources/data_location.h"
#include "platform/letterbox_offset.h"
#include "platform/files.h"
#include "platform/input.h"

TMouse mouse;
gfx::ImagePtr cursorImage;

void TMouse::clear() {
  leftPressed = rightPressed = midPressed = 0;
  leftHolded = rightHolded = midHolded = 0;
}

void TMouse::update() {
  x = letterboxMouseX();
  y = letterboxMouseY();
  leftPressed = input::mouseHit(input::MOUSE_LEFT);
  rightPressed = input::mouseHit(input::MOUSE_RIGHT);
  midPressed = input::mouseHit(input::MOUSE_MIDDLE);
  leftHolded = input::mouseDown(input::MOUSE_LEFT) ? 1 : 0;
  rightHolded = input::mouseDown(input::MOUSE_RIGHT) ? 1 : 0;
  midHolded = input::mouseDown(input::MOUSE_MIDDLE) ? 1 : 0;
}

void TMouse::draw() {
  // Nothing is drawn while no cursor is loaded or the custom cursor is off.
  if (!cursorImage || !_v) return;
  gfx::setScale(1, 1);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setColor(255, 255, 255);
  gfx::drawImage(*cursorImage, x, y, 0);
}

void loadCursorImage() {
  cursorImage = gfx::loadImage(files::resolve(dataPrefix + "gfx/cursor.png"), gfx::IMAGE_DEFAULT);
  // A failed load leaves cursorImage null, which draw then skips.
  if (cursorImage) gfx::setHandle(*cursorImage, 2, 2);
}
