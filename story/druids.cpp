/*
 * Animates the intro's druids. lineUp fills the list, ResetDruids then stamps each druid already
 * in it with a departure time, and update fades the others out as their times pass while the last
 * one walks. Both update loops may remove druids, so they run over a copy of the list; a druid is
 * removed once its alpha is exactly 0.
 */
#include "story/druids.h"

#include <algorithm>
#include <cmath>

namespace {
struct Place {
  int x, y;
};
// Where the druids stand, front to back in pairs of one mirrored and one as painted.
constexpr Place kPlaces[2 * DRUID_PAIRS] = {{388, 645}, {256, 654}, {759, 672}, {88, 680},  {904, 708},
                                           {529, 718}, {817, 735}, {630, 737}, {351, 739}, {149, 720}};
constexpr float PI = 3.14159265358979f;
constexpr int LEAVE_INTERVAL = 1700;
constexpr int WALKER_HEAD_START = 2000;
}  // namespace

bool TDruid::moveMe(float frameFactor) {
  // x eases out along sin(π/2·p): with odlX 380, p 0.5 puts x about 268 past startX.
  x = static_cast<int>(std::sin(PI / 2 * p) * odlX + static_cast<float>(startX));
  p += 0.005f * frameFactor;
  if (p <= 1) return false;
  p = 1;
  return true;
}

void TDruid::draw(float sceneAlpha, int shiftUp) const {
  if (!image) return;
  gfx::setScale(sc * static_cast<float>(dir), sc);
  gfx::setAlpha(a * sceneAlpha);
  gfx::drawImage(*image, static_cast<float>(x), static_cast<float>(y - shiftUp));
}

void TDruidGathering::lineUp(const std::array<gfx::ImagePtr, DRUID_PICTURES>& pictures) {
  listaDruidow.clear();
  float v = 0.8f;
  int d = 0, w = 0;
  for (int pair = 0; pair < DRUID_PAIRS; ++pair) {
    for (int facing : {-1, 1}) {
      auto druid = std::make_shared<TDruid>();
      // Scale grows by 0.05 per pair, from 0.8 to 1.0. Pictures repeat after seven, so the eighth
      // druid takes the first picture again.
      druid->sc = v;
      druid->x = kPlaces[d].x;
      druid->y = kPlaces[d].y;
      druid->dir = facing;
      druid->image = pictures[static_cast<std::size_t>(w)];
      listaDruidow.push_back(druid);
      ++d;
      w = (w + 1) % DRUID_PICTURES;
    }
    v += 0.05f;
  }
}

void TDruidGathering::ResetDruids(int now) {
  for (std::size_t n = 0; n < listaDruidow.size(); ++n)
    listaDruidow[n]->time = now + LEAVE_INTERVAL * static_cast<int>(n);
  // With ten druids the walker's time is now + 13300, before the ninth druid's now + 13600.
  if (!listaDruidow.empty()) listaDruidow.back()->time -= WALKER_HEAD_START;
}

void TDruidGathering::update2(float frameFactor) {
  const std::vector<TDruidPtr> druids = listaDruidow;
  for (const TDruidPtr& druid : druids) {
    if (druid->a > druid->da) {
      druid->a -= 0.01f * frameFactor;
      // Dropping below da sets alpha to 0, not to da, which removes the druid.
      if (druid->a < druid->da) druid->a = 0;
    }
    if (druid->a == 0) destroy(druid.get());
  }
}

bool TDruidGathering::update(int now, float frameFactor) {
  bool arrived = false;
  const std::vector<TDruidPtr> druids = listaDruidow;
  for (const TDruidPtr& druid : druids) {
    // walker() is read anew each time, and only the walker's step sets the result.
    if (now > druid->time && druid.get() == walker()) {
      if (druid->startX == 0) druid->startX = druid->x;
      arrived = druid->moveMe(frameFactor);
      continue;
    }
    if (now > druid->time) druid->da = 0;
    if (druid->a > druid->da) {
      druid->a -= 0.012f * frameFactor;
      if (druid->a < druid->da) druid->a = 0;
    }
    if (druid->a == 0) destroy(druid.get());
  }
  return arrived;
}

void TDruidGathering::draw(std::size_t end, float sceneAlpha, int shiftUp) const {
  for (std::size_t n = 0; n < end && n < listaDruidow.size(); ++n) listaDruidow[n]->draw(sceneAlpha, shiftUp);
}

void TDruidGathering::destroy(const TDruid* druid) {
  std::erase_if(listaDruidow, [&](const TDruidPtr& d) { return d.get() == druid; });
}
