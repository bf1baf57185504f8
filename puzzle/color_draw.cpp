// How a colour prints a Fill tile's number and paints a tile.
#include "platform/gfx.h"
#include "puzzle/board_look.h"
#include "puzzle/color.h"
#include "puzzle/tile.h"
#include "resources/img.h"

#include <cmath>

namespace {

int Int(float v) { return static_cast<int>(v); }

bool validSize(int size) { return size >= 0 && size < 5; }

TImg* tableImg(const std::array<std::array<std::shared_ptr<TImg>, 5>, 10>& table, int value, int size) {
  if (value < 0 || value > 9 || !validSize(size)) return nullptr;
  return table[value][size].get();
}

void drawAtInt(TImg* img, float x, float y) {
  if (img) drawImg(*img, static_cast<float>(Int(x)), static_cast<float>(Int(y)));
}

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

void TColor::draw(float x, float y, int size, int set) const {
  if (set < 0 || set > 1 || !validSize(size)) return;
  gfx::setColor(255, 255, 255);
  drawAtInt(img[set][size].get(), x, y);
}

// Black and white digits read equally well on a colour of relative luminance 0.179; below
// it white reads better.
bool TColor::printsWhiteDigits() const {
  return 0.2126 * linear(rr) + 0.7152 * linear(gg) + 0.0722 * linear(bb) < 0.179;
}

void TColor::drawNumber(float x, float y, int value, int size, const TTile* tile, const TColor* current,
                        float alpha) const {
  if (alpha == 0 || !validSize(size)) return;
  const bool satisfied = tile && tile->count == tile->userCount;
  // Washed, every disc is light enough for black digits.
  const bool white = !satisfied && printsWhiteDigits();
  float keepX = 1, keepY = 1;
  gfx::getScale(keepX, keepY);
  const float shrink = current == this ? 1.0f : boardlook::kOtherColourNumberScale;
  gfx::setScale(keepX * shrink, keepY * shrink);

  gfx::setAlpha(alpha);
  if (satisfied) {
    const auto& wash = boardlook::kSatisfiedWash;
    const float k = boardlook::kSatisfiedWashShare;
    auto washed = [k](int own, int toward) { return static_cast<int>(std::lround(own + (toward - own) * k)); };
    gfx::setColor(washed(rr, wash.r), washed(gg, wash.g), washed(bb, wash.b));
  } else {
    gfx::setColor(rr, gg, bb);
  }
  TImg* disc = colorImages.disc[size].get();
  drawAtInt(disc, x, y);
  if (satisfied) gfx::setAlpha(alpha * boardlook::kSatisfiedDigitAlpha);
  if (white) gfx::setColor(255, 255, 255);
  else gfx::setColor(0, 0, 0);
  drawAtInt(tableImg(white ? colorImages.secondDigits : colorImages.digits, value, size), x, y);

  if (satisfied) {
    TImg* tick = (white ? colorImages.secondMarker : colorImages.marker)[size].get();
    const float reach = (disc ? imgWidth(*disc) : 0) * keepX * shrink * 0.36f;
    const float half = tick ? imgWidth(*tick) * keepX * shrink / 2 : 0;
    gfx::setColor(255, 255, 255);
    gfx::setAlpha(alpha);
    drawAtInt(tick, x + reach - half, y - reach - half);
  }
  gfx::setScale(keepX, keepY);
  gfx::setColor(255, 255, 255);
  gfx::setAlpha(1);
}
