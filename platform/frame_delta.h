#pragma once
// How long the current frame lasts, in sixtieths of a second (1 at 60 frames per second).
// The frame loop sets it once a frame; animations everywhere scale their steps by it.

extern float delta;
