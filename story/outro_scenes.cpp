// The outro's drawing: each scene draws the one before beneath itself while it fades in.
#include "platform/frame_delta.h"
#include "platform/system.h"
#include "story/outro_screen.h"

namespace {
constexpr float kPictureX = 512, kPictureY = 384 - TStorySequence::Draw_Add_Up;
// The rays hang from this point; the druid and the scroll drift down as the scene zooms in.
constexpr float kRayX = 512, kRayY = 140;
constexpr float kDruidX = 512, kDruidY = 540;
constexpr float kScrollX = 550, kScrollY = 190;
constexpr float kDrift = 300;
}  // namespace

void TOutro::draw() {
  resetStoryDrawing();
  _drawPart(part);
  resetStoryDrawing();
  if (belki) gfx::drawImage(*belki, 0, 0);
  captions.draw();
  _drawFade();
}

// The scene's zoom grows while it is drawn, also beneath the next scene.
void TOutro::drawPicture(int scene, const gfx::ImagePtr& picture) {
  const std::size_t n = static_cast<std::size_t>(scene);
  sceneScale[n] += 0.0002f * delta;
  resetStoryDrawing();
  if (!picture) return;
  gfx::setScale(sceneScale[n], sceneScale[n]);
  gfx::setAlpha(sceneAlpha[n]);
  gfx::drawImage(*picture, kPictureX, kPictureY);
}

void TOutro::_drawPart(int scene) {
  if (scene < 1 || scene > 5) return;
  if (scene > 1 && sceneAlpha[static_cast<std::size_t>(scene)] < 1) _drawPart(scene - 1);
  switch (scene) {
    case 1: _draw_First(); break;
    case 2: _draw_Second(); break;
    case 3: _draw_Third(); break;
    case 4: drawPicture(4, image[2]); break;
    default: drawPicture(5, image[3]); break;
  }
}

void TOutro::_draw_First() {
  drawPicture(1, image[0]);
  gfx::setScale(1, 1);
  updateAndDrawParticles(&firstParticles);
}

void TOutro::_draw_Second() {
  drawPicture(2, image[1]);
  drawRays();
}

// Eight rays at fixed angles, each pulsing between dark and bright at its own pace.
void TOutro::drawRays() {
  gfx::setBlend(gfx::BLEND_LIGHT);
  for (std::size_t i = 0; i < RAYS; ++i) {
    if (stripe) {
      gfx::setRotation(static_cast<float>(stripeRot[i]));
      gfx::setAlpha(stripeA[i] * 0.3f * sceneAlpha[2]);
      gfx::drawImage(*stripe, kRayX, kRayY);
    }
    stripeA[i] = stepToward(stripeA[i], stripeDA[i], stripeSpeed[i] * delta);
    if (stripeA[i] == stripeDA[i]) stripeDA[i] = 1 - stripeDA[i];
  }
  gfx::setRotation(0);
  gfx::setAlpha(1);
  gfx::setBlend(gfx::BLEND_ALPHA);
}

void TOutro::_draw_Third() {
  drawPicture(3, druidBack);
  const float alpha = sceneAlpha[3];
  const float drift = kDrift * (sceneScale[3] - 1);
  gfx::setScale(1, 1);
  gfx::setAlpha(alpha);
  if (druid) gfx::drawImage(*druid, kDruidX, kDruidY + drift);
  if (scroll) gfx::drawImage(*scroll, kScrollX, kScrollY + drift);
  flags.clear();
  rot += 0.2f * delta;
  const int now = sys::millisecs();
  for (std::size_t i = 0; i < flag.size(); ++i) {
    if (now > tapTime[i]) tapA[i] = stepToward(tapA[i], 1, 0.01f * delta);
    const TRingPoint at = flagRingPoint(flagRingShape, rot, static_cast<int>(i));
    flags.AddObject(flag[i], at.x, at.y - Draw_Add_Up, tapA[i], 1);
  }
  flags.sort();
  flags.draw(alpha);
  resetStoryDrawing();
  updateAndDrawParticles(&thirdParticles);
}
