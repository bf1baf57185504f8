/*
 * Greedy word wrapping: layoutWrappedText fills each row until the next word would exceed the
 * width, and hands every finished row to a Placer, which positions it for the alignment.
 * fitWrappedText reruns the layout for each type size until one fits, then shifts the block down
 * to centre it. All measuring goes through the caller's width function.
 */
#include "resources/text_layout.h"

#include <algorithm>

#include "platform/system.h"
#include "resources/split_text.h"

namespace {

enum class Align { LEFT, RIGHT, CENTER, JUSTIFY };

Align alignmentOf(const std::string& name) {
  std::string upper = sys::utf8Upper(trimText(name));
  if (upper == "RIGHT") return Align::RIGHT;
  if (upper == "CENTER") return Align::CENTER;
  if (upper == "JUSTIFY") return Align::JUSTIFY;
  return Align::LEFT;
}

// Holds references to the width function and the output, so it must not outlive the call that
// builds it.
class Placer {
 public:
  Placer(int x, int y, float width, float lineHeight, const std::function<float(const std::string&)>& textWidth,
         WrappedLayout& out)
      : x_(x), y_(y), width_(width), lineHeight_(lineHeight), textWidth_(textWidth), out_(out) {}

  void place(const std::string& line, int row, Align align) {
    float rowY = y_ + lineHeight_ * row;
    switch (align) {
      case Align::LEFT: out_.pieces.push_back({line, float(x_), rowY}); break;
      case Align::RIGHT: out_.pieces.push_back({line, x_ + width_ - textWidth_(line), rowY}); break;
      case Align::CENTER: {
        int half = static_cast<int>(textWidth_(line)) / 2;
        out_.pieces.push_back({line, float(static_cast<int>(x_ + width_ / 2 - half)), rowY});
        break;
      }
      case Align::JUSTIFY: justify(line, rowY); break;
    }
  }

 private:
  void justify(const std::string& line, float rowY) {
    std::vector<std::string> words = splitText(line, " ", "", "");
    if (words.empty()) return;
    if (words.size() == 1) {
      out_.pieces.push_back({words[0], float(x_), rowY});
      return;
    }
    std::string joined;
    for (const std::string& word : words) joined += word;
    // Spare width is shared between the gaps: width 100 and three words 20 wide give gap 20, so
    // the words start at 0, 40 and 80.
    float gap = (width_ - textWidth_(joined)) / static_cast<float>(words.size() - 1);
    std::string before;
    for (std::size_t j = 0; j < words.size(); ++j) {
      out_.pieces.push_back({words[j], x_ + j * gap + textWidth_(before), rowY});
      before += words[j];
    }
  }

  int x_, y_;
  float width_, lineHeight_;
  const std::function<float(const std::string&)>& textWidth_;
  WrappedLayout& out_;
};

}  // namespace

WrappedLayout layoutWrappedText(const std::string& text, int x, int y, float width, const std::string& alignment,
                                float lineHeight, const std::function<float(const std::string&)>& textWidth) {
  WrappedLayout layout;
  Align align = alignmentOf(alignment);
  Placer placer(x, y, width, lineHeight, textWidth, layout);
  std::string current;
  int row = 0;
  for (const std::string& word : splitText(text + " ", " ", "", "")) {
    if (textWidth(current + " " + word) > width) {
      placer.place(trimText(current), row, align);
      current = word;
      ++row;
    } else {
      current += current.empty() ? word : " " + word;
    }
  }
  // The last row is never stretched, so justified text ends on a left-aligned row.
  placer.place(current, row, align == Align::JUSTIFY ? Align::LEFT : align);
  // Truncated: three rows of 18.5 give 55.
  layout.height = static_cast<int>(lineHeight * (row + 1));
  return layout;
}

FittedText fitWrappedText(const std::string& text, int x, int y, float width, float height,
                          const std::string& alignment, const std::vector<int>& sizes,
                          const std::function<float(int)>& lineHeight,
                          const std::function<float(int, const std::string&)>& textWidth) {
  FittedText fitted;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const int size = sizes[k];
    const std::function<float(const std::string&)> widthAt = [&](const std::string& s) { return textWidth(size, s); };
    WrappedLayout layout = layoutWrappedText(text, x, 0, width, alignment, lineHeight(size), widthAt);
    bool fits = static_cast<float>(layout.height) <= height;
    // A word longer than the line is never broken, so it may stick out on its own.
    for (const PlacedText& piece : layout.pieces)
      if (widthAt(piece.text) > width) fits = false;
    // The last size tried is kept when none fits; an empty sizes list leaves size 0 and no pieces.
    fitted = {size, std::move(layout)};
    if (fits) break;
  }
  // Pieces were laid out from y 0. With y 50, box height 100 and a block 61 high, top is 69.5 and
  // 69 is added; a block taller than the box starts at y.
  const float top = static_cast<float>(y) + std::max(0.0f, (height - static_cast<float>(fitted.layout.height)) / 2);
  for (PlacedText& piece : fitted.layout.pieces) piece.y += static_cast<float>(static_cast<int>(top));
  return fitted;
}
