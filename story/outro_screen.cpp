/*
 * Runs the outro's scenes 1 to 5. The pictures are read once, at the first prepare. Each showing
 * resets the scene alphas, zooms and particles and starts at scene 1, already opaque. Every update
 * moves the fade, the captions and then the scenes, which advance on the clock whether or not a
 * caption runs. When the last scene's time is up, skip() starts the fade-out, and the listener
 * runs once that has finished.
 */
#include "story/outro_screen.h"

#include "core/frame.h"
#include "core/screens.h"
#include "platform/frame_delta.h"
#include "platform/system.h"
#include "story/story_particles.h"
#include "story/story_pictures.h"

TOutro* outro = nullptr;

namespace {
// How long each scene lasts, by scene number 1 .. 5, in milliseconds.
constexpr int kSceneLength[6] = {0, 5000, 26000, 14000, 22000, 21000};
// In the scroll's scene the flags appear one after another, from 2 s on.
constexpr int kFlagInterval = 2000;
}  // namespace

void TOutro::setup() { belki = loadStoryPicture("gfx/story/panele.png"); }

// Read at the first showing: so few players see it that the loading screen need not wait
// for them. Each is decoded when it is first drawn and let go when the outro is left.
void TOutro::loadPictures() {
  if (picturesLoaded_) return;
  picturesLoaded_ = true;
  for (std::size_t i = 0; i < image.size(); ++i) {
    // i = 0 and 1 read outro-1 and outro-2, and i = 2 and 3 read outro-4 and outro-5. Scene 3 uses
    // outro-3 as druidBack.
    const int scene = i < 2 ? static_cast<int>(i) + 1 : static_cast<int>(i) + 2;
    image[i] = loadStoryPicture("gfx/outro/outro-" + std::to_string(scene) + ".jpg", MID_HANDLE);
  }
  druidBack = loadStoryPicture("gfx/outro/outro-3.jpg", MID_HANDLE);
  druid = loadStoryPicture("gfx/story/druids/v1.png");
  if (druid) gfx::setHandle(*druid, DRUID_FEET_X, OUTRO_DRUID_FEET_Y);
  for (std::size_t i = 0; i < flag.size(); ++i)
    flag[i] = loadStoryPicture("gfx/story/flag" + std::to_string(i) + ".png", MID_HANDLE);
  scroll = loadStoryPicture("gfx/story/scroll.png");
  stripe = loadStoryPicture("gfx/outro/stripe.png");
  if (stripe) gfx::setHandle(*stripe, 49, 1);
}

void TOutro::loadStory(int now) {
  loadPictures();
  captions.reset(loadCaptions("data/outroTexts.dat", "txt/#LANG#/outro.txt", sequenceFont));
  ResetParams(now);
  for (int k = 1; k <= RAYS; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // Each ray's angle is 60 - 16.25 × k, truncated: k = 1 gives 43 and k = 8 gives -70.
    stripeRot[i] = static_cast<int>(60 - 16.25f * static_cast<float>(k));
    stripeA[i] = sys::rndf(0, 1);
    stripeDA[i] = static_cast<float>(sys::rnd(0, 1));
    stripeSpeed[i] = sys::rndf(0.005f, 0.01f);
  }
}

void TOutro::ResetParams(int now) {
  sceneAlpha.fill(0);
  sceneAlpha[1] = 1;
  sceneScale.fill(1);
  part = 1;
  nextTime = now + kSceneLength[1];
  clearParticles(&thirdParticles);
  clearParticles(&firstParticles);
}

void TOutro::prepare(int now) {
  dFade = 0;
  fade = 1;
  loadStory(now);
  if (sounds) sounds->musicStarts("outro");
  _prepareDelta();
}

std::string TOutro::mainloop() {
  {
    screens::Visit visit(id, this);
    prepare(sys::millisecs());
    playUntilFaded();
  }
  // This is reached after the fade-out, whether it came from time running out or from a skip.
  if (listener) listener->outroFaded(*this);
  return "MAIN-MENU";
}

void TOutro::update() {
  updateCommon();
  _updateFade();
  const int now = sys::millisecs();
  captions.update(now, fade, delta);
  _updateParts(now);
}

void TOutro::_updateParts(int now) {
  if (part < 1 || part > 5) return;
  // At 0.02 per unit of delta, each scene is opaque after 50 units.
  float& alpha = sceneAlpha[static_cast<std::size_t>(part)];
  alpha = stepToward(alpha, 1, 0.02f * delta);
  if (part == 1 && now > partTime) {
    partTime = now + 25;
    emitBonfireSparks(firstParticles);
  }
  // In scene 3, every 10 ms, each flag past its tapTime emits sparks at its ring position. w and h
  // are 0 for a flag picture that failed to load.
  if (part == 3 && now > partTime) {
    partTime = now + 10;
    for (std::size_t i = 0; i < flag.size(); ++i) {
      if (now <= tapTime[i]) continue;
      const TRingPoint at = flagRingPoint(flagRingShape, rot, static_cast<int>(i));
      const int w = flag[i] ? flag[i]->width() : 0, h = flag[i] ? flag[i]->height() : 0;
      emitFlagSparks(thirdParticles, at.x, at.y, w, h);
    }
  }
  if (now <= nextTime) return;
  // The last scene fades out rather than moving on, so part never passes 5.
  if (part == 5) {
    skip();
    return;
  }
  nextScene(now);
}

void TOutro::nextScene(int now) {
  ++part;
  if (part == 3) {
    start_third(now);
    return;
  }
  nextTime = now + kSceneLength[part];
}

void TOutro::start_third(int now) {
  nextTime = now + kSceneLength[3];
  // The flags start invisible. From 2 s × (i + 1) the drawing raises tapA toward 1 and the sparks
  // begin, so flag 3 starts at 8 s.
  tapA.fill(0);
  for (std::size_t i = 0; i < tapTime.size(); ++i) tapTime[i] = now + kFlagInterval * static_cast<int>(i + 1);
}
