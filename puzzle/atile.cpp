/*
 * Drives one tile's life over frames. ShowMe and BrakeMe queue an uncover or break with a delay,
 * and update() carries it out when the time comes. After that the tile is resolved for good, and
 * it scores or reports a mistake through the level's event listener. update() also eases the
 * tile's alpha, its pop-in scale and its tutorial highlight, then reports whether the mouse is
 * over the tile's cross box. The static pulse is shared by every tile and is advanced by
 * updateTileAnim, never by update().
 */
#include "puzzle/atile.h"

#include "core/ekran.h"
#include "core/globals.h"
#include "platform/system.h"
#include "puzzle/level.h"
#include "puzzle/play_events.h"
#include "puzzle/tile_data.h"
#include "resources/mouse.h"

#include <numbers>
#include <cmath>

// Shared by every tile; _drawLightUp reads it to throb the tutorial highlight.
float TATile::pulse = 0;
float TATile::pulseTarget = 0;

namespace {

// Per-frame step for every eased value here, scaled by delta; at delta 1 a value crosses from 0 to
// 1 in 20 frames.
constexpr float kStep = 0.05f;

}  // namespace

void TATile::updateTileAnim() {
  pulse = stepToward(pulse, pulseTarget, kStep * delta);
  // When the pulse lands exactly on its target, the target flips between 0 and 1, so the pulse
  // swings back and forth.
  if (pulse == pulseTarget) pulseTarget = pulseTarget == 0 ? 1.0f : 0.0f;
}

bool TATile::refuses(const char* contradictingTask) const {
  // A request is refused when the tile is already resolved, already has one pending, or is turned
  // off. It is also refused when the tutorial's current task asks for the opposite action: ShowMe
  // is refused while the task is BROKE.
  return odkryte != 0 || state != STATE_NONE || zadanie == contradictingTask || turnOff != 0;
}

void TATile::ShowMe(int delayMs) {
  if (refuses("BROKE")) return;
  state = STATE_SHOW;
  // _updateState carries the action out once millisecs reaches this time, so a delay of 0 fires on
  // the next update.
  time = sys::millisecs() + delayMs;
}

void TATile::BrakeMe(int delayMs) {
  if (refuses("UNCOVER")) return;
  state = STATE_BRAKE;
  time = sys::millisecs() + delayMs;
}

void TATile::ShowMeNow() {
  // Resolution is final: odkryte marks the tile done, and per at 0 restarts the pop-in animation
  // in _updatePer.
  odkryte = 1;
  per = 0;
  // Uncovering a tile with picture data is correct and scores 10. Uncovering an empty one is a
  // mistake recorded in zepsute, and that tile stays uncovered anyway.
  if (td) {
    if (_level) _level->AddScore(10);
    if (TPlayEvents* told = events()) told->tileUncovered(*this, !_dontGiveAddHint);
  } else {
    zepsute = 1;
    if (TPlayEvents* told = events()) told->mistakeMade(*this);
  }
}

void TATile::BrakeMeNow() {
  odkryte = 1;
  per = 0;
  // Mirror of ShowMeNow: breaking an empty tile is correct, and breaking a picture tile is the
  // mistake.
  if (!td) {
    if (_level) _level->AddScore(10);
    if (TPlayEvents* told = events()) told->emptyTileBroken(*this);
  } else {
    zepsute = 1;
    if (TPlayEvents* told = events()) told->mistakeMade(*this);
  }
}

void TATile::Resolve() {
  if (td) ShowMe(0);
  else BrakeMe(0);
  // The flag is set after queueing but before the action fires on a later update, so a tile
  // settled this way reports its uncovering with false.
  _dontGiveAddHint = 1;
}

void TATile::setZadanie(const std::string& task, const std::string& after) {
  // Stored upper-cased so that comparisons against "UNCOVER", "BROKE" and "LIGHT-DOWN" ignore the
  // case of the given text.
  zadanie = sys::utf8Upper(task);
  poZadaniu = sys::utf8Upper(after);
}

void TATile::tutorialEndZadanie() {
  // A follow-up of LIGHT-DOWN fades the highlight out. Clearing the task lifts the refusal it
  // placed on the contrary action.
  if (poZadaniu == "LIGHT-DOWN") dLightUpA = 0;
  zadanie.clear();
}

void TATile::CountPomDims() {
  // Worked example: an empty image 40 by 40 at (100, 60) gives pomX1..pomX2 of 80..100 and
  // pomY1..pomY2 of 40..60.
  const int halfW = static_cast<int>(emptyWidth(size) / 2), halfH = static_cast<int>(emptyHeight(size) / 2);
  pomX1 = static_cast<float>(x - halfW);
  pomY1 = static_cast<float>(y - halfH);
  pomX2 = pomX1 + halfW;
  pomY2 = pomY1 + halfH;
}

void TATile::_updateHintParticles() {
  const int now = sys::millisecs();
  // Throttled to at most one sparkle every 50 ms, placed at a random point within the cross box's
  // size around the tile's centre.
  if (now <= hinttime) return;
  hinttime = now + 50;
  const int w = static_cast<int>(crossWidth(size)), h = static_cast<int>(crossHeight(size));
  const float px = static_cast<float>(x + sys::rnd(0, w) - w / 2.0f);
  const float py = static_cast<float>(y + sys::rnd(0, h) - h / 2.0f);
  if (TPlayEvents* told = events()) told->aimSparkle(px, py);
}

// Without a level there is no listener, and every report is skipped.
TPlayEvents* TATile::events() const { return _level ? _level->events : nullptr; }

std::string TATile::getMyString() const {
  // Serialises as id|uncovered|broken, for example "7|1|0". A tile without picture data writes id
  // 0.
  return std::to_string(td ? td->id : 0) + (odkryte ? "|1" : "|0") + (zepsute ? "|1" : "|0");
}

void TATile::_updateAlpha() { drawAlpha = stepToward(drawAlpha, dDrawAlpha, kStep * delta); }

void TATile::_updateState() {
  // Does nothing until the queued time. Then it performs the queued action once and clears the
  // request.
  if (state == STATE_NONE || sys::millisecs() < time) return;
  const int firing = state;
  if (firing == STATE_SHOW) ShowMeNow();
  else BrakeMeNow();
  state = STATE_NONE;
}

void TATile::_updatePer() {
  // per runs from 0 to 1 after a resolution. The scale swells to 1.3 at per 0.5 and returns to 1,
  // while alpha rises along a quarter sine from 0 to 1. This runs after _updateAlpha, so its alpha
  // wins while per is below 1.
  if (per == 1) return;
  per = std::min(per + kStep * delta, 1.0f);
  drawScale = 1 + 0.3f * std::sin(std::numbers::pi_v<float> * per);
  drawAlpha = std::sin(std::numbers::pi_v<float> / 2 * per);
}

void TATile::updateTutorial() {
  lightUPa = stepToward(lightUPa, dLightUpA, kStep * delta);
  // A task ends once it is done: UNCOVER when the tile is uncovered, BROKE when it is uncovered or
  // marked as a mistake.
  if ((zadanie == "UNCOVER" && odkryte) || (zadanie == "BROKE" && (odkryte || zepsute))) tutorialEndZadanie();
}

bool TATile::_updateOver() const {
  const int w = static_cast<int>(crossWidth(size)), h = static_cast<int>(crossHeight(size));
  // The hover box is the cross image's rectangle centred on the tile, the same one fillCrossBox
  // draws.
  return mouse.inRect(static_cast<float>(x - w / 2), static_cast<float>(y - h / 2), static_cast<float>(w),
                      static_cast<float>(h)) != 0;
}

bool TATile::update() {
  // A tile handed to a flying copy is frozen and never reports hover.
  if (_flyingTile) return false;
  _updateAlpha();
  _updateState();
  _updatePer();
  updateTutorial();
  return _updateOver();
}
