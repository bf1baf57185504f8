/*
 * Integer geometry for the map: an even-odd point-in-polygon test, and a title's x clamped into
 * the frame.
 */
#include "quest/map_geometry.h"

#include <cstddef>

int pointInPolygon(int x, int y, const std::vector<int>& xs, const std::vector<int>& ys) {
  const std::size_t n = xs.size() < ys.size() ? xs.size() : ys.size();
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    if ((ys[i] < y && y <= ys[j]) || (ys[j] < y && y <= ys[i])) {
      // The condition above skips horizontal edges, so ys[j] - ys[i] is never zero here.
      const int xc = xs[i] + (y - ys[i]) * (xs[j] - xs[i]) / (ys[j] - ys[i]);
      if (xc < x) inside = !inside;
    }
  }
  return inside ? 1 : 0;
}

int stageTitleX(int x, int halfWidth) {
  int tx = x;
  if (tx - halfWidth + 8 < 20) tx = halfWidth + 30;
  if (tx + halfWidth + 8 > 1000) tx = 980 - halfWidth;
  return tx;
}
