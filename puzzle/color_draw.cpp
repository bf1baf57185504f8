// How a colour prints a Fill tile's number and paints a tile.
#include "platform/gfx.h"
#include "puzzle/color.h"
#include "puzzle/tile.h"
#include "resources/img.h"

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

}  // namespace

void TColor::draw(float x, float y, int size, int set) const {
  if (set < 0 || set > 1 || !validSize(size)) return;
  gfx::setColor(255, 255, 255);
  drawAtInt(img[set][size].get(), x, y);
}

void TColor::drawNumber(float x, float y, int value, int size, const TTile* tile, const TColor* current, float alpha,
                        int tinted) const {
  if (alpha == 0) return;
  const bool dark = ForceBlack(tile);
  if (tinted && dark) gfx::setColor(255, 255, 255);
  else gfx::setColor(rr, gg, bb);
  gfx::setAlpha(current == this ? alpha : 0.3f * alpha);
  TImg* digit = tableImg(colorImages.digits, value, size);
  if (dark) {
    gfx::setColor(255, 255, 255);
    digit = tableImg(colorImages.secondDigits, value, size);
  }
  drawAtInt(digit, x, y);
  gfx::setColor(255, 255, 255);
  if (tile && tile->count == tile->userCount && validSize(size)) {
    TImg* marker = colorImages.marker[size].get();
    if (dark) {
      marker = colorImages.secondMarker[size].get();
    } else {
      gfx::setColor(rr, gg, bb);
    }
    const float w = digit ? imgWidth(*digit) : 0, h = digit ? imgHeight(*digit) : 0;
    drawAtInt(marker, x + w * 0.26f, y - h * 0.4f);
    gfx::setColor(255, 255, 255);
    gfx::setAlpha(1);
  }
  gfx::setAlpha(1);
}

void TColor::drawNumberAsFlying(float x, float y, int value, int size, const TTile*, const TColor* current) const {
  gfx::setColor(rr, gg, bb);
  gfx::setAlpha(gfx::getAlpha() * (current == this ? 1.0f : 0.3f));
  drawAtInt(tableImg(colorImages.digits, value, size), x, y);
  gfx::setColor(255, 255, 255);
}
