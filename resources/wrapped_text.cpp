#include "resources/wrapped_text.h"

#include "resources/text_layout.h"

int drawWrappedText(const std::string& text, int x, int y, float width, const std::string& alignment,
                    const gfx::FontPtr& font, float lineGap) {
  if (font) gfx::setFont(font);
  float lineHeight = gfx::textHeight() + lineGap;
  WrappedLayout layout = layoutWrappedText(text, x, y, width, alignment, lineHeight,
                                           [](const std::string& s) { return gfx::textWidth(s); });
  for (const PlacedText& piece : layout.pieces) gfx::drawText(piece.text, piece.x, piece.y);
  return layout.height;
}
