#pragma once
// Where the main menu's pictures lie on the 1024 x 768 screen. The game places the paintings
// and the portals by their top-left corners; the frame's window openings are drawn here.

namespace art::title {

struct Box {
  double x, y, w, h;
};

// The five window openings cut into the frame, each an arch: its top is a half ellipse
// `arch` pixels high.
struct Window {
  Box hole;
  double arch;
  Box painting;  // where the game draws the two paintings of this window (top-left, size)
  Box portal;    // where it draws the window's portal glow
};

inline constexpr Window kWindows[5] = {
    {{30, 50, 266, 114}, 38, {13, 35, 300, 160}, {23, 17, 280, 196}},
    {{72, 230, 250, 290}, 125, {55, 196, 290, 340}, {68, 177, 258, 388}},
    {{392, 286, 240, 234}, 120, {367, 259, 290, 280}, {354, 221, 316, 364}},
    {{702, 230, 250, 290}, 125, {630, 192, 340, 345}, {625, 176, 404, 390}},
    {{728, 50, 266, 114}, 38, {701, 35, 310, 160}, {700, 13, 322, 204}},
};

}  // namespace art::title

namespace art {
struct Context;
// Draws the ten paintings, two for each window (title_paintings.cpp).
void paintTitleWindows(Context& ctx);
}  // namespace art
