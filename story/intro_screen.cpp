/*
 * Runs the intro's timeline. setup reads the fonts, the skip hint and the pictures once, and
 * mainloop starts each showing at the current clock and plays frames until the screen has faded
 * out. Every update moves the fade first and then the story, which advances only while the caption
 * track's update returns true. Scenes end on the clock: endScene prepares what the coming scene
 * needs and moves part and nextPart on, while the last scene ends through skip() instead.
 */
#include "story/intro_screen.h"

#include "core/frame.h"
#include "core/screens.h"
#include "platform/frame_delta.h"
#include "platform/system.h"
#include "resources/data_location.h"
#include "resources/font.h"
#include "resources/txt_file.h"
#include "story/story_particles.h"
#include "story/story_pictures.h"

TIntro* intro = nullptr;

namespace {
// How long each scene lasts, in milliseconds.
constexpr int kSceneLength[TIntro::SCENES] = {10000, 8000, 12000, 9000, 11000, 9000, 36000};
constexpr int kFirstLightning = 3000;
constexpr int kLightningInterval = 4000;
// In the last scene the flags start to dim this long after it begins, 2 s apart.
constexpr int kFlagDimStart = 17000, kFlagInterval = 2000;
}  // namespace

void TIntro::setup() {
  sequenceFont = loadFont(dataPrefix + "gfx/fonts/font.ttf", 42);
  skipHintFont = loadFont(dataPrefix + "gfx/fonts/font.ttf", 18);
  // The line after the nine captions.
  skipHint = getLine(*loadTxt(dataPrefix + "txt/#LANG#/intro.txt"), 10);
  belki = loadStoryPicture("gfx/story/panele.png");
  loadPictures();
}

// Read while the loading screen runs; each is decoded when it is first drawn and let go
// when the intro is left.
void TIntro::loadPictures() {
  // image[0] is drawn in scene 0, image[2] in scene 1, image[1] in scene 2, image[4] in scene 3
  // and image[3] in scene 5.
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = loadStoryPicture("gfx/story/story-" + std::to_string(i + 1) + ".jpg", MID_HANDLE);
  gobki = loadStoryPicture("gfx/story/gobs.png", MID_HANDLE);
  light = loadStoryPicture("gfx/story/light.png", MID_HANDLE);
  druidsBack = loadStoryPicture("gfx/story/druidsBack.jpg", MID_HANDLE);
  for (std::size_t i = 0; i < druids.size(); ++i) {
    druids[i] = loadStoryPicture("gfx/story/druids/v" + std::to_string(i + 1) + ".png");
    // With the handle at the feet, a druid is placed by where it stands.
    if (druids[i]) gfx::setHandle(*druids[i], DRUID_FEET_X, DRUID_FEET_Y);
  }
  for (std::size_t i = 0; i < flag.size(); ++i)
    flag[i] = loadStoryPicture("gfx/story/flag" + std::to_string(i) + ".png", MID_HANDLE,
                               gfx::IMAGE_FILTERED | gfx::IMAGE_MIPMAPPED);
  scroll = loadStoryPicture("gfx/story/scroll.png");
}

void TIntro::loadStory() {
  captions.reset(loadCaptions("data/introTexts.dat", "txt/#LANG#/intro.txt", sequenceFont));
  gathering.lineUp(druids);
  scale = 1;
}

// Zeroed flyScroll and scrollTime keep the flags on the ring until the last scene schedules their
// flight. tapTime is set later, when scene 5 ends.
void TIntro::resetClock(int now) {
  nextPart = now + kSceneLength[0];
  lightTime = now + kFirstLightning;
  flyScroll.fill(0);
  scale = scale2 = scale4 = scale5 = scale8 = scale9 = fsc = 1;
  scrollTime = 0;
  firstA2 = alphaS2 = nA = 0;
  part = 0;
  fourthA = fifthA = sixA = scrollA = 0;
  tapA.fill(1);
  tapFlyP.fill(0);
}

void TIntro::prepare(int now) {
  dFade = 0;
  fade = 1;
  loadStory();
  _prepareDelta();
  resetClock(now);
  if (sounds) sounds->musicStarts("intro");
  _prepareDelta();
}

std::string TIntro::mainloop() {
  screens::Visit visit(id, this);
  prepare(sys::millisecs());
  playUntilFaded();
  return "MAIN-GAME";
}

void TIntro::update() {
  updateCommon();
  _updateFade();
  _updateStory(sys::millisecs());
}

void TIntro::_updateStory(int now) {
  // While this returns false, no scene advances and none can end.
  if (!captions.update(now, fade, delta)) return;
  switch (part) {
    case 0:
      _updateFirst(now);
      break;
    case 1:
      firstA2 = stepToward(firstA2, 1, 0.02f * delta);
      break;
    case 2:
      _updateSecond(now);
      break;
    case 3:
      alphaS2 = stepToward(alphaS2, 1, 0.02f * delta);
      break;
    case 4:
      fourthA = stepToward(fourthA, 1, 0.01f * delta);
      gathering.update2(delta);
      break;
    case 5:
      fifthA = stepToward(fifthA, 1, 0.01f * delta);
      break;
    default:
      // The last scene returns before the clock check, so endScene never runs at part 6 and
      // kSceneLength is read at most at index 6.
      _updateSix(now);
      return;
  }
  if (now > nextPart) endScene(now);
}

void TIntro::endScene(int now) {
  switch (part) {
    case 0:
    case 1:
      // Leaving scene 0 or 1 rearms the lightning and zeroes nA. Scene 2 therefore fades in from
      // nothing and first flashes 3 s after it starts.
      lightA = dLightA = nA = 0;
      lightTime = now + kFirstLightning;
      break;
    case 4:
      fifthA = 0;
      break;
    case 5:
      gathering.ResetDruids(now);
      sixA = 0;
      for (std::size_t i = 0; i < tapTime.size(); ++i)
        tapTime[i] = now + kFlagDimStart + kFlagInterval * static_cast<int>(i);
      break;
    default:
      break;
  }
  ++part;
  nextPart = now + kSceneLength[part];
}

void TIntro::_updateSecond(int now) {
  nA = stepToward(nA, 1, 0.02f * delta);
  _updateLightning(now);
  if (now <= partTime) return;
  partTime = now + 200;
  emitChimneySmoke(secondList);
}

void TIntro::_updateLightning(int now) {
  if (now > lightTime) {
    lightTime = now + kLightningInterval;
    dLightA = 1;
    if (sounds) sounds->soundStarts("piorun" + std::to_string(sys::rnd(0, 1)));
  }
  // A flash rises at 0.1 per unit of delta. When it arrives its target drops to 0 and it falls at
  // 0.05, so about 10 units up and 20 down.
  if (lightA > dLightA) {
    lightA = stepToward(lightA, dLightA, 0.05f * delta);
  } else if (lightA < dLightA) {
    lightA = stepToward(lightA, dLightA, 0.1f * delta);
    if (lightA == dLightA) dLightA = 0;
  }
}

void TIntro::_updateFirst(int now) {
  if (now <= partTime) return;
  partTime = now + 100;
  emitGatheringLight(firstList);
}

void TIntro::_updateSix(int now) {
  sixA = stepToward(sixA, 1, 0.01f * delta);
  // Only the first true result schedules the flights, because scrollTime is then no longer 0. Flag
  // i leaves at 2 s × (i + 1), so flags 0 to 3 leave at 2, 4, 6 and 8 s.
  if (gathering.update(now, delta) && scrollTime == 0) {
    scrollTime = now + 200;
    for (std::size_t i = 0; i < flyScroll.size(); ++i) flyScroll[i] = now + 2000 * static_cast<int>(i + 1);
  }
  const TDruid* walker = gathering.walker();
  if (walker && walker->p == 1 && scrollTime != 0 && now > scrollTime) scrollA = stepToward(scrollA, 1, 0.005f * delta);
  if (now > nextPart) skip();
}
