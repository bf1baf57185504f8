#pragma once
// Where the lines and words of a wrapped text go, measured by a given width function.

#include <functional>
#include <string>
#include <vector>

struct PlacedText {
  std::string text;
  float x, y;
};

struct WrappedLayout {
  std::vector<PlacedText> pieces;
  int height = 0;
};

// Wraps `text` at single blanks to `width`, rows `lineHeight` apart from (x, y), aligned
// "LEFT", "RIGHT", "CENTER" or "JUSTIFY" (trimmed, any case; anything else is "LEFT").
WrappedLayout layoutWrappedText(const std::string& text, int x, int y, float width, const std::string& alignment,
                                float lineHeight, const std::function<float(const std::string&)>& textWidth);
