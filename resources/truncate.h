#pragma once
// Numbers from data files become integers by truncation toward zero; values beyond the
// int range (a damaged file) are clamped instead of overflowing.

inline int truncToInt(double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}
