#pragma once
// The point at `t` (0 to 1) on the quadratic Bézier curve from `from` over `control` to `to`,
// one coordinate at a time: every flying thing in the game travels on such a curve.

inline float quadraticBezier(float t, float from, float control, float to) {
  return from + 2 * t * (control - from) + t * t * (from + to - 2 * control);
}
