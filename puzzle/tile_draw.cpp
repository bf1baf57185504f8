// How a Fill tile draws itself: base, paint, cross, number, the "show" highlight, the
// pulse of a wrongly painted tile, and its flying copy.
#include "core/globals.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "puzzle/cheat_view.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_events.h"
#include "puzzle/tile.h"
#include "puzzle/tile_data.h"
#include "resources/img.h"

#include <numbers>
#include <cmath>

namespace {


int Int(float v) { return static_cast<int>(v); }

// Draw, drawLightUp and drawAsFlying all return early when this fails, so the five-entry image
// tables are only indexed with 0 to 4.
bool validSize(int size) { return size >= 0 && size < kTileSizes; }

void drawImgAt(const std::shared_ptr<TImg>& img, float x, float y) {
  if (img) drawImg(*img, x, y);
}

const TColor* inHand() { return mainGame ? mainGame->pickedColor.get() : nullptr; }
const TColor* crossTarget() { return mainGame ? mainGame->lastColor.get() : nullptr; }
// With no main game this counts as play, so paint is dimmed; only the BEGIN and NORMAL states
// count as play otherwise.
bool playing() { return !mainGame || mainGame->state == TMainGame::BEGIN || mainGame->state == TMainGame::NORMAL; }

// A painted colour that is not the one being worked with is shown dimmed during play.
bool dimmedPaint(const TColor* paint) {
  const TColor* hand = inHand();
  // Paint of the colour in hand is never dimmed, and while a cross is in hand neither is the last
  // colour it crosses; any other paint is dimmed only during play.
  if (paint == hand) return false;
  if (hand && hand->isCross() && paint == crossTarget()) return false;
  return playing();
}

}  // namespace

void TTile::drawMyNumber(const TColor* current, float numberAlpha) {
  number->drawNumber(x, y, count, size, this, current, numberAlpha);
}

void TTile::Draw(const TColor* current) {
  // A tile in flight is drawn at its flight position by drawAsFlying instead, so it is skipped
  // here.
  if (_flyingTile || !validSize(size)) return;
  const float levelScale = _level ? _level->scale : 1.0f;
  // Images go at the position truncated toward zero, while paint and numbers use the exact x and
  // y.
  const float ix = static_cast<float>(Int(x)), iy = static_cast<float>(Int(y));
  gfx::setColor(255, 255, 255);
  gfx::setScale(levelScale, levelScale);
  gfx::setAlpha(baseAlpha);
  drawImgAt(tileImages.fillBase[size], ix, iy);

  gfx::setAlpha(1);
  // While the cheat view is held, the tile's true colour is drawn first, under the paint.
  if (color && cheatViewHeld()) color->draw(x, y, size, 0);

  gfx::setAlpha(color && color->isCross() ? alpha : 1.0f);
  // A zero tile shows the cross image at the tile's alpha in place of any paint.
  if (isZero) {
    gfx::setAlpha(alpha);
    drawImgAt(colorImages.cross[size], ix, iy);
  } else if (putColor) {
    if (dimmedPaint(putColor.get())) gfx::setAlpha(alpha * 0.5f);
    putColor->draw(x, y, size, pickedColorType);
    const TColor* hand = inHand();
    // After paint that is not in hand, while a non-cross colour is in hand, baseAlpha stays as the
    // current alpha for the steps below.
    if (putColor.get() != hand && hand && !hand->isCross()) gfx::setAlpha(baseAlpha);
  }
  // The player's cross goes under the number: a number is never hidden behind one.
  if (current && crossedOut(current)) {
    gfx::setAlpha(baseAlpha);
    drawImgAt(colorImages.cross[size], ix, iy);
  }

  if (showCount && number) {
    drawMyNumber(current, alpha);
    DrawShow(current);
    if (specXDraw()) gfx::setAlpha(baseAlpha);
  }
}

void TTile::DrawShow(const TColor* current) {
  if (showMeAlpha == 0 || !number) return;
  gfx::setBlend(gfx::BLEND_LIGHT);
  gfx::setAlpha(alpha * showMeAlpha);
  // Under light blending the number's alpha is |sin(showMeAlpha·2π)|: 0 at showMeAlpha 0, 0.5 and
  // 1 and full at 0.25 and 0.75, so it pulses twice as showMeAlpha runs from 0 to 1.
  drawMyNumber(current, alpha * std::fabs(std::sin(showMeAlpha * 2 * std::numbers::pi_v<float>)));
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setAlpha(alpha);

  // Degrees of the sparkle's angle, truncated each call: delta 1 adds 5, while a delta under 0.2
  // adds nothing.
  timePartRot += Int(5 * delta);
  const int now = sys::millisecs();
  // At most one sparkle every 50 ms.
  if (now <= showTimePart) return;
  showTimePart = now + 50;
  TPlayEvents* const told = _level ? _level->events : nullptr;
  if (!told) return;
  const float w = fillBaseWidth(size), angle = static_cast<float>(timePartRot) * std::numbers::pi_v<float> / 180.0f;
  const float dx = std::cos(angle) * w, dy = std::sin(angle) * w;
  const int v = sys::rnd(200, 255);
  // When rnd(1, 6) gives 1 the sparkle is white; otherwise red is 0 and green and blue share one
  // value v.
  const bool white = sys::rnd(1, 6) == 1;
  // The sparkle runs from 0.7 to 1.3 tile widths out from the centre along the current angle.
  told->showSparkle(x + 0.7f * dx, y + 0.7f * dy, x + 1.3f * dx, y + 1.3f * dy, white ? 255 : 0, white ? 255 : v,
                    white ? 255 : v);
}

void TTile::drawLightUp(float strength) {
  if (!putColor || !validSize(size)) return;
  gfx::setAlpha(0.5f * strength);
  // A colour with id 6 gets a dark box blended normally; any other gets an additive white one.
  if (putColor->id == 6) {
    gfx::setColor(0, 0, 0);
    gfx::setBlend(gfx::BLEND_ALPHA);
  } else {
    gfx::setColor(255, 255, 255);
    gfx::setBlend(gfx::BLEND_LIGHT);
  }
  const float w = fillBaseWidth(size), h = fillBaseHeight(size);
  // The box is centred on x, y because the tile images are mid-handled.
  gfx::drawRect(x - w / 2, y - h / 2, w, h);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

void TTile::drawAsFlying(float atX, float atY) {
  if (!validSize(size)) return;
  // The caller's alpha is the flight's fade; dimmed paint is scaled by it, and it is set back
  // after the paint.
  const float flightAlpha = gfx::getAlpha();
  drawImgAt(tileImages.fillBase[size], atX, atY);
  if (isZero) {
    drawImgAt(colorImages.cross[size], atX, atY);
  } else if (putColor) {
    if (dimmedPaint(putColor.get())) gfx::setAlpha(flightAlpha * alpha * 0.5f);
    putColor->draw(atX, atY, size, pickedColorType);
    gfx::setAlpha(flightAlpha);
  }
  // The tile's own number is passed as the current colour.
  if (showCount && number)
    number->drawNumber(atX, atY, count, size, this, number.get(), flightAlpha * alpha);
}
