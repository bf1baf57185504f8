#pragma once
// Numbers from data files become integers by truncation toward zero; values beyond the
// int range (a damaged file) are clamped instead of overflowing.

inline int truncToInt(double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

// A count read from a file a player can edit: at least 0 and at most `limit`, so that a damaged
// file cannot make a reader loop for ever.
inline int savedCount(double value, int limit) {
  const int count = truncToInt(value);
  return count < 0 ? 0 : count > limit ? limit : count;
}
