/*
 * Builds one patterned 64 x 64 image, then for each frame clears, draws `images` rotated and
 * tinted quarters of it and flips, timing the drawing calls and the flip apart and printing their
 * averages per frame.
 */
#include "core/draw_bench.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/gfx.h"

int runDrawBench(int images, int frames) {
  // One 64 x 64 atlas of four 32 x 32 frames, as tiles and effects use them.
  std::vector<std::uint32_t> pixels(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      pixels[static_cast<std::size_t>(y * 64 + x)] = gfx::rgba(x * 4, y * 4, 128, (x + y) % 7 ? 255 : 128);
  gfx::ImagePtr atlas = gfx::createImage(64, 64, pixels);
  // Returns 1 when the image cannot be made, before any frame is drawn.
  if (!atlas) return 1;
  using Clock = std::chrono::steady_clock;
  Clock::duration drawing{}, flipping{};
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = Clock::now();
    gfx::cls();
    gfx::setBlend(gfx::BLEND_ALPHA);
    for (int i = 0; i < images; ++i) {
      gfx::setRotation(static_cast<float>((i * 7 + frame) % 360));
      gfx::setAlpha(0.5f + static_cast<float>(i % 2) * 0.5f);
      gfx::setColor(255, 255 - i % 128, 255);
      // Positions wrap within 1000 x 740 and the source cycles through the four 32 x 32 quarters:
      // image 3 goes to (111, 159) and takes the quarter at (32, 32).
      gfx::drawImageRect(*atlas, static_cast<float>(i * 37 % 1000), static_cast<float>(i * 53 % 740),
                         static_cast<float>(i % 2 * 32), static_cast<float>(i / 2 % 2 * 32), 32, 32, 16, 16);
    }
    const auto drawn = Clock::now();
    gfx::flip();
    drawing += drawn - start;
    flipping += Clock::now() - drawn;
  }
  auto perFrame = [frames](Clock::duration total) {
    return std::chrono::duration<double, std::milli>(total).count() / frames;
  };
  std::printf("bench: %d images a frame, %d frames: drawing calls %.3f ms a frame, flip %.3f ms a frame\n", images,
              frames, perFrame(drawing), perFrame(flipping));
  return 0;
}
