#pragma once
// Where the 1024 x 768 logical picture starts inside the window, in virtual-resolution
// units; the letterbox sets it whenever a mode opens, the mouse reads it.

extern float offsetX, offsetY;

// The mouse in logical picture units (negative or beyond 1024 x 768 over the borders).
float letterboxMouseX();
float letterboxMouseY();
