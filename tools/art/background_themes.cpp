// The ten level moods, one per background number (A = 10). Mid-dark and soft in the middle of
// the screen, where yellow clue numbers and cream tiles have to read.

#include "backgrounds.h"

namespace art {

const std::vector<Theme>& backgroundThemes() {
  using F = Feature;
  static const std::vector<Theme> themes = {
      {"background_1.jpg", 101, rgb8(70, 128, 184), rgb8(246, 206, 150), 180, 120, 260, rgb8(255, 236, 180),
       {{470, 40, rgb8(150, 186, 150), rgb8(120, 160, 130)},
        {560, 50, rgb8(112, 170, 92), rgb8(70, 130, 70)},
        {660, 40, rgb8(70, 136, 64), rgb8(40, 90, 50)}},
       {F::Clouds, F::Trees, F::Bokeh}},
      {"background_2.jpg", 202, rgb8(48, 50, 110), rgb8(246, 146, 108), 420, 430, 300, rgb8(255, 190, 120),
       {{452, 14, rgb8(96, 70, 120), rgb8(80, 60, 104)}, {700, 24, rgb8(160, 110, 90), rgb8(110, 70, 66)}},
       {F::Sea, F::Clouds, F::Bokeh}},
      {"background_3.jpg", 303, rgb8(34, 84, 80), rgb8(184, 214, 150), 600, 80, 320, rgb8(240, 250, 200),
       {{430, 50, rgb8(70, 120, 100), rgb8(50, 100, 84)},
        {540, 60, rgb8(40, 92, 70), rgb8(28, 70, 56)},
        {670, 50, rgb8(26, 64, 48), rgb8(18, 44, 36)}},
       {F::Rays, F::Pines, F::Bokeh}},
      {"background_4.jpg", 404, rgb8(60, 96, 160), rgb8(214, 226, 240), 700, 140, 240, rgb8(255, 255, 240),
       {{420, 150, rgb8(150, 170, 206), rgb8(120, 140, 180)},
        {560, 60, rgb8(190, 206, 230), rgb8(140, 160, 196)},
        {680, 40, rgb8(120, 146, 186), rgb8(80, 100, 150)}},
       {F::Peaks, F::Clouds}},
      {"background_5.jpg", 505, rgb8(214, 120, 70), rgb8(255, 216, 150), 520, 300, 240, rgb8(255, 240, 200),
       {{480, 30, rgb8(226, 160, 100), rgb8(206, 134, 80)},
        {580, 50, rgb8(206, 130, 72), rgb8(176, 100, 56)},
        {690, 40, rgb8(170, 96, 56), rgb8(130, 70, 44)}},
       {F::Bokeh}},
      {"background_6.jpg", 606, rgb8(14, 16, 46), rgb8(74, 54, 116), 760, 150, 200, rgb8(230, 230, 255),
       {{500, 40, rgb8(54, 42, 92), rgb8(40, 32, 72)},
        {600, 50, rgb8(38, 30, 66), rgb8(28, 22, 50)},
        {700, 40, rgb8(24, 20, 42), rgb8(16, 14, 30)}},
       {F::Stars, F::Moon, F::Pines, F::Bokeh}},
      {"background_7.jpg", 707, rgb8(104, 136, 180), rgb8(248, 196, 144), 260, 200, 260, rgb8(255, 220, 160),
       {{480, 40, rgb8(190, 140, 110), rgb8(170, 120, 96)},
        {570, 50, rgb8(200, 110, 60), rgb8(160, 80, 46)},
        {670, 40, rgb8(150, 70, 40), rgb8(100, 46, 32)}},
       {F::Clouds, F::Trees, F::Bokeh}},
      {"background_8.jpg", 808, rgb8(24, 110, 140), rgb8(20, 60, 90), 420, -40, 420, rgb8(170, 240, 230),
       {{600, 30, rgb8(40, 100, 110), rgb8(30, 80, 96)}, {690, 40, rgb8(200, 180, 130), rgb8(150, 130, 96)}},
       {F::Rays, F::Bubbles}},
      {"background_9.jpg", 909, rgb8(96, 62, 132), rgb8(250, 168, 136), 600, 400, 300, rgb8(255, 200, 150),
       {{470, 30, rgb8(130, 90, 150), rgb8(110, 76, 130)}, {560, 30, rgb8(120, 80, 160), rgb8(90, 56, 130)}},
       {F::Rows, F::Bokeh}},
      {"background_A.jpg", 1010, rgb8(38, 18, 30), rgb8(150, 58, 44), 500, 520, 320, rgb8(255, 120, 60),
       {{470, 120, rgb8(70, 34, 40), rgb8(56, 26, 32)},
        {590, 60, rgb8(48, 24, 30), rgb8(36, 18, 24)},
        {690, 40, rgb8(30, 16, 20), rgb8(20, 10, 14)}},
       {F::Peaks, F::Embers}},
  };
  return themes;
}

}  // namespace art
