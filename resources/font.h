#pragma once
// Fonts by path and size, all served from the two faces compiled into the program:
// a path whose file name is "font2" gets "incbin::font2.ttf", every other "incbin::font.ttf".

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx.h"

class TMyFont {
 public:
  std::string url;  // "incbin::font.ttf" or "incbin::font2.ttf"
  int size = 0;
  gfx::FontPtr font;
};

extern std::vector<std::shared_ptr<TMyFont>> fontList;

// The cached font for (face of path, size), rendered on first use; none if the face is unusable.
gfx::FontPtr loadFont(const std::string& path, int size);
