/*
 * Sizes and draws a records box in whatever font is current, so the caller sets the font before
 * calling `width`, `height` or `draw`. For example, 3 lines at a text height of 20 with `pad` 10
 * give a height of 3·20 + 2·10 = 80.
 */
#include "quest/records_box.h"

#include <algorithm>

#include "platform/gfx.h"

float TRecordsBox::width() const {
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, gfx::textWidth(line));
  return widest + 2 * pad;
}

float TRecordsBox::height() const { return gfx::textHeight() * static_cast<float>(lines.size()) + 2 * pad; }

void TRecordsBox::draw(float left, float top, float alpha) const {
  const float w = width(), h = height(), lineH = gfx::textHeight();
  gfx::setBlend(gfx::BLEND_ALPHA);
  gfx::setColor(30, 22, 12);
  gfx::setAlpha(0.85f * alpha);
  gfx::drawRect(left, top, w, h);
  gfx::setAlpha(alpha);
  gfx::setColor(255, 206, 34);
  gfx::drawRect(left, top, w, h, false);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k == 0 && !titled) gfx::setColor(255, 255, 255);
    gfx::drawText(lines[k], left + pad, top + pad + lineH * static_cast<float>(k));
    if (k == 0) gfx::setColor(255, 255, 255);
  }
}
