#pragma once
// The particle streams of the story sequences. Coordinates are on the screen (the pictures
// beneath are painted to match).

#include "effects/particle.h"

// Intro, the first night: blue light from the five old stones flows up to the four lights
// above the circle, and white sparks rise from the fire in the middle.
void emitGatheringLight(TParticleList& list);
// Intro, the storm: smoke blown to the right from the two chimneys.
void emitChimneySmoke(TParticleList& list);
// Outro, the feast: sparks rising from the two bonfires, curving outward and meeting above.
void emitBonfireSparks(TParticleList& list);
// Outro, the scroll: sparks falling from a flag whose centre is at (x, y) and whose picture
// is w x h pixels.
void emitFlagSparks(TParticleList& list, float x, float y, int w, int h);
