// The intro's drawing: each scene draws the one before beneath itself while it fades in.
#include <algorithm>
#include <cmath>

#include "platform/frame_delta.h"
#include "platform/system.h"
#include "story/intro_screen.h"

namespace {
// Each leg of gobPer's swing from 0 to 1 bobs the gobs by up to 16 units, through sin(PI * gobPer)
// in _drawFirst.
constexpr float PI = 3.14159265358979f;
// Scene pictures are centred here; nominally on the screen's centre, drawn 60 units higher.
constexpr float kPictureX = 512, kPictureY = 384 - TStorySequence::Draw_Add_Up;
constexpr float kGobsX = 542, kGobsY = 220;
constexpr float kScrollX = 568, kScrollY = 311;
}  // namespace

// The fade is drawn last so that it darkens the scene, the captions and the skip hint alike.
void TIntro::draw() {
  _drawBack();
  captions.draw();
  drawSkipHint();
  _drawFade();
}

// Drawing state is reset on both sides of the scene chain, so the scale, alpha or blend a scene
// leaves does not reach the panels. The panels are drawn at x = -512 and x = 512 with their
// top-left handle.
void TIntro::_drawBack() {
  resetStoryDrawing();
  drawScene(part);
  resetStoryDrawing();
  if (belki) {
    gfx::drawImage(*belki, -512, 0);
    gfx::drawImage(*belki, 512, 0);
  }
}

// Part 6 and any higher number fall to the last scene. Each scene draws the one before itself
// while its own alpha is below 1.
void TIntro::drawScene(int scene) {
  switch (scene) {
    case 0: _drawFirst(); break;
    case 1: _drawFirstA(); break;
    case 2: _drawSecond(); break;
    case 3: _drawSecondA(); break;
    case 4: _drawFourth(); break;
    case 5: _drawFifth(); break;
    default: _drawSix(); break;
  }
}

// The scene's zoom grows while it is drawn, also beneath the next scene.
void TIntro::drawPicture(const gfx::ImagePtr& picture, float zoom, float sceneAlpha) {
  if (!picture) return;
  gfx::setScale(zoom, zoom);
  gfx::setAlpha(sceneAlpha);
  gfx::drawImage(*picture, kPictureX, kPictureY);
}

void TIntro::_drawFirst() {
  scale += 0.0001f * delta;
  drawPicture(image[0], scale, 1);
  if (gobki) gfx::drawImage(*gobki, kGobsX, kGobsY + 16 * std::sin(PI * gobPer) - Draw_Add_Up);
  gfx::setScale(1, 1);
  updateAndDrawParticles(&firstList);
  // When gobPer reaches its target, the target flips between 0 and 1. It starts at 0, so on the
  // first frame it flips to 1.
  gobPer = stepToward(gobPer, dGobPer, 0.01f * delta);
  if (gobPer == dGobPer) dGobPer = 1 - dGobPer;
}

void TIntro::_drawFirstA() {
  if (firstA2 < 1) _drawFirst();
  resetStoryDrawing();
  scale4 += 0.0001f * delta;
  drawPicture(image[2], scale4, firstA2);
}

void TIntro::_drawSecond() {
  if (nA < 1) _drawFirstA();
  scale2 += 0.00005f * delta;
  drawPicture(image[1], scale2, nA);
  // The flash is drawn while the picture's zoom is still set, so it covers the zoomed picture.
  // Blending returns to alpha after it.
  if (lightA != 0 && light) {
    gfx::setBlend(gfx::BLEND_LIGHT);
    gfx::setAlpha(lightA);
    gfx::drawImage(*light, kPictureX, kPictureY);
    gfx::setBlend(gfx::BLEND_ALPHA);
  }
  gfx::setScale(1, 1);
  updateAndDrawParticles(&secondList);
}

void TIntro::_drawSecondA() {
  if (alphaS2 < 1) _drawSecond();
  resetStoryDrawing();
  scale5 += 0.0001f * delta;
  drawPicture(image[4], scale5, alphaS2);
}

void TIntro::drawFlagRing(float sceneAlpha) {
  flags.clear();
  // rot moves 0.2 for each unit of delta in every frame drawn. Sorting lets the nearer flags cover
  // the farther ones.
  rot += 0.2f * delta;
  for (int i = 0; i < 4; ++i) {
    const TRingPoint at = flagRingPoint(flagRingShape, rot, i);
    flags.AddObject(flag[static_cast<std::size_t>(i)], at.x, at.y - Draw_Add_Up, 1, 1);
  }
  flags.sort();
  flags.draw(sceneAlpha);
}

void TIntro::_drawFourth() {
  if (fourthA < 1) _drawSecondA();
  resetStoryDrawing();
  scale8 += 0.00025f * delta;
  drawPicture(druidsBack, scale8, fourthA);
  gfx::setColor(255, 255, 255);
  gathering.draw(gathering.listaDruidow.size(), fourthA, Draw_Add_Up);
  drawFlagRing(fourthA);
}

void TIntro::_drawFifth() {
  if (fifthA < 1) _drawFourth();
  resetStoryDrawing();
  fsc += 0.0001f * delta;
  drawPicture(image[3], fsc, fifthA);
}

void TIntro::_drawSix() {
  if (sixA < 1) _drawFifth();
  resetStoryDrawing();
  scale9 += 0.00025f * delta;
  drawPicture(druidsBack, scale9, sixA);
  gfx::setColor(255, 255, 255);
  // This is the last druid's index, or 0 when there are none. That druid is drawn again after the
  // flags, and the size check means an empty list draws nothing there.
  const std::size_t walkerAt = gathering.listaDruidow.empty() ? 0 : gathering.listaDruidow.size() - 1;
  gathering.draw(walkerAt, sixA, Draw_Add_Up);
  flags.clear();
  rot += 0.2f * delta;
  const int now = sys::millisecs();
  for (std::size_t i = 0; i < 4; ++i) {
    // After its tapTime a flag dims by 0.005 per unit of delta and stops at 0.5. From 1 that takes
    // 100 units.
    if (now > tapTime[i]) tapA[i] = std::max(0.5f, tapA[i] - 0.005f * delta);
    const TRingPoint at = flagRingPoint(flagRingShape, rot, static_cast<int>(i));
    // A flag flies only once scrollTime is set and past, and its own flyScroll time, where 0 means
    // unscheduled, is past too.
    const bool flies = scrollTime != 0 && now > scrollTime && flyScroll[i] != 0 && now > flyScroll[i];
    if (!flies) {
      flags.AddObject(flag[i], at.x, at.y - Draw_Add_Up, tapA[i], 1);
      continue;
    }
    // std::min below lands the progress on exactly 1, so a flag that has arrived is no longer
    // added and vanishes.
    if (tapFlyP[i] == 1) continue;  // already inside the scroll
    tapFlyP[i] = std::min(1.0f, tapFlyP[i] + 0.01f * delta);
    const float p = tapFlyP[i];
    // The flag shrinks as it flies: at p = 0.5 it is drawn at half size.
    flags.AddObject(flag[i], at.x + FlyVX(static_cast<int>(at.x), p),
                    at.y + FlyVY(static_cast<int>(at.y), p) - Draw_Add_Up, tapA[i], 1 - p);
  }
  flags.sort();
  flags.draw(sixA);
  if (walkerAt < gathering.listaDruidow.size()) gathering.listaDruidow[walkerAt]->draw(sixA, Draw_Add_Up);
  if (scrollA != 0 && scroll) {
    gfx::setScale(1, 1);
    gfx::setAlpha(scrollA);
    gfx::drawImage(*scroll, kScrollX, kScrollY);
  }
}
