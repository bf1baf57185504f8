// The window, its OpenGL context and the pacing of the flip.
#include <cstdio>
#include <string>

#include "platform/flip_timer.h"
#include "platform/gfx_internal.h"
#include "platform/input.h"
#include "platform/loaded_libraries.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace gfx {

namespace {
SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
int gContextNumber = 0;
int gDesktopWidth = 0, gDesktopHeight = 0;
bool gFullScreen = false;
bool gVsync = false;
std::string gTitle = "Nonaria";
std::function<void()> gFrameHook;
long long gFramesShown = 0, gFramesDrawn = 0;

FlipTimer gFlipTimer;

bool fullScreenModeExists(int width, int height) {
  // The desktop's own mode always exists, even where the driver lists no modes.
  if (width == gDesktopWidth && height == gDesktopHeight) return true;
  int display = gWindow ? SDL_GetWindowDisplayIndex(gWindow) : 0;
  if (display < 0) display = 0;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w == width && mode.h == height) return true;
  }
  return false;
}

bool createWindow(int width, int height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  gWindow = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!gWindow) {
    std::fprintf(stderr, "window %dx%d: %s\n", width, height, SDL_GetError());
    return false;
  }
  gContext = SDL_GL_CreateContext(gWindow);
  if (!gContext) {
    std::fprintf(stderr, "OpenGL context: %s\n", SDL_GetError());
    SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(gWindow, gContext);
  ++gContextNumber;
  sys::keepLoadedLibraries();
  return true;
}

// The offscreen driver draws into a surface made once with its window; a new size needs a
// new window. The context moves over to it, so every texture stays.
bool surfaceKeepsItsFirstSize() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string(driver) == "offscreen";
}

bool moveContextToNewWindow(int width, int height) {
  SDL_Window* fresh = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!fresh) return false;
  if (SDL_GL_MakeCurrent(fresh, gContext) != 0) {
    std::fprintf(stderr, "moving the OpenGL context to a %dx%d window: %s\n", width, height, SDL_GetError());
    SDL_DestroyWindow(fresh);
    SDL_GL_MakeCurrent(gWindow, gContext);
    return false;
  }
  SDL_DestroyWindow(gWindow);
  gWindow = fresh;
  return true;
}

void applySwapInterval() {
  gVsync = false;
  if (gFullScreen && !sys::fixedStep()) gVsync = SDL_GL_SetSwapInterval(1) == 0;
  if (!gVsync) SDL_GL_SetSwapInterval(0);
}

// A window shown again, uncovered or resized has lost its picture: the next frame is drawn
// even when it is the same as the last one shown.
int watchWindowEvents(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      detail::redrawNextFrame();
      break;
    default:
      break;
  }
  return 0;
}

// The drivers that draw into memory only; the tests ask for one by name.
bool showsOnADisplay(const char* driver) {
  const std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

}  // namespace

namespace detail {
bool contextAlive() { return gContext != nullptr; }
int contextNumber() { return gContextNumber; }
SDL_Window* window() { return gWindow; }
}  // namespace detail

bool init() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "video: %s\n", SDL_GetError());
    return false;
  }
  if (!showsOnADisplay(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
    // Found no display and fell back to drawing into memory: nobody would see the game.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_DelEventWatch(watchWindowEvents, nullptr);
  SDL_AddEventWatch(watchWindowEvents, nullptr);
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    gDesktopWidth = desktop.w;
    gDesktopHeight = desktop.h;
  }
  return true;
}

void shutdown() {
  if (gContext) {
    detail::keepAtlasPagesForTheNextContext();
    detail::forgetFrameFences();
    SDL_GL_DeleteContext(gContext);
    gContext = nullptr;
  }
  if (gWindow) {
    SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
  }
  SDL_DelEventWatch(watchWindowEvents, nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int desktopWidth() { return gDesktopWidth; }
int desktopHeight() { return gDesktopHeight; }

// One window and one context live for the whole run; a new mode only changes the window,
// so textures and fonts loaded before stay valid.
bool openMode(int width, int height, bool fullScreen, int /*depth*/, int refreshHz) {
  if (width <= 0 || height <= 0) return false;
  if (fullScreen && !fullScreenModeExists(width, height)) return false;
  if (!gWindow && !createWindow(width, height)) return false;
  detail::sendPendingDrawing();
  detail::redrawNextFrame();
  int shownWidth = 0, shownHeight = 0;
  SDL_GetWindowSize(gWindow, &shownWidth, &shownHeight);
  if (surfaceKeepsItsFirstSize() && (shownWidth != width || shownHeight != height) &&
      !moveContextToNewWindow(width, height))
    return false;
  if (fullScreen) {
    SDL_DisplayMode mode{};
    mode.w = width;
    mode.h = height;
    mode.refresh_rate = refreshHz;
    SDL_SetWindowSize(gWindow, width, height);
    if (SDL_SetWindowDisplayMode(gWindow, &mode) != 0 || SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN) != 0) {
      std::fprintf(stderr, "full screen %dx%d: %s\n", width, height, SDL_GetError());
      SDL_SetWindowFullscreen(gWindow, 0);
      return false;
    }
  } else {
    SDL_SetWindowFullscreen(gWindow, 0);
    SDL_SetWindowSize(gWindow, width, height);
    SDL_SetWindowPosition(gWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  gFullScreen = fullScreen;
  applySwapInterval();
  detail::resetDrawState();
  detail::applyViewState();
  return true;
}

bool isOpen() { return gWindow != nullptr; }
bool isFullScreen() { return gFullScreen; }

int graphicsWidth() {
  int w = 0, h = 0;
  if (gWindow) SDL_GL_GetDrawableSize(gWindow, &w, &h);
  return w;
}

int graphicsHeight() {
  int w = 0, h = 0;
  if (gWindow) SDL_GL_GetDrawableSize(gWindow, &w, &h);
  return h;
}

void setTitle(const std::string& utf8) {
  gTitle = utf8;
  if (gWindow) SDL_SetWindowTitle(gWindow, utf8.c_str());
}

void setWindowIcon(const std::string& pngPath) {
  if (!gWindow) return;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  if (!decodeImageFile(pngPath, width, height, pixels)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return;
  SDL_SetWindowIcon(gWindow, surface);
  SDL_FreeSurface(surface);
}

void setFrameHook(std::function<void()> hook) { gFrameHook = std::move(hook); }
long long framesShown() { return gFramesShown; }
long long framesDrawn() { return gFramesDrawn; }

void flip() {
  detail::flushBatch();
  if (gFrameHook) gFrameHook();
  detail::flushBatch();
  const bool drawn = detail::finishRecordedFrame();
  if (gWindow && drawn) {
    // The driver finishes the frame here, and may wait for it.
    detail::DriverCallTimer inDriver;
    SDL_GL_SwapWindow(gWindow);
    detail::frameSwapped();
    ++gFramesDrawn;
  }
  if (sys::fixedStep()) {
    sys::advanceFixedFrame();
  } else if (!drawn) {
    // Nothing to swap, so nothing paces the frame but the timer; input cuts the wait short.
    if (input::waitForEvent(gFlipTimer.wait(sys::millisecs()))) gFlipTimer.restart();
  } else if (!gVsync) {
    sys::delay(gFlipTimer.wait(sys::millisecs()));
  }
  ++gFramesShown;
  trace::setFrame(gFramesShown);
}

}  // namespace gfx
