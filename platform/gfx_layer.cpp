// The cached layer: the part of a frame under everything else, kept as a picture while it
// stays the same, so that the driver fills each of its pixels once, without blending,
// instead of blending background, frame and tiles over one another every frame.
#include <algorithm>
#include <cstring>

#include "platform/gfx_internal.h"

namespace gfx {

namespace {
struct Batch {
  GLuint texture;
  unsigned long long serial;
  int blend;
  std::size_t first, count;
  bool operator==(const Batch&) const = default;
};

// What a layer drew: its batches in order, and where.
struct Recording {
  int context = 0;
  int windowWidth = 0, windowHeight = 0;
  float virtualWidth = 0, virtualHeight = 0;
  detail::DeviceBox scissor;
  int clearColor[3] = {0, 0, 0};  // what shows where the layer draws nothing
  std::vector<Batch> batches;
  std::vector<detail::Vertex> vertices;
  bool complete = false;  // nothing interrupted it

  bool sameAs(const Recording& other) const {
    return complete && other.complete && context == other.context && windowWidth == other.windowWidth &&
           windowHeight == other.windowHeight && virtualWidth == other.virtualWidth &&
           virtualHeight == other.virtualHeight && scissor == other.scissor &&
           std::equal(clearColor, clearColor + 3, other.clearColor) && batches == other.batches &&
           vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(detail::Vertex)) == 0;
  }
  void clear() {
    batches.clear();
    vertices.clear();
    complete = false;
  }
};

struct Kept {
  GLuint texture = 0;
  int context = 0;
  int width = 0, height = 0;
  bool holdsPrevious = false;  // the picture is that of the previous recording
} gKept;

Recording gPrevious, gCurrent;
bool gRecording = false;

void sendRecorded() {
  for (const Batch& batch : gCurrent.batches)
    detail::drawBatch(batch.texture, batch.serial, batch.blend, gCurrent.vertices.data() + batch.first, batch.count);
}

bool keptTextureReady() {
  if (gKept.texture && gKept.context == detail::contextNumber()) return true;
  gKept = {};  // a texture of a gone context went with it
  glGenTextures(1, &gKept.texture);
  if (!gKept.texture) return false;
  gKept.context = detail::contextNumber();
  return true;
}

// Copies the window's drawn pixels under the viewport into the kept texture, at the same place.
void keepPicture() {
  detail::sendPendingDrawing();
  detail::DriverCallTimer inDriver;
  if (!keptTextureReady()) return;
  const int gw = graphicsWidth(), gh = graphicsHeight();
  glBindTexture(GL_TEXTURE_2D, gKept.texture);
  if (gKept.width != gw || gKept.height != gh) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, gw, gh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gKept.width = gw;
    gKept.height = gh;
  }
  const detail::DeviceBox box = detail::scissorBox();
  glReadBuffer(GL_BACK);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box.x, box.y, box.x, box.y, box.width, box.height);
  gKept.holdsPrevious = true;
}

// The kept picture over the whole window, one texel a device pixel, without blending; the
// scissor lets only the viewport through.
void drawKeptPicture() {
  const float w = virtualWidth(), h = virtualHeight();
  float originX, originY;
  getOrigin(originX, originY);
  const detail::Vertex corners[4] = {{0, 0, 0, 1, 0xFFFFFFFFu}, {w, 0, 1, 1, 0xFFFFFFFFu},
                                     {w, h, 1, 0, 0xFFFFFFFFu}, {0, h, 0, 0, 0xFFFFFFFFu}};
  const detail::Vertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  // Serial 0: the kept picture changes only where keepPicture sends the frame as it stands.
  detail::drawBatch(gKept.texture, 0, BLEND_SOLID, triangles, 6);
  const detail::Corner counted[4] = {{-originX, -originY, 0, 0}, {w - originX, -originY, 0, 0},
                                     {w - originX, h - originY, 0, 0}, {-originX, h - originY, 0, 0}};
  detail::countOpaqueQuad(counted);
}
}  // namespace

namespace detail {
bool layerRecording() { return gRecording; }

bool recordBatch(GLuint texture, unsigned long long serial, int blend, const std::vector<Vertex>& vertices) {
  if (!gRecording) return false;
  gCurrent.batches.push_back({texture, serial, blend, gCurrent.vertices.size(), vertices.size()});
  gCurrent.vertices.insert(gCurrent.vertices.end(), vertices.begin(), vertices.end());
  return true;
}

void layerInterrupted() {
  if (!gRecording) return;
  gRecording = false;
  sendRecorded();
  gCurrent.complete = false;
}
}  // namespace detail

void beginCachedLayer() {
  detail::flushBatch();
  gRecording = false;
  gCurrent.clear();
  if (!drawingShortcuts() || !detail::contextAlive()) return;
  gCurrent.context = detail::contextNumber();
  gCurrent.windowWidth = graphicsWidth();
  gCurrent.windowHeight = graphicsHeight();
  gCurrent.virtualWidth = virtualWidth();
  gCurrent.virtualHeight = virtualHeight();
  gCurrent.scissor = detail::scissorBox();
  getClearColor(gCurrent.clearColor[0], gCurrent.clearColor[1], gCurrent.clearColor[2]);
  gCurrent.complete = true;
  gRecording = true;
}

void endCachedLayer() {
  detail::flushBatch();
  const bool recorded = gRecording;
  gRecording = false;
  if (recorded) {
    // A layer is kept once it has come out the same twice: while it changes every frame
    // (tiles flying in, a fade) keeping it would only cost a copy.
    const bool same = gCurrent.sameAs(gPrevious);
    if (same && gKept.holdsPrevious && gKept.context == detail::contextNumber()) {
      drawKeptPicture();
    } else {
      sendRecorded();
      gKept.holdsPrevious = false;
      if (same) keepPicture();
    }
  } else {
    gKept.holdsPrevious = false;
  }
  std::swap(gPrevious, gCurrent);
  gCurrent.clear();
}

}  // namespace gfx
