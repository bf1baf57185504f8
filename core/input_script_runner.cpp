/*
 * Plays a parsed input script into the running game by injecting mouse, key, pad, focus and close
 * events once per frame. start reads and parses the file, then installs a frame hook that calls
 * betweenFrames. Each call counts down any frame wait, then checks a pending screen wait, then
 * runs the next queued step, then runs the next command. Any failed command prints its script line
 * and ends the process with status 3. Running out of commands quits the game normally.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/ekran.h"
#include "core/input_script.h"
#include "core/letterbox.h"
#include "core/screens.h"
#include "core/quit.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/utf8.h"

namespace script {

namespace {
// Empty until setTileLocator installs one, and TILE fails while it is empty.
TileLocator gTileLocator;

// Script coordinates are logical; the platform's mouse is in virtual units.
void injectMove(float x, float y) { input::injectMouseMove(x + offsetX, y + offsetY); }

std::string screenDescription() {
  const std::string name = screens::innermostName();
  return name.empty() ? std::string("no screen is running") : "screen " + name;
}
}  // namespace

void setTileLocator(TileLocator locator) { gTileLocator = std::move(locator); }

Runner::Runner(std::vector<Command> commands, std::string baseFolder)
    : commands_(std::move(commands)), baseFolder_(std::move(baseFolder)) {}

// terminateNow is noreturn, so no code after a fail call ever runs with the failed result.
void Runner::fail(const Command& command, const std::string& why) {
  std::fprintf(stderr, "script: line %d: %s\n", command.line, why.c_str());
  terminateNow(3);
}

// Relative paths, the empty one included, are joined to baseFolder_: "shot.png" with base "out"
// gives "out/shot.png".
std::string Runner::pathFor(const std::string& file) const {
  if (!file.empty() && file[0] == '/') return file;
  return baseFolder_ + "/" + file;
}

// The move step leaves no frame, so the press follows in the same call. The press leaves one
// frame, so the release lands on the next frame. The next command comes one frame after that.
void Runner::queueClick(int button, float x, float y) {
  steps_.push_back({[x, y] { injectMove(x, y); }, 0});
  steps_.push_back({[button] { input::injectMouseButton(button, true); }, 1});
  steps_.push_back({[button] { input::injectMouseButton(button, false); }, 1});
}

void Runner::execute(const Command& command) {
  steps_.clear();
  nextStep_ = 0;
  switch (command.op) {
    case Op::FRAMES:
      // With count 3, the next two calls return at once and the third goes on. A count of 0 or
      // less waits for nothing.
      framesToWait_ = command.count;
      break;
    case Op::MOVE:
      injectMove(command.x, command.y);
      break;
    case Op::PRESS:
    case Op::RELEASE:
      input::injectMouseButton(command.count, command.op == Op::PRESS);
      break;
    case Op::CLICK:
      queueClick(command.count, command.x, command.y);
      break;
    // The centre comes from whichever screen is innermost now. command.count is the button.
    case Op::CLICKOBJ: {
      TEkran* screen = screens::innermost();
      float cx = 0, cy = 0;
      if (!screen || !screen->guiObjectCentre(command.text, cx, cy))
        fail(command, "no GUI object \"" + command.text + "\" on " + screenDescription());
      queueClick(command.count, cx, cy);
      break;
    }
    case Op::TILE: {
      float x = 0, y = 0;
      // count and column name the tile, and the locator writes its logical position into x and y.
      if (!gTileLocator) fail(command, "no level is being played");
      if (!gTileLocator(command.count, command.column, x, y))
        fail(command, "tile " + std::to_string(command.count) + " " + std::to_string(command.column) + " does not exist");
      injectMove(x, y);
      break;
    }
    case Op::KEY: {
      const int key = command.count;
      steps_.push_back({[key] { input::injectKey(key, true); }, 1});
      steps_.push_back({[key] { input::injectKey(key, false); }, 1});
      break;
    }
    case Op::PAD: {
      const int button = command.count;
      steps_.push_back({[button] { input::injectPadButton(button, true); }, 1});
      steps_.push_back({[button] { input::injectPadButton(button, false); }, 1});
      break;
    }
    case Op::PADAXIS:
      input::injectPadAxis(command.count, command.column);
      break;
    case Op::WHEEL:
      input::injectMouseWheel(command.count);
      break;
    case Op::KEYDOWN:
    case Op::KEYUP:
      input::injectKey(command.count, command.op == Op::KEYDOWN);
      break;
    case Op::TYPE:
      // utf8::next moves i past each sequence, and one character is queued per frame.
      for (std::size_t i = 0; i < command.text.size();) {
        const std::uint32_t code = utf8::next(command.text, i);
        steps_.push_back({[code] { input::injectChar(code); }, 1});
      }
      break;
    case Op::SCREENSHOT:
    case Op::SCREENSHOT_WINDOW: {
      int width = 0, height = 0;
      const auto pixels = command.op == Op::SCREENSHOT ? gfx::readLogicalPicture(width, height)
                                                       : gfx::readWindowPicture(width, height);
      if (pixels.empty()) fail(command, "nothing has been drawn yet");
      if (!gfx::savePng(pathFor(command.text), width, height, pixels))
        fail(command, "cannot write " + pathFor(command.text));
      break;
    }
    case Op::SUSPEND:
    case Op::RESUME:
      input::injectFocus(command.op == Op::RESUME);
      break;
    case Op::CLOSE:
      input::injectClose();
      break;
    case Op::WAITSCREEN:
      // The wait keeps a pointer into commands_, which nothing in this file resizes while the
      // runner lives.
      if (screens::canonicalName(command.text).empty()) fail(command, "there is no screen \"" + command.text + "\"");
      waitingForScreen_ = &command;
      framesWaited_ = 0;
      break;
  }
}

void Runner::betweenFrames() {
  // The loop is reached only once a pending wait has counted down to zero or when none was set.
  if (framesToWait_ > 0 && --framesToWait_ > 0) return;
  for (;;) {
    if (waitingForScreen_) {
      if (sys::utf8Upper(screens::innermostName()) == sys::utf8Upper(waitingForScreen_->text)) {
        waitingForScreen_ = nullptr;
      } else if (framesWaited_++ >= waitingForScreen_->count) {
        fail(*waitingForScreen_, "screen " + waitingForScreen_->text + " did not run within " +
                                     std::to_string(waitingForScreen_->count) + " frames (" + screenDescription() + ")");
      } else {
        return;
      }
    }
    if (nextStep_ < steps_.size()) {
      // Steps with framesAfter 0 run on within this call. Any other step leaves that many frames
      // before the next.
      const Step& step = steps_[nextStep_++];
      step.act();
      if (step.framesAfter > 0) {
        framesToWait_ = step.framesAfter;
        return;
      }
      continue;
    }
    // quitGame does not return, so commands_ is never indexed past its end.
    if (next_ >= commands_.size()) quitGame("script-end");
    execute(commands_[next_++]);
    if (framesToWait_ > 0) return;
  }
}

// Returns false with a message when the file cannot be read or parsed, and leaves input unscripted
// in that case.
bool start(const std::string& path, const std::string& baseFolder) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "script: cannot read %s\n", path.c_str());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = parse(text.str());
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    std::fprintf(stderr, "script: line %d: %s\n", error->line, error->why.c_str());
    return false;
  }
  // The hook's lambda owns the shared_ptr, which keeps the runner alive as long as the hook stays
  // installed.
  auto runner = std::make_shared<Runner>(std::move(std::get<std::vector<Command>>(parsed)), baseFolder);
  input::setScripted(true);
  sys::setNonBlockingMessages(true);
  gfx::setFrameHook([runner] { runner->betweenFrames(); });
  return true;
}

}  // namespace script
