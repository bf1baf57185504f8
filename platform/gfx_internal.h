#pragma once
// Shared state of the drawing layer's source files. Not part of the game's interface.

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx.h"

namespace gfx::detail {

// One OpenGL texture with its pixels kept on the CPU until the first draw, so that images
// can be loaded before the window (and its context) exists. Pixels are premultiplied.
struct Texture {
  GLuint id = 0;
  int width = 0, height = 0;
  bool filtered = true, mipmapped = false;
  bool keepPixels = false;  // glyph pages keep theirs to add glyphs later
  bool dirty = true;
  std::vector<std::uint32_t> pixels;
  ~Texture();
  GLuint bind();  // uploads when needed; 0 without a context
};
using TexturePtr = std::shared_ptr<Texture>;

class ImageImpl final : public Image {
 public:
  ImageImpl(TexturePtr texture, int frameWidth, int frameHeight, std::vector<std::pair<int, int>> frameOrigins)
      : texture_(std::move(texture)), frameWidth_(frameWidth), frameHeight_(frameHeight),
        frameOrigins_(std::move(frameOrigins)) {}
  int width() const override { return frameWidth_; }
  int height() const override { return frameHeight_; }
  int frames() const override { return static_cast<int>(frameOrigins_.size()); }
  const TexturePtr& texture() const { return texture_; }
  std::pair<int, int> frameOrigin(int frame) const {
    if (frame < 0 || frame >= frames()) frame = 0;
    return frameOrigins_[static_cast<std::size_t>(frame)];
  }

 private:
  TexturePtr texture_;
  int frameWidth_, frameHeight_;
  std::vector<std::pair<int, int>> frameOrigins_;
};

bool contextAlive();
SDL_Window* window();

// Textured, coloured quad in virtual coordinates (before the origin is added); corners in
// the order top-left, top-right, bottom-right, bottom-left.
struct Corner {
  float x, y, u, v;
};
void pushQuad(Texture& texture, const Corner (&corners)[4]);
void pushTriangle(Texture& texture, const Corner (&corners)[3]);
void flushBatch();
Texture& whiteTexture();

// Places a w x h rectangle whose handle is (hx, hy) at (x, y) with the current scale and
// rotation; writes the four positions.
void transformRect(float x, float y, float w, float h, float hx, float hy, float (&xs)[4], float (&ys)[4]);

// Called by the display after a mode change so that projection and scissor follow it.
void applyViewState();
void resetDrawState();

// Reads device pixels (origin top-left) of the back buffer, opaque.
std::vector<std::uint32_t> readDevicePixels(int x, int y, int width, int height);

std::uint32_t premultiply(std::uint32_t rgba);

}  // namespace gfx::detail
