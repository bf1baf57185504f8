#pragma once
// Input scripts: commands that play the mouse, the keyboard and the window between two
// frames, so that a run can be driven and watched without anybody at the machine.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace script {

enum class Op {
  FRAMES, MOVE, PRESS, RELEASE, CLICK, CLICKOBJ, TILE, KEY, KEYDOWN, KEYUP, TYPE,
  SCREENSHOT, SCREENSHOT_WINDOW, SUSPEND, RESUME, CLOSE, WAITSCREEN, PAD, PADAXIS, WHEEL
};

struct Command {
  int line = 0;
  Op op = Op::FRAMES;
  std::string text;  // file, object or screen name, typed text
  int count = 0;     // frames, key code, button, tile row, waiting limit, pad button or axis, wheel steps
  int column = 0;    // tile column, the pad axis's value
  float x = 0, y = 0;
};

struct ParseError {
  int line;
  std::string why;
};

std::variant<std::vector<Command>, ParseError> parse(const std::string& text);

int keyCodeByName(const std::string& name);  // 0 when unknown
int buttonByName(const std::string& name);   // 0 when unknown
int padButtonByName(const std::string& name);  // -1 when unknown
int padAxisByName(const std::string& name);    // -1 when unknown

// Where the centre of tile (row, column) of the level being played is, in logical units;
// the game screen sets it while it plays a level.
using TileLocator = std::function<bool(int row, int column, float& x, float& y)>;
void setTileLocator(TileLocator locator);

class Runner {
 public:
  // Relative screenshot paths are taken from `baseFolder`.
  Runner(std::vector<Command> commands, std::string baseFolder);
  // Runs whatever commands are due between this frame and the next.
  void betweenFrames();

 private:
  struct Step {
    std::function<void()> act;
    int framesAfter = 0;
  };
  void execute(const Command& command);
  void queueClick(int button, float x, float y);
  [[noreturn]] void fail(const Command& command, const std::string& why);
  std::string pathFor(const std::string& file) const;

  std::vector<Command> commands_;
  std::size_t next_ = 0;
  std::string baseFolder_;
  std::vector<Step> steps_;  // the current command's remaining steps, in order
  std::size_t nextStep_ = 0;
  int framesToWait_ = 0;
  const Command* waitingForScreen_ = nullptr;
  int framesWaited_ = 0;
};

// Reads and checks the script and has it run in every flip. On a bad script it writes
// "script: line N: WHY" and returns false.
bool start(const std::string& path, const std::string& baseFolder);

}  // namespace script
