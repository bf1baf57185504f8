#pragma once
// A hint slot of the side panel. The level creates the slots and charges them; a used slot
// charges again in quarters, one per hint pick-up that reaches it. In Picross a used slot
// sends two flying hints that each resolve a random tile; in Fill the game screen aims it.

#include "resources/img.h"

#include <array>

class TLevel;

class THint {
 public:
  int t = 0;          // 0 = available, 1 = used (charging)
  float a = 0;        // alpha of the flash when used or given back
  float x = 0, y = 0; // centre of the slot's icon
  float myLoad = 0;   // charge shown, 0 .. 1
  float dMyLoad = 0;  // charge reached, in steps of 0.25
  // The part of the charge picture last drawn: screen rectangle and source rectangle.
  float _w = 0, _h = 0, _x = 0, _y = 0, _sx = 0, _sy = 0, _sw = 0, _sh = 0;

  // [0] available, [1] used; mid-handled, loaded by the game screen.
  static std::array<TImgPtr, 2> images;
  // The screen corner the last flying hint started from.
  static int lastCorner;

  // Draws at the alpha the caller has set; `hovered` adds the glow to an available slot.
  void Draw(bool hovered);
  // Once a frame: the shown charge follows the reached one, the flash fades; whether the
  // mouse is over the icon.
  bool over();
  bool loaded() const { return t == 0; }
  void loadMeUp();
  // A flying hint from the screen corner (0 .. 3) to a random unresolved tile not already
  // targeted; none when there is no such tile.
  void CreateFlyingHint(TLevel& level, int corner);
  // Picross use: two flying hints from two different corners.
  void Fly(TLevel& level);
  // Spends the slot of `level`.
  void use(const TLevel& level);
  // Gives the slot back without spending it (a Fill aim cancelled).
  void Reuse();
};
