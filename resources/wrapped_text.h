#pragma once
// Text wrapped to a width with one of four alignments: "LEFT", "RIGHT", "CENTER", "JUSTIFY".

#include <string>

#include "platform/gfx.h"

// Draws `text` from (x, y) wrapped to `width`, with `font` when given (else the current
// font) and `lineGap` extra pixels between lines; returns the height of the block.
int drawWrappedText(const std::string& text, int x, int y, float width, const std::string& alignment,
                    const gfx::FontPtr& font, float lineGap);
