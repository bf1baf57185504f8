#pragma once
// The mouse as every screen sees it during one frame: position in logical units and the
// three buttons, refreshed once a frame; and the custom cursor drawn at the end of it.

#include "platform/gfx.h"

class TMouse {
 public:
  float x = 0, y = 0;
  int _v = 0;  // 1 while the custom cursor is enabled (set by the settings)
  int leftPressed = 0, rightPressed = 0, midPressed = 0;  // presses since the previous update
  int leftHolded = 0, rightHolded = 0, midHolded = 0;     // 1 while the button is down

  void clear();   // forgets the buttons, so a closing click is not seen again behind a pop-up
  void update();  // once a frame
  void draw();    // the custom cursor, when enabled
  // Edges count as inside.
  int inRect(float rx, float ry, float rw, float rh) const {
    return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh ? 1 : 0;
  }
  template <class Dim>
  int inDim(const Dim& dim) const {
    return inRect(dim.x, dim.y, dim.w, dim.h);
  }
};

extern TMouse mouse;
// The custom cursor, with its hot spot as handle; loaded by the loading screen.
extern gfx::ImagePtr cursorImage;
// Loads dataPrefix + "gfx/cursor.png" into cursorImage with its handle at (2, 2).
void loadCursorImage();
