#pragma once
// The plain arithmetic of the quest map: the water test for glints and where a stage's title
// goes so that it stays inside the map's frame.

#include <vector>

// Even-odd test of (x, y) against the polygon (xs, ys); 1 inside. Crossings are computed in
// integer arithmetic, truncated toward zero, so points on the edges fall as the map expects.
int pointInPolygon(int x, int y, const std::vector<int>& xs, const std::vector<int>& ys);

// The x of a title's centre: the marker's x, moved in so that a title `halfWidth` wide on each
// side stays within the frame.
int stageTitleX(int x, int halfWidth);
