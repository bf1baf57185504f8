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

struct FittedText {
  int size = 0;  // the type size chosen
  WrappedLayout layout;
};

// The largest of `sizes` (tried in the order given, largest first) at which `text`, wrapped to
// the box's width, has no line wider than the box and is no taller than it; the last size
// when none fits. The block is centred vertically in the box (x, y, width, height).
// `lineHeight(size)` gives the rows' pitch, `textWidth(size, s)` the width of s.
FittedText fitWrappedText(const std::string& text, int x, int y, float width, float height,
                          const std::string& alignment, const std::vector<int>& sizes,
                          const std::function<float(int)>& lineHeight,
                          const std::function<float(int, const std::string&)>& textWidth);
