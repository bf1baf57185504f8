#pragma once
// The recurring particle effects: sparks on tiles and hints, sparkles behind flying things,
// and the map's smoke, snow, clouds, fog, lava and water glints. All go to the default list.

#include "effects/particle.h"

void emitUnlockSpark(float x, float y, int angle, float k);
void emitSparkle(float x, float y, const TParticleRGB& colour);
// The spark a tile shows while a hint hovers over it.
void emitTileSpark(float x, float y);
void emitVolcanoSmoke1(float x, float y);
void emitVolcanoSmoke2(float x, float y);
void emitSnowFlake();
void emitCloud();
void emitFogPuff(float x, float y);
void emitLavaSpark(float x, float y);
void emitWaterGlint(float x, float y);
