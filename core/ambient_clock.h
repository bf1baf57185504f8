#pragma once
// Slow ambient animation (a glow, a cross-fade between two pictures) moves in steps a few
// times a second rather than every frame: the frames between two steps draw the same picture,
// which the display does not draw again. Under a fixed step it moves every frame.

class TAmbientClock {
 public:
  // Sixtieths of a second between two steps: ten steps a second.
  static constexpr float kStep = 6;

  // Takes the frame's delta (sixtieths of a second) and gives the one to move ambient
  // animation by: on the frame that ends a step, all the time gathered since the last one;
  // 0 on the frames in between.
  float advance(float frameDelta);

 private:
  float gathered_ = 0;
};
