/*
 * Draws a tile in its several roles: on the board, as the hover or drag highlight, as a flying
 * copy, and as a sample in a row display. draw() recomputes the pom box, then lays down the
 * picture or the cover. On top of that come the tutorial highlight and the red mistake cross, plus
 * the solution image while the cheat view is held. Each helper sets the scale, colour, alpha,
 * blend and rotation it needs on the shared gfx state. Several of them put colour and alpha back
 * to white and drawAlpha afterwards for the next drawer.
 */
#include "puzzle/atile.h"

#include "platform/gfx.h"
#include "puzzle/cheat_view.h"
#include "puzzle/flying_tile.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"

#include <cmath>
#include <string>

// Empty until filled from outside this file. drawOverNumber keeps whatever font is current for a
// size whose slot is empty.
std::array<gfx::FontPtr, 5> TATile::dragFonts;

namespace {

// Guards every per-size image table lookup. A size index outside 0..kTileSizes-1 draws nothing
// rather than indexing past the table.
bool validSize(int size) { return size >= 0 && size < kTileSizes; }

// The rectangle of the cross image centred on the tile: the hit and highlight box.
void fillCrossBox(int x, int y, int size) {
  const int w = static_cast<int>(crossWidth(size)), h = static_cast<int>(crossHeight(size));
  // Integer halves: a width of 41 at x 100 starts at 80 and spans 41 pixels.
  gfx::drawRect(static_cast<float>(x - w / 2), static_cast<float>(y - h / 2), static_cast<float>(w),
                static_cast<float>(h));
}

}  // namespace

void TATile::_drawTD_Odkryte() {
  const float levelScale = _level ? _level->scale : 1.0f;
  // The level's scale times the pop-in scale. At exactly 1, or without an image, no rounding is
  // needed.
  const float scale = drawScale * levelScale;
  if (scale == 1 || !validSize(size) || !td->img[size]) {
    gfx::setScale(scale, scale);
  } else {
    // Tiles stand on whole pixels, so at a fractional scale some neighbours are a fraction
    // of a pixel further apart than a tile is wide: the picture is drawn up to the next whole
    // pixel, or the won picture would show a seam between those tiles.
    const float w = static_cast<float>(td->img[size]->width()), h = static_cast<float>(td->img[size]->height());
    // Worked example: a 40-pixel image at scale 0.93 would be 37.2 wide, so it is drawn 38 wide at
    // scale 0.95. At scale 0.9 it is exactly 36, and nothing changes.
    gfx::setScale(std::ceil(w * scale) / w, std::ceil(h * scale) / h);
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(drawAlpha);
  gfx::setRotation(0);
  if (validSize(size) && td->img[size]) gfx::drawImage(*td->img[size], static_cast<float>(x), static_cast<float>(y));
}

// The cover of an unresolved tile, or the opaque slot of a broken one; both fade when the
// level ends, leaving the picture.
void TATile::_drawHide() {
  const float levelScale = _level ? _level->scale : 1.0f;
  gfx::setScale(drawScale * levelScale, drawScale * levelScale);
  gfx::setColor(255, 255, 255);
  // Covers fade with the level's emptyA times the tile's own alpha.
  gfx::setAlpha(drawAlpha * (_level ? _level->emptyA : 1.0f));
  gfx::setRotation(0);
  // Uncovered picture tiles never reach here, so an uncovered tile drawn here is an empty one
  // showing the broken slot.
  const auto& look = odkryte ? tileImages.broken : tileImages.empty;
  if (validSize(size) && look[size]) gfx::drawImage(*look[size], static_cast<float>(x), static_cast<float>(y));
}

void TATile::_drawLightUp() {
  // The highlight strength is at most 0.4, scaled by the tutorial fade and the tile's alpha; at
  // zero nothing is drawn.
  const float q = drawAlpha * lightUPa * 0.4f;
  if (q == 0) return;
  const int w = static_cast<int>(emptyWidth(size)), h = static_cast<int>(emptyHeight(size));
  const float left = static_cast<float>(x) - w / 2.0f, top = static_cast<float>(y) - h / 2.0f;
  gfx::setBlend(gfx::BLEND_ALPHA);
  // pulse swings the strength between half and full.
  gfx::setAlpha(q * (0.5f + 0.5f * pulse));
  gfx::setColor(0, 160, 160);
  // The same teal rectangle is drawn twice at the same alpha, once alpha-blended and once with
  // light blending.
  gfx::drawRect(left, top, static_cast<float>(w), static_cast<float>(h));
  gfx::setBlend(gfx::BLEND_LIGHT);
  gfx::drawRect(left, top, static_cast<float>(w), static_cast<float>(h));
  // Restores white, the tile's alpha and alpha blending for whatever draws next.
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(drawAlpha);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

// A tile resolved by a mistake shows its truth like any other; a red cross over it keeps the
// error in sight. It fades with the covers when the level ends.
void TATile::_drawMistakeMark() {
  const float q = drawAlpha * (_level ? _level->emptyA : 1.0f);
  if (!zepsute || q == 0) return;
  // Half the cross's extent is 0.3 of the empty tile's width, so the arms span 60% of it and grow
  // with the pop-in and level scale.
  const float half = emptyWidth(size) * drawScale * (_level ? _level->scale : 1.0f) * 0.3f;
  const float cx = static_cast<float>(x), cy = static_cast<float>(y);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setColor(230, 30, 30);
  gfx::setAlpha(0.9f * q);
  // Three passes offset by -1, 0 and +1 pixel make each arm three pixels wide.
  for (float k = -1; k <= 1; ++k) {
    gfx::drawLine(cx - half + k, cy - half, cx + half + k, cy + half);
    gfx::drawLine(cx - half + k, cy + half, cx + half + k, cy - half);
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(drawAlpha);
}

void TATile::draw() {
  // Recomputed on every draw so the pom box follows the tile's current position.
  CountPomDims();
  if (_flyingTile && _flyingTile->started) return;  // its flying copy is drawn instead
  // Picture tiles show their image once uncovered. Covered tiles and every empty tile draw the
  // cover or the broken slot.
  if (td) {
    if (odkryte) _drawTD_Odkryte();
    else _drawHide();
  } else {
    _drawHide();
  }
  _drawLightUp();
  _drawMistakeMark();
  // While the cheat view is held, the solution image is drawn on top whether the tile is covered
  // or not.
  if (td && cheatViewHeld()) {
    gfx::setColor(255, 255, 255);
    if (validSize(size) && td->img[size]) gfx::drawImage(*td->img[size], static_cast<float>(x), static_cast<float>(y));
  }
}

void TATile::drawAsOver(int n, bool uncover) {
  drawOverBox(uncover);
  drawOverNumber(n, uncover);
}

void TATile::drawOverBox(bool uncover) {
  gfx::setScale(1, 1);
  // Resolved tiles get no box.
  if (!odkryte) {
    // Uncover drags lighten the box with white light blending, and break drags darken it with
    // black, both at 30%.
    if (uncover) {
      gfx::setBlend(gfx::BLEND_LIGHT);
      gfx::setColor(255, 255, 255);
    } else {
      gfx::setBlend(gfx::BLEND_ALPHA);
      gfx::setColor(0, 0, 0);
    }
    gfx::setAlpha(0.3f);
    fillCrossBox(x, y, size);
    gfx::setBlend(gfx::BLEND_ALPHA);
    gfx::setAlpha(1);
  }
}

void TATile::drawOverNumber(int n, bool uncover) {
  if (n == 0) return;
  gfx::setScale(1, 1);
  if (validSize(size) && dragFonts[size]) gfx::setFont(dragFonts[size]);
  const std::string text = std::to_string(n);
  // Centred on the tile by halving the text's measured width and height.
  const int halfW = static_cast<int>(gfx::textWidth(text) / 2), halfH = static_cast<int>(gfx::textHeight() / 2);
  const float tx = static_cast<float>(x - halfW), ty = static_cast<float>(y - halfH);
  gfx::setColor(0, 0, 0);
  gfx::setAlpha(0.5f);
  // A half-transparent black copy one pixel down and right acts as a drop shadow.
  gfx::drawText(text, tx + 1, ty + 1);
  gfx::setAlpha(1);
  // Cyan for uncovering, red for breaking.
  if (uncover) gfx::setColor(0, 255, 255);
  else gfx::setColor(255, 0, 0);
  gfx::drawText(text, tx, ty);
}

void TATile::drawCross(float alpha) {
  gfx::setBlend(gfx::BLEND_LIGHT);
  // A faint white light box at a tenth of the given alpha.
  gfx::setAlpha(0.1f * alpha);
  gfx::setColor(255, 255, 255);
  gfx::setScale(1, 1);
  fillCrossBox(x, y, size);
}

void TATile::drawAsFlying(float atX, float atY) {
  if (!validSize(size)) return;
  // A flying tile shows what it now is: the picture once uncovered, otherwise the plain cover. An
  // uncovered tile without picture data draws nothing.
  if (odkryte) {
    if (td && td->img[size]) gfx::drawImage(*td->img[size], atX, atY);
  } else if (tileImages.empty[size]) {
    gfx::drawImage(*tileImages.empty[size], atX, atY);
  }
}

void TATile::drawPosibility(const TTileData* look) {
  const float scale = drawScale * (_level ? _level->scale : 1.0f);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(drawAlpha);
  gfx::setRotation(0);
  gfx::setColor(255, 255, 255);
  // Without a picture, a plain white rectangle the size of the scaled empty tile stands for the
  // uncovered tile. It is drawn at scale 1 because its size is already scaled.
  if (look && validSize(size) && look->img[size]) {
    gfx::setScale(scale, scale);
    gfx::drawImage(*look->img[size], static_cast<float>(x), static_cast<float>(y));
  } else {
    gfx::setScale(1, 1);
    const float w = emptyWidth(size) * scale, h = emptyHeight(size) * scale;
    gfx::drawRect(static_cast<float>(x) - w / 2, static_cast<float>(y) - h / 2, w, h);
  }
  // Leaves the scale at 1 for the next drawer.
  gfx::setScale(1, 1);
}

void TATile::drawPosibilityGap() {
  // Smaller than the mistake cross: 0.2 of the width, so the arms span 40%.
  const float half = emptyWidth(size) * drawScale * (_level ? _level->scale : 1.0f) * 0.2f;
  const float cx = static_cast<float>(x), cy = static_cast<float>(y);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setColor(90, 80, 70);
  gfx::setAlpha(0.8f * drawAlpha);
  // Passes at -0.5 and +0.5 give a two-pixel-wide stroke.
  for (float k = -0.5f; k <= 0.5f; ++k) {
    gfx::drawLine(cx - half + k, cy - half, cx + half + k, cy + half);
    gfx::drawLine(cx - half + k, cy + half, cx + half + k, cy - half);
  }
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(drawAlpha);
}
