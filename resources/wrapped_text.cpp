/*
 * Draws wrapped text through the graphics layer. It hands the current font's metrics to the layout
 * code as measuring functions, then draws each placed piece.
 */
#include "resources/wrapped_text.h"

#include "resources/font.h"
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

int drawFittedText(const std::string& text, int x, int y, float width, float height, const std::string& alignment,
                   const std::string& fontPath, const std::vector<int>& sizes, float lineGap) {
  // Each measurement first loads and selects the font at that size, so the current font changes as
  // sizes are tried. A size whose font does not load measures 0 high and 0 wide.
  auto use = [&](int size) {
    const gfx::FontPtr font = loadFont(fontPath, size);
    if (font) gfx::setFont(font);
    return font != nullptr;
  };
  const FittedText fitted = fitWrappedText(
      text, x, y, width, height, alignment, sizes,
      [&](int size) { return use(size) ? gfx::textHeight() + lineGap : 0.0f; },
      [&](int size, const std::string& s) { return use(size) ? gfx::textWidth(s) : 0.0f; });
  // Selects the chosen size's font before drawing. When that font does not load, nothing is drawn
  // and the size is still returned.
  if (!use(fitted.size)) return fitted.size;
  for (const PlacedText& piece : fitted.layout.pieces) gfx::drawText(piece.text, piece.x, piece.y);
  return fitted.size;
}
