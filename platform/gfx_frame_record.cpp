// Skipping frames that are the same as the last one shown. The software driver does its work
// at the swap, so a frame has to be known to be the same before anything of it reaches
// OpenGL: its view changes, clears and batches are kept in a list, and at the flip the list
// is sent only when it differs from the last one shown.
#include <cstring>
#include <variant>

#include "platform/gfx_internal.h"
#include "platform/system.h"

namespace gfx {

namespace {
struct Clear {
  std::uint32_t rgb;
  bool operator==(const Clear&) const = default;
};
struct Batch {
  GLuint texture;
  unsigned long long serial;  // the texture's pixels: same serial, same pixels
  int blend;
  std::size_t first, count;
  bool operator==(const Batch&) const = default;
};
using Command = std::variant<detail::ViewState, Clear, Batch>;

struct Frame {
  std::vector<Command> commands;
  std::vector<detail::Vertex> vertices;

  bool sameAs(const Frame& other) const {
    return commands == other.commands && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(detail::Vertex)) == 0;
  }
  void send() const {
    for (const Command& command : commands) {
      if (const auto* view = std::get_if<detail::ViewState>(&command)) {
        detail::sendView(*view);
      } else if (const auto* clear = std::get_if<Clear>(&command)) {
        detail::sendClear(clear->rgb);
      } else {
        const Batch& batch = std::get<Batch>(command);
        detail::sendBatch(batch.texture, batch.blend, vertices.data() + batch.first, batch.count);
      }
    }
  }
  void clear() {
    commands.clear();
    vertices.clear();
  }
};

bool gSkipping = false;
bool gRecording = false;   // this frame's drawing goes to gCurrent
bool gShownKnown = false;  // gShown is the last frame shown
bool gRedraw = false;
Frame gCurrent, gShown;

void startFrame() {
  gCurrent.clear();
  gRecording = gSkipping && !sys::fixedStep() && detail::contextAlive();
  // The frame starts from the view the last one left: two frames with the same calls but
  // different views to start from draw different pictures.
  if (gRecording) gCurrent.commands.emplace_back(detail::currentViewState());
}
}  // namespace

void setSkippingUnchangedFrames(bool on) {
  if (on == gSkipping) return;
  if (!on) detail::sendRecordedFrame();
  gSkipping = on;
  gShownKnown = false;
}

namespace detail {

bool recordView(const ViewState& view) {
  if (!gRecording) return false;
  gCurrent.commands.emplace_back(view);
  return true;
}

bool recordClear(std::uint32_t rgb) {
  if (!gRecording) return false;
  gCurrent.commands.emplace_back(Clear{rgb});
  return true;
}

bool recordBatchCall(GLuint texture, unsigned long long serial, int blend, const Vertex* vertices, std::size_t count) {
  if (!gRecording) return false;
  gCurrent.commands.emplace_back(Batch{texture, serial, blend, gCurrent.vertices.size(), count});
  gCurrent.vertices.insert(gCurrent.vertices.end(), vertices, vertices + count);
  return true;
}

void sendRecordedFrame() {
  if (!gRecording) return;
  gRecording = false;
  if (contextAlive()) gCurrent.send();
  gCurrent.clear();
}

bool finishRecordedFrame() {
  bool show = true;
  if (!gRecording) {
    gShownKnown = false;  // drawn straight to OpenGL, at least in part: nothing to compare with
  } else if (gShownKnown && !gRedraw && gCurrent.sameAs(gShown)) {
    show = false;
  } else {
    if (contextAlive()) gCurrent.send();
    std::swap(gShown, gCurrent);
    gShownKnown = true;
  }
  if (show) gRedraw = false;
  startFrame();
  return show;
}

void redrawNextFrame() { gRedraw = true; }

}  // namespace detail
}  // namespace gfx
