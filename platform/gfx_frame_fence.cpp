// Keeps the driver at most one frame behind the game. Where nothing paces the swap (no
// display, or a swap that returns at once) a software driver would otherwise queue frame
// after frame, growing in memory and finishing long after the game has stopped.
#include "platform/gfx_internal.h"

namespace gfx::detail {

namespace {
struct Fences {
  int context = 0;
  PFNGLFENCESYNCPROC fenceSync = nullptr;
  PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
  PFNGLDELETESYNCPROC deleteSync = nullptr;
  GLsync previousFrame = nullptr;
} gFences;

void loadFenceCalls() {
  gFences = {};
  gFences.context = contextNumber();
  if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) return;
  gFences.fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
  gFences.clientWaitSync = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
  gFences.deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
  if (!gFences.fenceSync || !gFences.clientWaitSync || !gFences.deleteSync) gFences.fenceSync = nullptr;
}

void waitFor(GLsync fence) {
  constexpr GLuint64 kSlice = 100'000'000;  // nanoseconds
  // A driver that never signals must not hang the game: after a few seconds it is let be.
  for (int slice = 0; slice < 50; ++slice) {
    const GLenum result = gFences.clientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kSlice);
    if (result != GL_TIMEOUT_EXPIRED) break;
  }
  gFences.deleteSync(fence);
}
}  // namespace

void frameSwapped() {
  if (!contextAlive()) return;
  if (gFences.context != contextNumber()) loadFenceCalls();  // a fence of a gone context is gone with it
  if (!gFences.fenceSync) {
    glFinish();
    return;
  }
  GLsync thisFrame = gFences.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (gFences.previousFrame) waitFor(gFences.previousFrame);
  gFences.previousFrame = thisFrame;
}

void forgetFrameFences() {
  if (gFences.previousFrame && contextAlive() && gFences.context == contextNumber())
    gFences.deleteSync(gFences.previousFrame);
  gFences = {};
}

}  // namespace gfx::detail
