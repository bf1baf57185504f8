#pragma once
// Text wrapped to a width with one of four alignments: "LEFT", "RIGHT", "CENTER", "JUSTIFY".

#include <string>
#include <vector>

#include "platform/gfx.h"

// Draws `text` from (x, y) wrapped to `width`, with `font` when given (else the current
// font) and `lineGap` extra pixels between lines; returns the height of the block.
int drawWrappedText(const std::string& text, int x, int y, float width, const std::string& alignment,
                    const gfx::FontPtr& font, float lineGap);

// Draws `text` inside the box (x, y, width, height) in the face of `fontPath` at the largest of
// `sizes` (largest first) at which it fits, wrapped and centred vertically; returns that size.
int drawFittedText(const std::string& text, int x, int y, float width, float height, const std::string& alignment,
                   const std::string& fontPath, const std::vector<int>& sizes, float lineGap);
