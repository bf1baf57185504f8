#pragma once
// Level backgrounds are painted from a theme: a sky, a glow, layered hills and a few features.

#include <string>
#include <vector>

#include "colour.h"

namespace art {

enum class Feature { Clouds, Stars, Moon, Trees, Pines, Peaks, Sea, Rays, Bubbles, Embers, Bokeh, Rows };

struct HillLayer {
  double baseY;      // mean height of the ridge, in pixels from the top
  double amplitude;  // how much the ridge rolls
  Rgb top, bottom;
};

struct Theme {
  std::string file;  // e.g. "background_1.jpg"
  unsigned seed;
  Rgb skyTop, skyHorizon;
  double glowX, glowY, glowRadius;
  Rgb glow;
  std::vector<HillLayer> hills;  // far to near
  std::vector<Feature> features;
};

const std::vector<Theme>& backgroundThemes();

class Canvas;
// Paints the theme over the whole 1024 x 768 canvas.
void paintLandscape(Canvas& c, const Theme& t);

}  // namespace art
