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
  bool keepPixels = false;  // glyph and atlas pages keep theirs to add more later
  // A big picture is decoded from its file's bytes only when it is first drawn (and again
  // after the context was lost); until then `pixels` is empty.
  std::shared_ptr<const std::vector<unsigned char>> encoded;
  bool decodedOpaque = false;  // found when decoded: every pixel has full alpha
  bool dirty = true;
  unsigned long long serial = 0;  // changes with every upload: same serial, same pixels
  std::vector<std::uint32_t> pixels;
  ~Texture();
  GLuint bind();  // uploads when needed; 0 without a context
  // Only rows y0 .. y1 - 1 changed: the next bind sends just those (the whole texture when
  // it was marked dirty otherwise meanwhile).
  void markDirtyRows(int y0, int y1);
  // Nothing more will be added: the pixels are let go once the driver holds them.
  void stopKeepingPixels();
  // Before the context goes: a texture whose pixels only the driver holds takes them back,
  // so that the next context can be given them.
  void takeBackPixelsFromDriver();
  // Lets go of its pixels and of the driver's texture; a picture with its file's bytes is
  // decoded again at the next bind.
  void releasePixels();

 private:
  bool dirtyRowsOnly_ = false;
  int dirtyTop_ = 0, dirtyBottom_ = 0;
  int context_ = 0;  // the context the id belongs to
  void upload();
};
using TexturePtr = std::shared_ptr<Texture>;

class ImageImpl final : public Image {
 public:
  // (placeX, placeY): where the picture lies on its texture, which it may share with others.
  // `opaque`: every pixel has full alpha.
  ImageImpl(TexturePtr texture, int frameWidth, int frameHeight, std::vector<std::pair<int, int>> frameOrigins,
            bool opaque, int placeX = 0, int placeY = 0)
      : texture_(std::move(texture)), frameWidth_(frameWidth), frameHeight_(frameHeight),
        frameOrigins_(std::move(frameOrigins)), opaque_(opaque), placeX_(placeX), placeY_(placeY) {}
  // A picture for an atlas page, decoded from its file's bytes and put on a page when it is
  // drawn, and again after the pages were let go.
  ImageImpl(std::shared_ptr<const std::vector<unsigned char>> bytes, int width, int height, bool opaque)
      : frameWidth_(width), frameHeight_(height), frameOrigins_{{0, 0}}, opaque_(opaque), placeX_(0), placeY_(0),
        atlasBytes_(std::move(bytes)) {}
  bool opaque() const {
    place();
    return opaque_ || (texture_->encoded && texture_->decodedOpaque);
  }
  int placeX() const { return place(), placeX_; }
  int placeY() const { return place(), placeY_; }
  int width() const override { return frameWidth_; }
  int height() const override { return frameHeight_; }
  int frames() const override { return static_cast<int>(frameOrigins_.size()); }
  const TexturePtr& texture() const { return place(), texture_; }
  // The file's bytes when the picture is still to be decoded before it can be drawn.
  std::shared_ptr<const std::vector<unsigned char>> bytesToDecode() const;
  std::pair<int, int> frameOrigin(int frame) const {
    if (frame < 0 || frame >= frames()) frame = 0;
    return frameOrigins_[static_cast<std::size_t>(frame)];
  }

 private:
  void place() const;  // an atlas picture not on a current page is decoded and put on one
  mutable TexturePtr texture_;
  int frameWidth_, frameHeight_;
  std::vector<std::pair<int, int>> frameOrigins_;
  mutable bool opaque_;
  mutable int placeX_, placeY_;
  std::shared_ptr<const std::vector<unsigned char>> atlasBytes_;
  mutable unsigned atlasGeneration_ = 0;
};

// Small pictures share big textures (atlas pages), so that a screen's many small images and
// its filled shapes reach OpenGL in a few batches rather than one per image. Each picture
// gets a one-pixel copy of its edge all round, so filtering at its edge sees what it would
// see on a texture of its own. None when the picture is too big to share.
struct AtlasPlace {
  TexturePtr page;
  int x = 0, y = 0;
};
std::shared_ptr<AtlasPlace> placeInAtlas(int width, int height, const std::vector<std::uint32_t>& premultiplied);
// Called before the context is deleted: full pages take their pixels back from the driver.
void keepAtlasPagesForTheNextContext();
// Lets go of every page; pictures are put on new pages when next drawn.
void releaseAtlasPages();
// Changes whenever the pages are let go.
unsigned atlasGeneration();
// The atlas pages as they stand (for tests of what they keep).
std::vector<TexturePtr> atlasPages();

// Where filled shapes take their white from: a white block on the first atlas page.
struct WhiteSpot {
  Texture& texture;
  float u, v;
};
WhiteSpot whiteSpot();

// Counts the OpenGL contexts made so far; a texture made in an earlier one is sent again.
int contextNumber();

bool contextAlive();
SDL_Window* window();

// Called after each swap: waits until the frame before this one is finished, so that at most
// one frame is ever queued in the driver. forgetFrameFences() before the context goes.
void frameSwapped();
void forgetFrameFences();

// A rectangle of device pixels, bottom-up as OpenGL counts.
struct DeviceBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DeviceBox&) const = default;
};

// What OpenGL is told of the viewport: the window's size, the virtual resolution (the
// projection) and the scissor box.
struct ViewState {
  int windowWidth = 0, windowHeight = 0;
  float virtualWidth = 0, virtualHeight = 0;
  DeviceBox scissor;
  bool operator==(const ViewState&) const = default;
};
ViewState currentViewState();

// Textured, coloured quad in virtual coordinates (before the origin is added); corners in
// the order top-left, top-right, bottom-right, bottom-left.
struct Corner {
  float x, y, u, v;
};
// `opaque`: the texture's pixels under the shape all have full alpha.
void pushQuad(Texture& texture, const Corner (&corners)[4], bool opaque);
void pushTriangle(Texture& texture, const Corner (&corners)[3], bool opaque);
void flushBatch();

// A corner as OpenGL gets it: absolute virtual coordinates.
struct Vertex {
  float x, y, u, v;
  std::uint32_t color;  // premultiplied RGBA bytes
};
// Draws triangles: to the frame recorder while it records, else to OpenGL at once. `serial`
// is the texture's (see Texture::serial).
void drawBatch(GLuint texture, unsigned long long serial, int blend, const Vertex* vertices, std::size_t count);
// Draws the clear colour over the scissor box, as drawBatch does.
void drawClear(std::uint32_t rgb);

// The only calls that put pixels on the back buffer, straight to OpenGL.
void sendView(const ViewState& view);
void sendClear(std::uint32_t rgb);
void sendBatch(GLuint texture, int blend, const Vertex* vertices, std::size_t count);

// Before any other OpenGL call (an upload, a read, a copy, a delete, a mode change): what the
// batch, the cached layer and the frame recorder hold goes to OpenGL first.
void sendPendingDrawing();

// The frame recorder. While unchanged frames are skipped (gfx::setSkippingUnchangedFrames),
// a frame's view changes, clears and batches are kept in a list instead of reaching OpenGL.
// record*() return false when nothing records: the caller sends the call itself.
bool recordView(const ViewState& view);
bool recordClear(std::uint32_t rgb);
bool recordBatchCall(GLuint texture, unsigned long long serial, int blend, const Vertex* vertices, std::size_t count);
// Sends what the frame recorded so far; the rest of the frame goes straight to OpenGL, and
// the frame is shown.
void sendRecordedFrame();
// At the flip: whether the frame is to be swapped. A recorded frame the same as the last one
// shown is dropped without any OpenGL call; any other is sent now.
bool finishRecordedFrame();
// The window lost what it showed (exposed, resized, a new mode): the next frame is drawn.
void redrawNextFrame();
// Counts a quad drawn without blending in the drawing statistics.
void countOpaqueQuad(const Corner (&corners)[4]);

// While a cached layer records, a flushed batch goes to it instead of OpenGL (false: nothing
// records). Anything else that touches OpenGL calls layerInterrupted() first: the layer then
// sends what it holds and stops recording for this frame.
bool recordBatch(GLuint texture, unsigned long long serial, int blend, const std::vector<Vertex>& vertices);
void layerInterrupted();
bool layerRecording();

// Adds the thread CPU time its scope takes to the driver's share of the drawing statistics,
// while driver calls are timed; around OpenGL calls (and the swap) only, never around the
// game's own work, and never nested.
class DriverCallTimer {
 public:
  DriverCallTimer();
  ~DriverCallTimer();
  DriverCallTimer(const DriverCallTimer&) = delete;
  DriverCallTimer& operator=(const DriverCallTimer&) = delete;

 private:
  long long start_ = -1;
};

DeviceBox scissorBox();  // where the current viewport lets drawing through

// Places a w x h rectangle whose handle is (hx, hy) at (x, y) with the current scale and
// rotation; writes the four positions.
void transformRect(float x, float y, float w, float h, float hx, float hy, float (&xs)[4], float (&ys)[4]);

// Called by the display after a mode change so that projection and scissor follow it.
void applyViewState();
void resetDrawState();

// Reads device pixels (origin top-left) of the back buffer, opaque.
std::vector<std::uint32_t> readDevicePixels(int x, int y, int width, int height);

std::uint32_t premultiply(std::uint32_t rgba);

// Fills `texture.pixels` from `texture.encoded`; a picture that cannot be decoded after all
// becomes transparent (and is reported on standard error).
void decodeEncoded(Texture& texture);
// Decodes a picture's file bytes, or takes what gfx::decodeAhead made of them (waiting for it
// when it is under way).
bool decodePicture(const std::shared_ptr<const std::vector<unsigned char>>& bytes, int& width, int& height,
                   std::vector<std::uint32_t>& rgba);
// Drops what was decoded ahead and not drawn yet.
void forgetDecodedAhead();
// Whether a picture of that size can share an atlas page.
bool fitsAtlas(int width, int height);

}  // namespace gfx::detail
