/*
 * Updates and draws one stage marker on the map. `updateStage` restarts the unlock when the replay
 * key fires, advances the unlock animation and returns the hover test. The animation reaches time,
 * frame factor, sound and sparks only through the `TStageMarkerWorld` callbacks, and only `now`
 * and `delta` are called without an empty check. Titles are drawn one `TitlePart` layer at a time;
 * each layer sets its own colour and alpha, and the caller sets the font.
 */
#include "quest/stage_marker.h"

#include "core/ekran.h"
#include "quest/level_manager.h"
#include "quest/map_geometry.h"
#include "resources/mouse.h"

void plainDrawingState() {
  gfx::setColor(255, 255, 255);
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setRotation(0);
  gfx::setScale(1, 1);
  gfx::setAlpha(1);
}

int updateStage(TStage& stage, const TStageMarkerWorld& world) {
  // Setting `unlockPer` back to 0 restarts the animation. `soundWas` is left alone, so a replay
  // runs without the sound.
  if (world.replayUnlockKey && world.replayUnlockKey()) stage.unlockPer = 0;
  updateStageUnlock(stage, world);
  return stageUnderPointer(stage);
}

void updateStageUnlock(TStage& stage, const TStageMarkerWorld& world) {
  // The sound plays once, in the first frame of an unlock going from 0 toward 1; `soundWas` then
  // keeps it from repeating.
  if (stage.unlockPer == 0 && stage.dUnlockPer == 1 && stage.soundWas == 0) {
    if (world.playSound) world.playSound("unlock");
    stage.soundWas = 1;
  }
  // Moves by 0.005·delta per frame, so at a delta of 1 an unlock takes 200 frames from 0 to 1.
  stage.unlockPer = stepToward(stage.unlockPer, stage.dUnlockPer, 0.005f * world.delta());
  // The sparks and spin run only while the unlock is in progress, strictly between 0 and 1.
  if (stage.unlockPer > 0 && stage.unlockPer < 1) updateStageUnlockEffect(stage, world);
}

void updateStageUnlockEffect(TStage& stage, const TStageMarkerWorld& world) {
  // `a` rises from 0 to 1 over the first half and falls back over the second. For example,
  // `unlockPer` 0.75 gives 1 − 0.25/0.5 = 0.5.
  const float a = stage.unlockPer > 0.5f ? 1 - (stage.unlockPer - 0.5f) / 0.5f : stage.unlockPer / 0.5f;
  // The spin speed runs from delta up to 2·delta at the midpoint.
  stage.rot += (a + 1) * world.delta();
  const int now = world.now();
  // A burst is emitted at most once every 10 units of `now()`. Each burst has seven sparks at
  // angles `rot` + i·`rotPart`, and their reach grows with `unlockPer`.
  if (now > stage.timex) {
    stage.timex = now + 10;
    for (int i = 1; i <= 7; ++i)
      if (world.emitSpark)
        world.emitSpark(static_cast<float>(stage.x), static_cast<float>(stage.y),
                        static_cast<int>(stage.rot + static_cast<float>(i) * stage.rotPart), stage.unlockPer + 0.25f);
  }
}

int stageUnderPointer(const TStage& stage) {
  // A marker without an image can never be hovered; otherwise the hit area is the image centred on
  // (x, y).
  if (!stage.img) return 0;
  const float w = imgWidth(*stage.img), h = imgHeight(*stage.img);
  return mouse.inRect(static_cast<float>(stage.x) - w / 2, static_cast<float>(stage.y) - h / 2, w, h);
}

void drawStage(TStage& stage) {
  plainDrawingState();
  if (stage.img) drawImg(*stage.img, static_cast<float>(stage.x), static_cast<float>(stage.y));
  // A finished stage carries its seal at the marker's upper right.
  if (stage.finished && stage.finishedSeal && stage.img)
    drawImg(*stage.finishedSeal, static_cast<float>(stage.x) + imgWidth(*stage.img) * 0.35f,
            static_cast<float>(stage.y) - imgHeight(*stage.img) * 0.35f);
}

void drawStageOver(TStage& stage) {
  plainDrawingState();
  if (stage.overImg) drawImg(*stage.overImg, static_cast<float>(stage.x), static_cast<float>(stage.y));
}

namespace {

struct TitlePlace {
  int width, half, tx;
  float top;
};

TitlePlace titlePlace(const TStage& stage) {
  // The title's pixel width is truncated to an int and halved, and the halved value positions the
  // text at `tx`.
  const int w = static_cast<int>(gfx::textWidth(stage.title));
  const int half = w / 2;
  return {w, half, stageTitleX(stage.x, half), static_cast<float>(stage.y + stage.titleAddY)};
}

}  // namespace

void drawStageTitlePart(const TStage& stage, TitlePart part, int highlight) {
  const TitlePlace p = titlePlace(stage);
  switch (part) {
    case TitlePart::Box:
      gfx::setColor(0, 0, 0);
      gfx::setAlpha(0.5f);
      // The box runs 8 pixels past the text on each side and is 4 taller than a text line.
      gfx::drawRect(static_cast<float>(p.tx - p.half - 8), p.top - 1, static_cast<float>(p.width + 16),
                    gfx::textHeight() + 4);
      break;
    case TitlePart::Shadow:
      gfx::setColor(0, 0, 0);
      gfx::setAlpha(0.75f);
      // The shadow is the title offset one pixel right and one pixel down.
      gfx::drawText(stage.title, static_cast<float>(p.tx - p.half + 1), p.top + 1);
      break;
    case TitlePart::Text:
      gfx::setAlpha(1);
      if (highlight == 1) gfx::setColor(255, 255, 255);
      else gfx::setColor(255, 255, 0);
      gfx::drawText(stage.title, static_cast<float>(p.tx - p.half), p.top);
      break;
  }
}
