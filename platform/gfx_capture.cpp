// Reading back what was drawn: the logical picture, the whole window, PNG files.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gfx_internal.h"

namespace gfx {

namespace detail {
// Reads a rectangle of the back buffer given in device pixels counted from the top, and returns
// its rows from the top down. It returns an empty vector when there is no context or the size is
// not positive.
std::vector<std::uint32_t> readDevicePixels(int x, int y, int width, int height) {
  if (!contextAlive() || width <= 0 || height <= 0) return {};
  // Batches still held or recorded have to reach the driver first; otherwise the pixels read would
  // miss the latest drawing.
  sendPendingDrawing();
  const int gh = graphicsHeight();
  std::vector<std::uint32_t> bottomUp(static_cast<std::size_t>(width) * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadBuffer(GL_BACK);
  // OpenGL counts rows from the bottom, so a rectangle y rows from the top starts at gh - y -
  // height. For example, gh 768, y 0 and height 100 read from row 668.
  glReadPixels(x, gh - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint32_t> topDown(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    const std::uint32_t* source = &bottomUp[static_cast<std::size_t>(height - 1 - row) * width];
    std::uint32_t* target = &topDown[static_cast<std::size_t>(row) * width];
    // The alpha byte is forced to 255, so the picture comes out opaque whatever alpha the buffer
    // holds.
    for (int column = 0; column < width; ++column) target[column] = source[column] | 0xFF000000u;
  }
  return topDown;
}
}  // namespace detail

namespace {
// Bilinear resampling of an opaque picture to another size.
std::vector<std::uint32_t> resample(const std::vector<std::uint32_t>& source, int sw, int sh, int tw, int th) {
  // Pictures of the same size are returned as they are, without interpolation.
  if (sw == tw && sh == th) return source;
  std::vector<std::uint32_t> target(static_cast<std::size_t>(tw) * th);
  auto at = [&](int x, int y) { return source[static_cast<std::size_t>(y) * sw + x]; };
  for (int ty = 0; ty < th; ++ty) {
    // Maps the centre of each target row to the source and clamps it to the edges. For example, sh
    // 1536, th 768 and ty 0 give fy 0.5: rows 0 and 1 are weighted equally.
    float fy = std::clamp((ty + 0.5f) * sh / th - 0.5f, 0.0f, static_cast<float>(sh - 1));
    int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, sh - 1);
    float wy = fy - y0;
    for (int tx = 0; tx < tw; ++tx) {
      float fx = std::clamp((tx + 0.5f) * sw / tw - 0.5f, 0.0f, static_cast<float>(sw - 1));
      int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, sw - 1);
      float wx = fx - x0;
      std::uint32_t result = 0xFF000000u;
      // Only the three colour bytes are interpolated; alpha stays 255 because the source is
      // opaque.
      for (int shift = 0; shift < 24; shift += 8) {
        auto c = [&](int x, int y) { return static_cast<float>((at(x, y) >> shift) & 0xFF); };
        float top = c(x0, y0) * (1 - wx) + c(x1, y0) * wx;
        float bottom = c(x0, y1) * (1 - wx) + c(x1, y1) * wx;
        result |= static_cast<std::uint32_t>(std::lround(top * (1 - wy) + bottom * wy)) << shift;
      }
      target[static_cast<std::size_t>(ty) * tw + tx] = result;
    }
  }
  return target;
}
}  // namespace

std::vector<std::uint32_t> readLogicalPicture(int& width, int& height) {
  width = height = 0;
  if (!detail::contextAlive()) return {};
  // The picture starts at the origin; the viewport, whose corner is rounded to whole
  // units, only gives its size.
  int vx, vy, vw, vh;
  getViewport(vx, vy, vw, vh);
  float ox, oy;
  getOrigin(ox, oy);
  // Device pixels per virtual unit. For example, a 2048-pixel-wide window at a virtual width of
  // 1024 gives 2.
  const double sx = graphicsWidth() / virtualWidth(), sy = graphicsHeight() / virtualHeight();
  // With origin 0, vw 1024 and sx 2, x0 is 0 and x1 is 2048: the device rectangle the viewport's
  // size covers from the origin.
  int x0 = static_cast<int>(std::lround(ox * sx)), x1 = static_cast<int>(std::lround((ox + vw) * sx));
  int y0 = static_cast<int>(std::lround(oy * sy)), y1 = static_cast<int>(std::lround((oy + vh) * sy));
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, graphicsWidth());
  y1 = std::min(y1, graphicsHeight());
  // Width and height stay 0 on every early return, so callers can test either of them.
  if (x1 <= x0 || y1 <= y0 || vw <= 0 || vh <= 0) return {};
  std::vector<std::uint32_t> device = detail::readDevicePixels(x0, y0, x1 - x0, y1 - y0);
  width = vw;
  height = vh;
  // The device rectangle is read at its own size and then resampled to the viewport's size in
  // virtual units.
  return resample(device, x1 - x0, y1 - y0, vw, vh);
}

std::vector<std::uint32_t> readWindowPicture(int& width, int& height) {
  width = graphicsWidth();
  height = graphicsHeight();
  std::vector<std::uint32_t> pixels = detail::readDevicePixels(0, 0, width, height);
  // Without a context nothing is read, and the sizes are reset to zero to match.
  if (pixels.empty()) width = height = 0;
  return pixels;
}

bool savePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba) {
  // The pixel count must match width times height exactly, or nothing is written.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // Uses libpng's simplified API. A row stride of 0 means tightly packed rows, and the R, G, B, A
  // byte order in memory matches PNG_FORMAT_RGBA.
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace gfx
