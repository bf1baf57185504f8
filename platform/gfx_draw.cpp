// Drawing state, the batch of textured triangles and the primitive shapes.
#include <time.h>

#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"

namespace gfx {

namespace {
// Holds the global drawing state. Its defaults are white, full alpha, alpha blending, no rotation
// and a 1024 x 768 virtual resolution and viewport.
struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = BLEND_ALPHA;
  float rotation = 0, scaleX = 1, scaleY = 1;
  // The rotation/scale matrix, applied to offsets from the drawing point.
  float ix = 1, iy = 0, jx = 0, jy = 1;
  float originX = 0, originY = 0;
  float virtualWidth = 1024, virtualHeight = 768;
  int viewX = 0, viewY = 0, viewWidth = 1024, viewHeight = 768;
  int clearR = 0, clearG = 0, clearB = 0;
  FontPtr font;
} gState;

using detail::Vertex;
// Holds the triangles collected since the last flush. They all share gBatchTexture and
// gBatchBlend; a change of either flushes the batch first.
std::vector<Vertex> gBatch;
GLuint gBatchTexture = 0;
// -1 matches no blend mode, so the first push after a reset always starts a new batch.
int gBatchBlend = -1;
// The texture's upload serial when the batch began; it is handed to recording together with the
// texture's name.
unsigned long long gBatchSerial = 0;
// The premultiplied colour given to every vertex. It is rebuilt at the next push once it is stale.
std::uint32_t gVertexColor = 0xFFFFFFFFu;
bool gVertexColorStale = false;  // colour or alpha changed since gVertexColor was made
DrawStats gStats;
bool gShortcuts = true;
bool gTimingDriverCalls = false;
// Set by applyViewState and used to turn virtual areas into device pixels.
float gDeviceScaleX = 1, gDeviceScaleY = 1;  // device pixels per virtual unit
detail::ViewState gView;

// Builds the matrix from rotation and scale. For example, at 90 degrees and scale 1: c is 0 and s
// is 1, so ix 0, iy -1, jx 1, jy 0, and an offset of (1, 0) lands one unit down.
void updateMatrix() {
  // Scale changes far more often than rotation: the sine and cosine are kept for the angle.
  static float angle = 0, c = 1, s = 0;
  if (gState.rotation != angle) {
    angle = gState.rotation;
    const double radians = angle * M_PI / 180.0;
    c = static_cast<float>(std::cos(radians));
    s = static_cast<float>(std::sin(radians));
  }
  gState.ix = c * gState.scaleX;
  gState.iy = -s * gState.scaleY;
  gState.jx = s * gState.scaleX;
  gState.jy = c * gState.scaleY;
}

// Premultiplies the colour by alpha, with alpha clamped to 0..1 and channels to 0..255. For
// example, white at alpha 0.5 gives 128 in every byte, since lround(127.5) is 128.
void updateVertexColor() {
  gVertexColorStale = false;
  float a = std::clamp(gState.alpha, 0.0f, 1.0f);
  auto channel = [a](int value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0, 255) * a));
  };
  gVertexColor = channel(gState.r) | channel(gState.g) << 8 | channel(gState.b) << 16 |
                 static_cast<std::uint32_t>(std::lround(a * 255)) << 24;
}

// Colours are premultiplied, so alpha blending uses ONE and ONE_MINUS_SRC_ALPHA. Mask drops
// fragments with alpha below 0.5 instead of blending. Light adds; shade multiplies the destination
// by the source. Any other number blends as alpha.
void applyBlend(int mode) {
  // The alpha test is turned off first, so only the mask mode leaves it on.
  glDisable(GL_ALPHA_TEST);
  switch (mode) {
    case BLEND_MASK:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case BLEND_SOLID:
      glDisable(GL_BLEND);
      break;
    case BLEND_LIGHT:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case BLEND_SHADE:
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    default:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Only the solid and mask modes draw without blending.
bool blends(int mode) { return mode != BLEND_SOLID && mode != BLEND_MASK; }

// Device pixels a triangle fan of `count` corners covers inside the viewport: its exact area,
// cut by the share of its bounding box that lies in the viewport (exact for upright rectangles).
double coveredPixels(const detail::Corner* corners, int count) {
  // Twice the signed area, by the shoelace formula. An upright 10 x 10 square gives 200, that is,
  // an area of 100, equal to its box.
  double twiceArea = 0;
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (int i = 0; i < count; ++i) {
    const detail::Corner &a = corners[i], &b = corners[(i + 1) % count];
    twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    left = std::min(left, a.x), right = std::max(right, a.x), top = std::min(top, a.y), bottom = std::max(bottom, a.y);
  }
  const double boxArea = static_cast<double>(right - left) * (bottom - top);
  if (boxArea <= 0) return 0;
  // Corners do not include the origin yet (pushVertices adds it), so the viewport is moved by
  // minus the origin into their coordinates.
  const float viewLeft = static_cast<float>(gState.viewX) - gState.originX;
  const float viewTop = static_cast<float>(gState.viewY) - gState.originY;
  const double inWidth = std::min(right, viewLeft + gState.viewWidth) - std::max(left, viewLeft);
  const double inHeight = std::min(bottom, viewTop + gState.viewHeight) - std::max(top, viewTop);
  if (inWidth <= 0 || inHeight <= 0) return 0;
  // A 10 x 10 unit square with half of it outside the viewport gives 100 x 5/10 = 50 units. At 2
  // device pixels per unit each way, that is 200 pixels.
  return std::abs(twiceArea) * 0.5 * (inWidth * inHeight / boxArea) * gDeviceScaleX * gDeviceScaleY;
}

// Called after the shortcut that drops invisible drawing, so only what is pushed is counted.
void countPixels(const detail::Corner* corners, int count, int blend) {
  const double pixels = coveredPixels(corners, count);
  (blends(blend) ? gStats.pixelsBlended : gStats.pixelsOpaque) += pixels;
}

// Adds the triangles listed by order (indices into corners) to the batch, starting a new batch
// when the texture or blend changes.
void pushVertices(detail::Texture& texture, bool opaque, const detail::Corner* corners, int cornerCount,
                  const int* order, int count) {
  if (!detail::contextAlive()) return;
  if (gVertexColorStale) updateVertexColor();
  int blend = gState.blend;
  if (gShortcuts && blends(blend)) {
    // A blend that adds nothing leaves every pixel as it was; an opaque source at full
    // alpha replaces what is under it, so it needs no blending. Not in the cached layer,
    // though: drawn there unblended, painted tiles made the software driver hold more memory
    // with each one until the level ended (150 MB over a 25 x 25 Fill level), and the layer
    // is drawn in full only on the frames it changes.
    if (gVertexColor == 0) return;
    // Needs an alpha byte of 255, which only an alpha of 1 or more gives after clamping.
    if (blend == BLEND_ALPHA && opaque && gVertexColor >> 24 == 255 && !detail::layerRecording()) blend = BLEND_SOLID;
  }
  countPixels(corners, cornerCount, blend);
  // Binding comes before the batch comparison: it may upload, flush and give a texture from an
  // older context a new name.
  GLuint id = texture.bind();
  if (id != gBatchTexture || blend != gBatchBlend) {
    detail::flushBatch();
    gBatchTexture = id;
    // The serial is read after bind, so it belongs to the upload the batch will use.
    gBatchSerial = texture.serial;
    gBatchBlend = blend;
  }
  for (int i = 0; i < count; ++i) {
    const detail::Corner& c = corners[order[i]];
    // The origin is added here, so everything before this works in origin-relative coordinates.
    gBatch.push_back({c.x + gState.originX, c.y + gState.originY, c.u, c.v, gVertexColor});
  }
}
}  // namespace

namespace detail {

namespace {
// CPU time of the calling thread, in nanoseconds.
long long threadCpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}
}  // namespace

// -1 marks a timer made while timing was off; it adds nothing when destroyed, even if timing is
// switched on meanwhile.
DriverCallTimer::DriverCallTimer() : start_(gTimingDriverCalls ? threadCpuNanos() : -1) {}

DriverCallTimer::~DriverCallTimer() {
  if (start_ < 0) return;
  gStats.driverNanos += threadCpuNanos() - start_;
  ++gStats.driverCallsTimed;
}

// Rounds to nearest: a channel of 255 at alpha 128 gives (32640 + 127) / 255 = 128. Opaque pixels
// are returned unchanged.
std::uint32_t premultiply(std::uint32_t rgba) {
  std::uint32_t a = rgba >> 24;
  if (a == 255) return rgba;
  auto scaled = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
  return scaled(rgba & 0xFF) | scaled((rgba >> 8) & 0xFF) << 8 | scaled((rgba >> 16) & 0xFF) << 16 | a << 24;
}

Texture::~Texture() {
  if (id && contextAlive()) {
    // Batches not yet sent may still use this texture's name, so they go out before it is deleted.
    sendPendingDrawing();
    glDeleteTextures(1, &id);
  }
}

// Returns the driver's name for the texture, uploading it first when it is dirty or was made for
// an older context; 0 without a context.
GLuint Texture::bind() {
  if (!contextAlive()) return 0;
  if (id && context_ != contextNumber()) {
    // Made for a context that is gone: only kept pixels, or a picture's file bytes, can be
    // sent again.
    id = 0;
    if (keepPixels || encoded || !pixels.empty()) dirty = true, dirtyRowsOnly_ = false;
  }
  if (id && !dirty) return id;
  // Pixels that have only their file's bytes are decoded here, just before the upload needs them.
  sendPendingDrawing();  // the pending triangles may use this texture's old pixels
  if (pixels.empty() && encoded) decodeEncoded(*this);
  DriverCallTimer inDriver;
  upload();
  // Upload leaves this texture bound; this puts back the binding of the batch being built.
  glBindTexture(GL_TEXTURE_2D, gBatchTexture);
  return id;
}

// Sends only the dirty rows when just those changed and a name exists; otherwise makes the whole
// texture anew, with its parameters.
void Texture::upload() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (id && dirtyRowsOnly_) {
    glBindTexture(GL_TEXTURE_2D, id);
    // For example, rows 10 to 20 of a 1024-wide page send 10 rows, starting at pixel 10240 of the
    // vector.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, width, dirtyBottom_ - dirtyTop_, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data() + static_cast<std::size_t>(dirtyTop_) * static_cast<std::size_t>(width));
  } else {
    if (!id) glGenTextures(1, &id);
    context_ = contextNumber();
    glBindTexture(GL_TEXTURE_2D, id);
    // Mipmapping takes precedence over the filtered flag when shrinking.
    GLint minFilter = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : (filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Set before glTexImage2D, so the driver builds the mipmap levels when level 0 arrives.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
    // A texture may hold only its top rows so far (an atlas page being filled): the rest is
    // left to the driver until pictures arrive there.
    const int rowsHeld = width > 0 ? static_cast<int>(pixels.size() / static_cast<std::size_t>(width)) : 0;
    // A new atlas page holds 1024 x 4 pixels, that is 4 rows. The texture is made at its full 1024
    // rows with no data, and only those 4 rows are sent.
    if (rowsHeld >= height) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      if (rowsHeld > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rowsHeld, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
  }
  static unsigned long long uploads = 0;
  // The counter is shared by all textures, so each upload gets a serial no other upload has had.
  serial = ++uploads;
  dirty = false;
  dirtyRowsOnly_ = false;
  // Swapping with an empty vector frees the memory, which clear would keep.
  if (!keepPixels) std::vector<std::uint32_t>().swap(pixels);
}

// Frees the pixels now only when the driver already holds them up to date; otherwise the next
// upload frees them.
void Texture::stopKeepingPixels() {
  keepPixels = false;
  if (id && !dirty) std::vector<std::uint32_t>().swap(pixels);
}

void Texture::releasePixels() {
  // Deletes the name from the driver only while its context is the current one; the name and
  // pixels are forgotten either way, and dirty makes the next bind upload again.
  if (id && contextAlive() && context_ == contextNumber()) {
    sendPendingDrawing();
    if (gBatchTexture == id) gBatchTexture = 0;  // binding a deleted name would make it anew
    glDeleteTextures(1, &id);
  }
  id = 0;
  dirty = true;
  dirtyRowsOnly_ = false;
  std::vector<std::uint32_t>().swap(pixels);
}

// Copies the texture back from the driver so that it can be uploaded again into the next context.
// This is skipped when the pixels are already held, when file bytes can be decoded again, or when
// the name belongs to another context.
void Texture::takeBackPixelsFromDriver() {
  if (!id || !pixels.empty() || encoded || !contextAlive() || context_ != contextNumber()) return;
  sendPendingDrawing();
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, id);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindTexture(GL_TEXTURE_2D, gBatchTexture);
  dirty = true;
  dirtyRowsOnly_ = false;
}

// Widens the dirty range to cover every range marked. For example, rows 0 to 10 and then 50 to 60
// upload rows 0 to 60 together. A texture already dirty as a whole stays that way.
void Texture::markDirtyRows(int y0, int y1) {
  if (!dirty) {
    dirty = true;
    dirtyRowsOnly_ = true;
    dirtyTop_ = y0;
    dirtyBottom_ = y1;
  } else if (dirtyRowsOnly_) {
    dirtyTop_ = std::min(dirtyTop_, y0);
    dirtyBottom_ = std::max(dirtyBottom_, y1);
  }
}

void pushQuad(Texture& texture, const Corner (&corners)[4], bool opaque) {
  // Two triangles sharing the diagonal 0 to 2; the corners go around the rectangle in order.
  static const int order[6] = {0, 1, 2, 0, 2, 3};
  pushVertices(texture, opaque, corners, 4, order, 6);
}

void pushTriangle(Texture& texture, const Corner (&corners)[3], bool opaque) {
  static const int order[3] = {0, 1, 2};
  pushVertices(texture, opaque, corners, 3, order, 3);
}

void flushBatch() {
  // Without a context the batch is dropped, not kept.
  if (gBatch.empty() || !contextAlive()) {
    gBatch.clear();
    return;
  }
  // A batch that recordBatch does not take goes on to drawBatch.
  if (!recordBatch(gBatchTexture, gBatchSerial, gBatchBlend, gBatch))
    drawBatch(gBatchTexture, gBatchSerial, gBatchBlend, gBatch.data(), gBatch.size());
  gBatch.clear();
}

void sendPendingDrawing() {
  // The batch goes first so that it joins what is recorded; then the layer is interrupted and the
  // recorded frame is sent.
  flushBatch();
  layerInterrupted();
  sendRecordedFrame();
}

void drawBatch(GLuint texture, unsigned long long serial, int blend, const Vertex* vertices, std::size_t count) {
  if (!recordBatchCall(texture, serial, blend, vertices, count)) sendBatch(texture, blend, vertices, count);
}

void drawClear(std::uint32_t rgb) {
  if (!recordClear(rgb)) sendClear(rgb);
}

// Sets every piece of state each time, so a batch does not depend on the one before. The vertex
// arrays point into the interleaved Vertex records with a stride of sizeof(Vertex).
void sendBatch(GLuint texture, int blend, const Vertex* vertices, std::size_t count) {
  DriverCallTimer inDriver;
  applyBlend(blend);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].u);
  // The colour's four bytes are the packed word: red in the low byte lands first in memory on this
  // platform.
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices[0].color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
  ++gStats.drawCalls;
}

void countOpaqueQuad(const Corner (&corners)[4]) { countPixels(corners, 4, BLEND_SOLID); }

void transformRect(float x, float y, float w, float h, float hx, float hy, float (&xs)[4], float (&ys)[4]) {
  // The corners run clockwise from the top left, relative to the handle. For example, w 10, h 10,
  // handle (5, 5), drawn at (100, 100) with no rotation, span x from 95 to 105.
  const float left = -hx, top = -hy, right = w - hx, bottom = h - hy;
  const float px[4] = {left, right, right, left};
  const float py[4] = {top, top, bottom, bottom};
  for (int i = 0; i < 4; ++i) {
    xs[i] = x + px[i] * gState.ix + py[i] * gState.iy;
    ys[i] = y + px[i] * gState.jx + py[i] * gState.jy;
  }
}

void applyViewState() {
  if (!contextAlive()) return;
  // Batches already collected belong to the old view, so they are flushed before it changes.
  flushBatch();
  layerInterrupted();
  const int gw = graphicsWidth(), gh = graphicsHeight();
  // For example, 2048 device pixels over a virtual width of 1024 gives 2.
  gDeviceScaleX = static_cast<float>(gw / gState.virtualWidth);
  gDeviceScaleY = static_cast<float>(gh / gState.virtualHeight);
  // The scissor box is the viewport in device pixels, bottom-up as OpenGL counts.
  double sx = gw / gState.virtualWidth, sy = gh / gState.virtualHeight;
  int x0 = static_cast<int>(std::lround(gState.viewX * sx));
  int x1 = static_cast<int>(std::lround((gState.viewX + gState.viewWidth) * sx));
  int y0 = static_cast<int>(std::lround(gState.viewY * sy));
  int y1 = static_cast<int>(std::lround((gState.viewY + gState.viewHeight) * sy));
  // The scissor box's y is counted from the bottom: gh - y1. A full 768-unit viewport on a
  // 768-pixel window gives y 0.
  gView = {gw, gh, gState.virtualWidth, gState.virtualHeight, {x0, gh - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)}};
  if (!recordView(gView)) sendView(gView);
}

void sendView(const ViewState& view) {
  DriverCallTimer inDriver;
  glViewport(0, 0, view.windowWidth, view.windowHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom set to virtualHeight and top to 0, so y grows downward in virtual units across the
  // whole window; only the scissor box limits drawing to the viewport.
  glOrtho(0, view.virtualWidth, view.virtualHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Modulate multiplies each texel by the vertex colour; with both premultiplied, the result stays
  // premultiplied.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.scissor.x, view.scissor.y, view.scissor.width, view.scissor.height);
}

void sendClear(std::uint32_t rgb) {
  DriverCallTimer inDriver;
  // The clear uses the colour's RGB only, with an alpha of 1.
  glClearColor(red(rgb) / 255.0f, green(rgb) / 255.0f, blue(rgb) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

ViewState currentViewState() { return gView; }
DeviceBox scissorBox() { return gView.scissor; }

void resetDrawState() {
  // Whatever was collected but not flushed is discarded.
  gBatch.clear();
  gBatchTexture = 0;
  gBatchBlend = -1;
  if (contextAlive()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
  }
}

}  // namespace detail

// --- viewport and state ------------------------------------------------------

void setVirtualResolution(float width, float height) {
  // Non-positive sizes are ignored; they would make the device scale infinite or negative.
  if (width <= 0 || height <= 0) return;
  gState.virtualWidth = width;
  gState.virtualHeight = height;
  detail::applyViewState();
}
float virtualWidth() { return gState.virtualWidth; }
float virtualHeight() { return gState.virtualHeight; }

void setViewport(int x, int y, int width, int height) {
  gState.viewX = x;
  gState.viewY = y;
  gState.viewWidth = width;
  gState.viewHeight = height;
  // Sizes are not checked here; applyViewState keeps the scissor's width and height at 0 or more.
  detail::applyViewState();
}

void getViewport(int& x, int& y, int& width, int& height) {
  x = gState.viewX;
  y = gState.viewY;
  width = gState.viewWidth;
  height = gState.viewHeight;
}

// Needs no flush, since the origin is added to vertices when they are pushed.
void setOrigin(float x, float y) {
  gState.originX = x;
  gState.originY = y;
}
void getOrigin(float& x, float& y) {
  x = gState.originX;
  y = gState.originY;
}

void setClearColor(int r, int g, int b) {
  gState.clearR = r;
  gState.clearG = g;
  gState.clearB = b;
}
void getClearColor(int& r, int& g, int& b) {
  r = gState.clearR;
  g = gState.clearG;
  b = gState.clearB;
}

long long drawCalls() { return gStats.drawCalls; }
DrawStats drawStats() { return gStats; }
void setTimingDriverCalls(bool on) { gTimingDriverCalls = on; }
void setDrawingShortcuts(bool on) { gShortcuts = on; }
bool drawingShortcuts() { return gShortcuts; }

void cls() {
  if (!detail::contextAlive()) return;
  // The clear is not batched, so earlier triangles are flushed first to keep their order.
  detail::flushBatch();
  detail::layerInterrupted();
  detail::drawClear(rgba(gState.clearR, gState.clearG, gState.clearB));
}

void setColor(int r, int g, int b) {
  gState.r = r;
  gState.g = g;
  gState.b = b;
  // Only marked stale: the colour is rebuilt once at the next push, however many changes come
  // before it.
  gVertexColorStale = true;
}
void getColor(int& r, int& g, int& b) {
  r = gState.r;
  g = gState.g;
  b = gState.b;
}
void setAlpha(float alpha) {
  gState.alpha = alpha;
  gVertexColorStale = true;
}
float getAlpha() { return gState.alpha; }
// The blend is read at push time; a change starts a new batch only there.
void setBlend(int mode) { gState.blend = mode; }
int getBlend() { return gState.blend; }
void setRotation(float degrees) {
  gState.rotation = degrees;
  updateMatrix();
}
float getRotation() { return gState.rotation; }
void setScale(float sx, float sy) {
  gState.scaleX = sx;
  gState.scaleY = sy;
  updateMatrix();
}
void getScale(float& sx, float& sy) {
  sx = gState.scaleX;
  sy = gState.scaleY;
}

void setFont(const FontPtr& font) { gState.font = font; }
FontPtr getFont() { return gState.font; }

// --- drawing -----------------------------------------------------------------

void midHandle(Image& image) {
  // The handle is the image's centre, so it is drawn, rotated and scaled around that point.
  image.handleX = image.width() * 0.5f;
  image.handleY = image.height() * 0.5f;
}

void setHandle(Image& image, float x, float y) {
  image.handleX = x;
  image.handleY = y;
}

void drawImageRect(const Image& image, float x, float y, float sx, float sy, float sw, float sh, float handleX,
                   float handleY) {
  const auto& impl = static_cast<const detail::ImageImpl&>(image);
  detail::Texture& texture = *impl.texture();
  float xs[4], ys[4];
  detail::transformRect(x, y, sw, sh, handleX, handleY, xs, ys);
  // The image's place in its texture is added: on an atlas page, one past the page's border pixel.
  sx += static_cast<float>(impl.placeX());
  sy += static_cast<float>(impl.placeY());
  // For example, sx 0 with a place of 1 on a 1024-wide page gives u0 = 1/1024.
  const float u0 = sx / texture.width, v0 = sy / texture.height;
  const float u1 = (sx + sw) / texture.width, v1 = (sy + sh) / texture.height;
  const detail::Corner corners[4] = {
      {xs[0], ys[0], u0, v0}, {xs[1], ys[1], u1, v0}, {xs[2], ys[2], u1, v1}, {xs[3], ys[3], u0, v1}};
  detail::pushQuad(texture, corners, impl.opaque());
}

void drawImage(const Image& image, float x, float y, int frame) {
  const auto& impl = static_cast<const detail::ImageImpl&>(image);
  // The frame's position in the source texture.
  auto [fx, fy] = impl.frameOrigin(frame);
  drawImageRect(image, x, y, static_cast<float>(fx), static_cast<float>(fy), static_cast<float>(image.width()),
                static_cast<float>(image.height()), image.handleX, image.handleY);
}

namespace {
// Every corner samples the white spot, so the colour is the vertex colour alone. Passing opaque
// lets a shape at full alpha be drawn without blending.
void fillQuad(const float (&xs)[4], const float (&ys)[4]) {
  const detail::WhiteSpot white = detail::whiteSpot();
  const float u = white.u, v = white.v;
  const detail::Corner corners[4] = {{xs[0], ys[0], u, v}, {xs[1], ys[1], u, v}, {xs[2], ys[2], u, v},
                                     {xs[3], ys[3], u, v}};
  detail::pushQuad(white.texture, corners, true);
}
}  // namespace

void drawRect(float x, float y, float width, float height, bool filled) {
  if (filled) {
    float xs[4], ys[4];
    detail::transformRect(x, y, width, height, 0, 0, xs, ys);
    fillQuad(xs, ys);
    return;
  }
  // An outline is four one-unit bars inside the rectangle.
  float xs[4], ys[4];
  // Top and bottom bars span the full width; the side bars are shortened by one unit at each end
  // so that no pixel is covered twice. For example, width 10 and height 3 give side bars one unit
  // tall.
  const float bars[4][4] = {{0, 0, width, 1}, {0, height - 1, width, 1}, {0, 1, 1, height - 2},
                            {width - 1, 1, 1, height - 2}};
  for (const auto& bar : bars) {
    // Bars with no width or height (side bars when height is 2 or less) are skipped.
    if (bar[2] <= 0 || bar[3] <= 0) continue;
    // A negative handle offsets the bar inside the rectangle, so the whole outline rotates and
    // scales around (x, y).
    detail::transformRect(x, y, bar[2], bar[3], -bar[0], -bar[1], xs, ys);
    fillQuad(xs, ys);
  }
}

void drawLine(float x1, float y1, float x2, float y2) {
  // A bar one unit thick, rotated and scaled around the first point like other shapes.
  float dx = x2 - x1, dy = y2 - y1;
  // The far end, after the matrix is applied to the offset from the first point.
  float tx = x1 + dx * gState.ix + dy * gState.iy, ty = y1 + dx * gState.jx + dy * gState.jy;
  float length = std::hypot(tx - x1, ty - y1);
  if (length <= 0) return;
  // A normal of half a unit on each side gives the bar a thickness of one unit.
  float nx = -(ty - y1) / length * 0.5f, ny = (tx - x1) / length * 0.5f;
  const float xs[4] = {x1 + nx, tx + nx, tx - nx, x1 - nx};
  const float ys[4] = {y1 + ny, ty + ny, ty - ny, y1 - ny};
  fillQuad(xs, ys);
}

void drawOval(float x, float y, float width, float height, bool filled) {
  constexpr int kSegments = 48;
  const float rx = width * 0.5f, ry = height * 0.5f;
  auto point = [&](int i, float shrink, float& px, float& py) {
    double angle = 2 * M_PI * i / kSegments;
    // With shrink 1, the point lies on an inner ring one unit inside the outer one.
    float ox = rx + static_cast<float>(std::cos(angle)) * (rx - shrink);
    float oy = ry + static_cast<float>(std::sin(angle)) * (ry - shrink);
    px = x + ox * gState.ix + oy * gState.iy;
    py = y + ox * gState.jx + oy * gState.jy;
  };
  // The centre of the oval, passed through the same matrix as the ring.
  float cx = x + rx * gState.ix + ry * gState.iy, cy = y + rx * gState.jx + ry * gState.jy;
  for (int i = 0; i < kSegments; ++i) {
    float ax, ay, bx, by;
    point(i, 0, ax, ay);
    point(i + 1, 0, bx, by);
    if (filled) {
      const detail::WhiteSpot white = detail::whiteSpot();
      // Filled ovals are a fan of 48 triangles from the centre.
      const detail::Corner tri[3] = {{cx, cy, white.u, white.v}, {ax, ay, white.u, white.v}, {bx, by, white.u, white.v}};
      detail::pushTriangle(white.texture, tri, true);
    } else {
      float ix0, iy0, ix1, iy1;
      point(i, 1, ix0, iy0);
      point(i + 1, 1, ix1, iy1);
      // Each outline segment is a quad joining two outer points to the matching inner points.
      const float xs[4] = {ax, bx, ix1, ix0}, ys[4] = {ay, by, iy1, iy0};
      fillQuad(xs, ys);
    }
  }
}

}  // namespace gfx
