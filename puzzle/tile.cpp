// The Fill tile's paint and cross rules, the hint's reveal and the tile's frame.
#include "puzzle/tile.h"

#include "core/ekran.h"
#include "core/globals.h"
#include "platform/system.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_profile.h"
#include "puzzle/play_events.h"
#include "puzzle/tile_data.h"
#include "resources/mouse.h"

#include <algorithm>

// Shared by every TTile; both start at 1.
float TTile::baseAlpha = 1;
float TTile::dBaseAlpha = 1;

namespace {

// Null without a main game screen, and then toggleCross gets null and does nothing.
std::shared_ptr<TColor> handLastColor() { return mainGame ? mainGame->lastColor : nullptr; }

// The paint rules act only when the play profile's game type is exactly "NORMAL".
bool normalGameType() { return playProfile().gameType == "NORMAL"; }

}  // namespace

TPlayEvents* TTile::events() const { return _level ? _level->events : nullptr; }

void TTile::recount() {
  if (_level) _level->COUNT_UserPutColorNumber();
}

// Matches by pointer identity, not by colour value.
bool TTile::crossedOut(const TColor* colour) const {
  return std::any_of(xList.begin(), xList.end(), [colour](const auto& x) { return x.get() == colour; });
}

// Removes only the first entry that is this colour.
void TTile::removeCross(const TColor* colour) {
  const auto at = std::find_if(xList.begin(), xList.end(), [colour](const auto& x) { return x.get() == colour; });
  if (at != xList.end()) xList.erase(at);
}

void TTile::toggleCross(const std::shared_ptr<TColor>& colour) {
  if (!colour) return;
  if (crossedOut(colour.get())) removeCross(colour.get());
  else xList.push_back(colour);
}

void TTile::putColorByUser(const std::shared_ptr<TColor>& colour) {
  if (!holded && normalGameType()) putColorByUser_NORMAL(colour);
}

void TTile::putColorByUser2(const std::shared_ptr<TColor>& colour, int action) {
  if (!holded && normalGameType()) putColorByUser_NORMAL2(colour, action);
}

// A single click. With the cross tool, the paint is cleared and the last colour's cross is
// toggled. Otherwise the same colour again clears the paint and another colour replaces it.
// Painting an empty tile first removes that colour's cross.
void TTile::putColorByUser_NORMAL(const std::shared_ptr<TColor>& colour) {
  if (!colour) return;
  if (_level) _level->history.touch(*this);
  if (colour->isCross()) {
    putColor.reset();
    toggleCross(handLastColor());
    return;
  }
  if (putColor) {
    if (putColor == colour) putColor.reset();
    else putColor = colour;
  } else {
    removeCross(colour.get());
    putColor = colour;
  }
  recount();
}

// Drag strokes, where action 1 paints and 0 erases. A tile painted in another colour is left
// untouched, so a stroke never repaints it.
void TTile::putColorByUser_NORMAL2(const std::shared_ptr<TColor>& colour, int action) {
  if (TPlayEvents* told = events()) told->fillStroke(*this);
  if (!colour) return;
  if (_level) _level->history.touch(*this);
  // With the cross tool, paint of the last colour is cleared first; action 0 then removes that
  // cross, and 1 adds it unless it is already there.
  if (colour->isCross()) {
    const auto last = handLastColor();
    if (putColor && putColor == last) putColor.reset();
    if (action == 0) removeCross(last.get());
    else if (last && !crossedOut(last.get())) xList.push_back(last);
    return;
  }
  if (putColor) {
    if (putColor != colour) return;
    // With the same colour, action 0 clears the paint and action 1 changes nothing but still
    // recounts.
    if (action == 0) putColor.reset();
    recount();
    return;
  }
  if (action == 1) {
    removeCross(colour.get());
    putColor = colour;
  }
  recount();
}

// Right-button drags. action is ignored: each call clears paint of the last colour and toggles
// that colour's cross. Unlike the other rules, it does not check the game type.
void TTile::putXByUser_RIGHTHOLDED(int /*action*/) {
  if (holded) return;
  if (TPlayEvents* told = events()) told->fillStroke(*this);
  if (_level) _level->history.touch(*this);
  const auto last = handLastColor();
  if (putColor && putColor == last) putColor.reset();
  toggleCross(last);
}

// Reveals the solution. An empty tile loses its paint and gets a cross for every available colour
// with id above 1. A tile whose colour id is 0 or 1 is left unchanged.
void TTile::Resolve() {
  if (_level) _level->history.keepAsHinted(*this);
  if (!color) {
    if (_level)
      for (const auto& colour : _level->availableColors)
        if (colour->id > 1) xList.push_back(colour);
    putColor.reset();
    return;
  }
  if (color->id <= 1) return;
  putColor = color;
  recount();
  if (TPlayEvents* told = events()) told->fillTileRevealed(*this);
}

// True unless the tile's number is the working colour, which is lastColor while the cross tool is
// picked; with no game screen it is always true.
bool TTile::specXDraw() const {
  if (!mainGame) return true;
  const auto& picked = mainGame->pickedColor;
  const TColor* working = picked && picked->isCross() ? mainGame->lastColor.get() : picked.get();
  return number.get() != working;
}

int TTile::GetMySizeWH() const { return static_cast<int>(fillBaseWidth(size)); }

// Moves alpha toward dAlpha by 0.05 per unit of delta.
void TTile::_updateAlpha() { alpha = stepToward(alpha, dAlpha, 0.05f * delta); }

void TTile::_updateShowMeAlpha() {
  // A target of exactly 1 becomes 1.5. showMeAlpha rises to 1.5, the target then resets to 0, and
  // it falls back to 0 at the same 0.01 per delta.
  if (dShowMeAlpha == 1) dShowMeAlpha = 1.5f;
  if (showMeAlpha < dShowMeAlpha) {
    showMeAlpha += 0.01f * delta;
    if (showMeAlpha >= dShowMeAlpha) {
      showMeAlpha = dShowMeAlpha;
      dShowMeAlpha = 0;
    }
  } else if (showMeAlpha > dShowMeAlpha) {
    showMeAlpha = std::max(showMeAlpha - 0.01f * delta, dShowMeAlpha);
  }
}

void TTile::_updateHintParticles() {
  const int now = sys::millisecs();
  // At most one sparkle every 50 ms, at a random point within the tile's base image around its
  // centre.
  if (now <= hinttime) return;
  hinttime = now + 50;
  const float w = fillBaseWidth(size), h = fillBaseHeight(size);
  if (TPlayEvents* told = events())
    told->aimSparkle(x - w / 2 + static_cast<float>(sys::rnd(0, static_cast<int>(w))),
                     y - h / 2 + static_cast<float>(sys::rnd(0, static_cast<int>(h))));
}

bool TTile::update() {
  _updateShowMeAlpha();
  // The show highlight still runs for zero tiles, but they never report the mouse. The hit box is
  // the base image scaled by the level's scale and centred on x, y.
  if (isZero) return false;
  const float s = _level ? _level->scale : 1.0f;
  const float w = fillBaseWidth(size) * s, h = fillBaseHeight(size) * s;
  return mouse.inRect(x - w / 2, y - h / 2, w, h) != 0;
}
