// The Fill palette on the side panel: which colour is in hand, hovering and picking, and
// its drawing.
#include "platform/gfx.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "resources/img.h"
#include "resources/mouse.h"

// n counts from 1; 0 or a value past the end of the palette is ignored.
void TMainGame::pickColor(int n) {
  if (!level || n < 1 || n > static_cast<int>(level->availableColors.size())) return;
  pickColor2(level->availableColors[n - 1]);
}

// Keeps three fields in step: pickedColor is the hand, xColor is the last colour that is not the
// cross, and lastColor is the colour held when the cross was taken. Picking the cross again while
// it is held does nothing, so lastColor is not overwritten with the cross.
void TMainGame::pickColor2(const std::shared_ptr<TColor>& colour) {
  if (!colour) return;
  const bool crossInHand = pickedColor && pickedColor->isCross();
  if (crossInHand && colour->isCross()) return;
  if (colour->isCross()) {
    // The cross keeps working on the real colour that was in hand.
    if (!lastColor || !lastColor->isCross()) lastColor = pickedColor;
  } else {
    xColor = colour;
  }
  pickedColor = colour;
}

// Slots run three per row, and the 4 subtracted overlaps neighbouring frames: 40-pixel frames put
// entry 5 at colSX + 72, colSY + 36.
void TMainGame::paletteCentre(int k, float& x, float& y) const {
  const float w = frameImg ? static_cast<float>(static_cast<int>(imgWidth(*frameImg))) : 0.0f;
  const float h = frameImg ? static_cast<float>(static_cast<int>(imgHeight(*frameImg))) : 0.0f;
  x = static_cast<float>(colSX) + (w - 4) * static_cast<float>(k % 3);
  y = static_cast<float>(colSY) + (h - 4) * static_cast<float>(k / 3);
}

// Hit-tests each palette frame; where frames overlap, the later entry wins. While a hint is aimed
// this returns at once, and overColor keeps its last value.
void TMainGame::_updateColorsOver() {
  if (!level || picmaActionType != 0 || !frameImg) return;
  const float w = static_cast<float>(static_cast<int>(imgWidth(*frameImg)));
  const float h = static_cast<float>(static_cast<int>(imgHeight(*frameImg)));
  overColor = nullptr;
  for (int k = 0; k < static_cast<int>(level->availableColors.size()); ++k) {
    float x = 0, y = 0;
    paletteCentre(k, x, y);
    // The rectangle is centred on the slot, so each hit box reaches half a frame to either side.
    if (mouse.inRect(x - w / 2, y - h / 2, w, h)) overColor = level->availableColors[k];
  }
  if (overColor && mouse.leftPressed) pickColor2(overColor);
}

// Draws each palette entry as its colour image, frame, hover glow, pick mark and done tick, all at
// the screen's alpha.
void TMainGame::_drawColors() {
  if (!level) return;
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setColor(255, 255, 255);
  // pickedColorType selects the image set used for every entry.
  const int set = pickedColorType;
  auto drawAt = [](const std::shared_ptr<TImg>& img, float x, float y) {
    if (img) drawImg(*img, x, y);
  };
  for (int k = 0; k < static_cast<int>(level->availableColors.size()); ++k) {
    const auto& colour = level->availableColors[k];
    float x = 0, y = 0;
    paletteCentre(k, x, y);
    gfx::setAlpha(alpha);
    // The cross entry first draws the last real colour's image beneath it; every entry then draws
    // its own image 2 pixels to the right, and then the frame.
    if (colour->isCross() && xColor) drawAt(xColor->img[set][1], x, y);
    drawAt(colour->img[set][1], x + 2, y);
    drawAt(frameImg, x, y);
    // Hover draws the frame a second time with light blending at half alpha, then restores alpha
    // blending for the next entry.
    if (colour == overColor) {
      gfx::setBlend(gfx::BLEND_LIGHT);
      gfx::setAlpha(alpha * 0.5f);
      drawAt(frameImg, x, y);
      gfx::setBlend(gfx::BLEND_ALPHA);
      gfx::setAlpha(alpha);
    }
    if (colour == pickedColor) drawAt(checkedImg, x, y);
    // The tick shows only for ids above 1 that IsDone reports finished.
    if (colour->id > 1 && colour->IsDone(*level)) drawAt(tick, x, y);
  }
}
