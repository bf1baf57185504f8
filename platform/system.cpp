#include "platform/system.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/trace.h"

namespace sys {

namespace {
bool gFixedStep = false;
long long gFixedFrames = 0;
std::mt19937 gRng{12345u};
std::string gAppTitle = "Nonaria";
bool gNonBlockingMessages = false;
}  // namespace

int millisecs() {
  // Exact accumulation: frame n ends at floor(n * 1000 / 60) ms, so 60 frames are 1000 ms.
  if (gFixedStep) return static_cast<int>(gFixedFrames * 1000 / 60);
  if (!SDL_WasInit(SDL_INIT_TIMER)) SDL_InitSubSystem(SDL_INIT_TIMER);
  return static_cast<int>(SDL_GetTicks64());
}

void delay(int ms) {
  if (gFixedStep || ms <= 0) return;
  SDL_Delay(static_cast<Uint32>(ms));
}

void setFixedStep(bool on) {
  gFixedStep = on;
  gFixedFrames = 0;
}
bool fixedStep() { return gFixedStep; }
void advanceFixedFrame() {
  if (gFixedStep) ++gFixedFrames;
}

void seedRnd(std::uint32_t seed) { gRng.seed(seed); }

int rnd(int a, int b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(gRng);
}

float rndf(float a, float b) {
  if (a == b) return a;
  if (a > b) std::swap(a, b);
  float value = std::uniform_real_distribution<float>(a, b)(gRng);
  return value < b ? value : a;  // the distribution may round up to b
}

void setAppTitle(const std::string& title) { gAppTitle = title; }
const std::string& appTitle() { return gAppTitle; }
void setNonBlockingMessages(bool on) { gNonBlockingMessages = on; }

static bool displayAvailable() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string name = driver;
  return name != "offscreen" && name != "dummy";
}

void messageBox(const std::string& text) {
  trace::event("message", {{"text", text}});
  if (gNonBlockingMessages || !displayAvailable() ||
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, gAppTitle.c_str(), text.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "%s: %s\n", gAppTitle.c_str(), text.c_str());
    std::fflush(stderr);
  }
}

void giveBackFreedMemory() { ::malloc_trim(0); }

void notify(const std::string& text) {
  trace::event("message", {{"text", text}});
  std::printf("%s: %s\n", gAppTitle.c_str(), text.c_str());
  std::fflush(stdout);
}

bool isWebLink(const std::string& url) {
  // Only web links: the text comes from a data file the player can edit, and xdg-open would
  // happily start any program registered for another scheme.
  std::size_t host = 0;
  if (url.rfind("http://", 0) == 0) host = 7;
  else if (url.rfind("https://", 0) == 0) host = 8;
  else return false;
  if (url.size() <= host || url[host] == '/' || url.size() > 2048) return false;
  // Characters a link never holds unencoded, and those a shell would read as its own; the
  // browser is started without a shell, but its launcher is a script.
  static const std::string refused = " \"'`<>\\^{}|$;";
  for (unsigned char c : url)
    if (c <= 32 || c >= 127 || refused.find(static_cast<char>(c)) != std::string::npos) return false;
  return true;
}

bool openUrl(const std::string& url) {
  if (!isWebLink(url)) return false;
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // A grandchild runs the browser so that nobody has to wait for it and no zombie is left.
    if (fork() == 0) {
      setsid();
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string executablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string utf8Upper(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < s.size()) {
      // U+00E0..U+00FE map to U+00C0..U+00DE, except U+00F7 (division sign).
      unsigned char next = static_cast<unsigned char>(s[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) next = static_cast<unsigned char>(next - 0x20);
      out += static_cast<char>(c);
      out += static_cast<char>(next);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace sys
