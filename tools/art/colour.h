#pragma once
// Colours as the art pipeline handles them: 0..1 floating channels, built from 0..255 bytes.

#include <algorithm>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb lighten(const Rgb& c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darken(const Rgb& c, double t) { return mix(c, {0, 0, 0}, t); }

// Perceived brightness, used to pick readable outlines and shading strength.
inline double luma(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

}  // namespace art
