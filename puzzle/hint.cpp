/*
 * Runs a side-panel hint slot: spending it, charging it back in quarter steps, animating the shown
 * charge and the flash, drawing it, and in Picross launching flying hints at unresolved tiles.
 * use() sets t to 1 and zeroes both charges. Each loadMeUp() adds 0.25 to dMyLoad, and the fourth
 * makes the slot available again. over(), called once a frame, eases myLoad toward dMyLoad and
 * fades the flash. Draw() then shows myLoad as a bottom-up slice of the available picture. The two
 * pictures and the last corner are shared by every slot.
 */
#include "puzzle/hint.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/flying_hint.h"
#include "puzzle/level.h"
#include "puzzle/level_view.h"
#include "puzzle/play_events.h"
#include "resources/mouse.h"

std::array<TImgPtr, 2> THint::images;
int THint::lastCorner = 0;

namespace {

// Draws the source rectangle (sx, sy, sw, sh) of a picture, its top-left corner at (x, y).
void drawImgPart(const TImg& img, float x, float y, float sx, float sy, float sw, float sh) {
  // A picture either owns its image or is a region (img.x, img.y) of an atlas held weakly. For the
  // atlas, the source rectangle is shifted by the region's corner, and nothing is drawn once the
  // atlas is gone.
  if (img.image) gfx::drawImageRect(*img.image, x, y, sx, sy, sw, sh);
  else if (const auto atlas = img.tex.lock(); atlas && atlas->img)
    gfx::drawImageRect(*atlas->img, x, y, static_cast<float>(img.x) + sx, static_cast<float>(img.y) + sy, sw, sh);
}

}  // namespace

void THint::loadMeUp() {
  // From an empty charge, four calls reach 1.0 exactly, since 0.25 steps add without rounding.
  // dMyLoad is not reset here, and myLoad keeps catching up in over().
  dMyLoad += 0.25f;
  if (dMyLoad >= 1.0f) t = 0;
}

void THint::use(const TLevel& level) {
  // a = 1 starts the flash that over() fades out. Both charges restart at zero, so the refill is
  // drawn growing from the bottom.
  a = 1;
  t = 1;
  myLoad = dMyLoad = 0;
  // A Fill hint takes effect only when the player places it.
  if (level.tryb != 0 && level.events) level.events->hintReleased();
}

void THint::Reuse() {
  // Clears the flash and makes the slot available again; the charge values are left as they were.
  a = 0;
  t = 0;
}

bool THint::over() {
  // Per call, the shown charge rises by 0.01 × delta and never passes the reached one, so going
  // from 0 to 0.25 takes 25 units of delta. The flash loses 0.02 × delta per call, so a full flash
  // is gone after 50 units.
  if (myLoad < dMyLoad) myLoad = std::min(myLoad + 0.01f * delta, dMyLoad);
  a = std::max(a - 0.02f * delta, 0.0f);
  if (!images[0]) return false;
  // The hit box is the icon's size centred on (x, y). Halving the integer width rounds down, so an
  // odd width of 41 starts the box 20 pixels left of centre.
  const int w = static_cast<int>(imgWidth(*images[0])), h = static_cast<int>(imgHeight(*images[0]));
  return mouse.inRect(x - static_cast<float>(w / 2), y - static_cast<float>(h / 2), static_cast<float>(w),
                      static_cast<float>(h)) != 0;
}

void THint::Draw(bool hovered) {
  // t picks the used or available picture for the slot itself. The charge slice and the flash
  // always use the available one.
  const TImgPtr& own = images[t == 0 ? 0 : 1];
  const TImgPtr& full = images[0];
  if (!own || !full) return;
  const float screenAlpha = gfx::getAlpha();
  drawImg(*own, x, y);
  // The glow draws the same picture again with light blending at 30 % of the caller's alpha, then
  // restores the alpha and normal blending.
  if (hovered && t == 0) {
    gfx::setAlpha(0.3f * screenAlpha);
    gfx::setBlend(gfx::BLEND_LIGHT);
    drawImg(*own, x, y);
    gfx::setAlpha(screenAlpha);
    gfx::setBlend(gfx::BLEND_ALPHA);
  }
  if (a != 0) {
    gfx::setAlpha(a * screenAlpha);
    drawImg(*full, x, y);
    gfx::setAlpha(screenAlpha);
  }
  // The charge is the bottom myLoad share of the available picture, anchored at the icon's bottom
  // edge. With h = 40 and myLoad 0.25, the slice is the lowest 10 rows: source y 30, drawn from y
  // + 10. The rectangle is kept in the underscore fields.
  if (myLoad != 0 && t == 1) {
    const float w = imgWidth(*full), h = imgHeight(*full);
    _w = _sw = w;
    _h = _sh = myLoad * h;
    _x = x - w / 2;
    _y = y + (1 - myLoad) * h - h / 2;
    _sx = 0;
    _sy = (1 - myLoad) * h;
    drawImgPart(*full, _x, _y, _sx, _sy, _sw, _sh);
  }
}

void THint::Fly(TLevel& level) {
  for (int i = 0; i < 2; ++i) {
    // Each hint's corner differs from the one before it, including the last hint of an earlier
    // call, so the two hints of a pair never share a corner.
    int k = sys::rnd(0, 3);
    while (k == lastCorner) k = sys::rnd(0, 3);
    lastCorner = k;
    CreateFlyingHint(level, k);
  }
}

void THint::CreateFlyingHint(TLevel& level, int corner) {
  // On a large grid the tiles in view come first, so the player sees what a hint resolves.
  std::vector<std::shared_ptr<TATile>> shown, hidden;
  for (const auto& row : level.atiles)
    for (const auto& tile : row)
      if (!tile->odkryte && !flyingHintTargets(*tile)) (levelview::parked(*tile) ? hidden : shown).push_back(tile);
  // Tiles outside the view are used only when no unresolved, untargeted tile is in view.
  const auto& candidates = shown.empty() ? hidden : shown;
  if (candidates.empty()) return;
  auto hint = std::make_shared<TFlyingHint>();
  // The hint starts at the slot (x1, y1), heads for the chosen tile's position (x2, y2), and
  // carries a screen corner in mx, my.
  hint->docelowyTile = candidates[static_cast<std::size_t>(sys::rnd(0, static_cast<int>(candidates.size()) - 1))];
  hint->x1 = hint->x = x;
  hint->y1 = hint->y = y;
  hint->x2 = static_cast<float>(hint->docelowyTile->x);
  hint->y2 = static_cast<float>(hint->docelowyTile->y);
  // Corners of a 1024 x 768 screen in the order top-left, bottom-left, top-right, bottom-right.
  // corner is clamped, so an out-of-range value takes the nearest end.
  static const float cornerPoint[4][2] = {{0, 0}, {0, 768}, {1024, 0}, {1024, 768}};
  const int k = std::clamp(corner, 0, 3);
  hint->mx = cornerPoint[k][0];
  hint->my = cornerPoint[k][1];
  flyingHints.add(hint);
}
