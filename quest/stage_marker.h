#pragma once
// How a stage shows on the quest map: its marker, its title, and the one-time unlock animation
// (the marker's flag fades in while seven streams of sparks circle it, with the "unlock" sound).

#include <functional>
#include <string>

#include "platform/gfx.h"

class TStage;

// What the animation needs from outside: the clock, the frame factor, the sound and the sparks.
struct TStageMarkerWorld {
  std::function<int()> now;
  std::function<float()> delta;
  std::function<void(const std::string&)> playSound;
  std::function<void(float x, float y, int angle, float reach)> emitSpark;
  std::function<bool()> replayUnlockKey;  // the developers' key that replays the animation
};

// White, opaque, alpha blending, no scale or rotation: the state the map draws its pictures in.
void plainDrawingState();

// One frame of the stage: returns 1 when the pointer is over its marker.
int updateStage(TStage& stage, const TStageMarkerWorld& world);
void updateStageUnlock(TStage& stage, const TStageMarkerWorld& world);
void updateStageUnlockEffect(TStage& stage, const TStageMarkerWorld& world);
int stageUnderPointer(const TStage& stage);

void drawStage(TStage& stage);
void drawStageOver(TStage& stage);
// The title in a dark box under the marker, yellow, or white when highlighted, one layer at a
// time in the current font: the map draws each layer for all stages in turn, so the boxes go to
// the graphics card in one batch and the lettering in another.
enum class TitlePart { Box, Shadow, Text };
void drawStageTitlePart(const TStage& stage, TitlePart part, int highlight);
