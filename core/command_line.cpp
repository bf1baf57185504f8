/*
 * Turns the program's arguments into a CommandLine, one option at a time from left to right, then
 * rejects combinations that cannot run together. Options that take a value consume the next
 * argument, numbers are checked against a range, and the one bare argument is the puzzle file.
 * Only the fields whose options are given are written; on false, error holds a one-line reason.
 */
#include "core/command_line.h"

#include <cerrno>
#include <cstdlib>

// Lists the same options that parseCommandLine accepts.
const char* const kUsageLine =
    "usage: nonaria [--data-root DIR] [--windowed | --fullscreen] [--window-size WxH] [--script FILE] "
    "[--fixed-step] [--trace FILE] [--seed N] [--level FILE] [--judge FILE] [--editor] [--bench N] [--bench-startup] [--bench-idle N] [--plain-drawing] [--help] [--version] [FILE]";

const char* const kHelpText =
    "Options:\n"
    "  --data-root DIR    the folder that holds gfx/, data/ and txt/ (default: found beside the program)\n"
    "  --windowed         play in a window this run, whatever the settings say\n"
    "  --fullscreen       play full screen this run, whatever the settings say\n"
    "  --window-size WxH  open the window at W x H pixels instead of the size chosen from the desktop\n"
    "  --script FILE      play the input script FILE; implies --fixed-step\n"
    "  --fixed-step       every frame is exactly 1000/60 ms of game time and nothing sleeps\n"
    "  --trace FILE       append one JSON object per line for every traced event\n"
    "  --seed N           seed the random numbers with N instead of the clock\n"
    "  --level FILE       play FILE on the game screen at once and quit afterwards: a level file (.lvl)\n"
    "                     or a black-and-white puzzle file (.non, or .xml of the puzzle collections)\n"
    "  --judge FILE       read the puzzle file FILE, print one line with its verdict (line-solvable,\n"
    "                     needs-search, not-unique, contradictory or unreadable) and the time taken\n"
    "  --editor           open the puzzle editor at once and quit when it is left\n"
    "  --bench N          draw N images a frame for 300 frames and print what drawing costs\n"
    "  --bench-startup    start as a player would, click the studio mark away, and print when the\n"
    "                     first frame and the menu's first frame were shown, and the peak memory\n"
    "  --bench-idle N     start as a player would, leave the first screen after the loading (the menu,\n"
    "                     or the level of --level) untouched for N frames, print how many were drawn\n"
    "  --plain-drawing    draw every frame in full, without the drawing layer's shortcuts (same picture, slower)\n"
    "  --help, --version\n"
    "  FILE               a puzzle file (.non, .xml, .fill): copy it into the puzzle folder and open the shelf on it\n"
    "Environment: XDG_DATA_HOME decides the per-user data folder; SDL_VIDEODRIVER=offscreen and\n"
    "ALSOFT_DRIVERS=null run the game without a display or a sound card.\n";

namespace {
// Accepts only plain decimal digits up to limit. The first-character check rejects a sign or a
// space that strtoull would take ("-1" would wrap to a huge value), end must reach the terminator
// ("12x" fails), and errno catches overflow.
bool parseUnsigned(const std::string& text, unsigned long long limit, unsigned long long& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text.c_str(), &end, 10);
  return *end == '\0' && errno == 0 && value <= limit;
}

// Splits at the first lowercase x: "1280x720" gives 1280 by 720, while "1280X720", "0x720" and
// "1280x" fail; each side may be at most 16384.
bool parseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  unsigned long long w = 0, h = 0;
  if (x == std::string::npos || !parseUnsigned(text.substr(0, x), 16384, w) ||
      !parseUnsigned(text.substr(x + 1), 16384, h) || w == 0 || h == 0)
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}
}  // namespace

// Later options win over earlier ones: --windowed --fullscreen plays full screen, and a second
// --seed replaces the first.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Takes the next argument whatever it looks like, so "--level --editor" reads "--editor" as
    // the level file; at the end of args it reports the missing value.
    auto value = [&](std::string& target) {
      if (i + 1 >= args.size()) {
        error = option + " needs a value";
        return false;
      }
      target = args[++i];
      return true;
    };
    // Scratch text for values that are parsed as numbers or sizes before they are stored.
    std::string text;
    if (option == "--data-root") {
      if (!value(out.dataRoot)) return false;
    } else if (option == "--windowed") {
      out.fullScreen = false;
    } else if (option == "--fullscreen") {
      out.fullScreen = true;
    } else if (option == "--script") {
      if (!value(out.script)) return false;
      // A script implies a fixed step, whether or not --fixed-step is given.
      out.fixedStep = true;
    } else if (option == "--fixed-step") {
      out.fixedStep = true;
    } else if (option == "--trace") {
      if (!value(out.trace)) return false;
    } else if (option == "--seed") {
      unsigned long long seed = 0;
      if (!value(text)) return false;
      // The limit keeps the seed within 32 bits, so the cast below loses nothing.
      if (!parseUnsigned(text, 0xFFFFFFFFull, seed)) {
        error = "--seed needs a number from 0 to 4294967295";
        return false;
      }
      out.seed = static_cast<std::uint32_t>(seed);
    } else if (option == "--level") {
      if (!value(out.levelFile)) return false;
    } else if (option == "--judge") {
      if (!value(out.judgeFile)) return false;
    } else if (option == "--editor") {
      out.editor = true;
    } else if (option == "--window-size") {
      if (!value(text)) return false;
      if (!parseSize(text, out.windowWidth, out.windowHeight)) {
        error = "--window-size needs WIDTHxHEIGHT, for example 1280x720";
        return false;
      }
    } else if (option == "--bench") {
      unsigned long long images = 0;
      if (!value(text)) return false;
      // Zero is refused here because parseUnsigned accepts it.
      if (!parseUnsigned(text, 1000000, images) || images == 0) {
        error = "--bench needs a number of images from 1 to 1000000";
        return false;
      }
      out.benchImages = static_cast<int>(images);
    } else if (option == "--bench-idle") {
      unsigned long long frames = 0;
      if (!value(text)) return false;
      if (!parseUnsigned(text, 1000000, frames) || frames == 0) {
        error = "--bench-idle needs a number of frames from 1 to 1000000";
        return false;
      }
      out.benchIdleFrames = static_cast<int>(frames);
    } else if (option == "--bench-startup") {
      out.benchStartup = true;
    } else if (option == "--plain-drawing") {
      out.plainDrawing = true;
    } else if (option == "--help") {
      out.help = true;
    } else if (option == "--version") {
      out.version = true;
    } else if (!option.empty() && option[0] != '-') {
      if (!out.puzzleFile.empty()) {
        error = "only one puzzle file can be opened at a time";
        return false;
      }
      out.puzzleFile = option;
    } else {
      error = "unknown option " + option;
      return false;
    }
  }
  // These checks run after every argument is read, so the order in which conflicting options were
  // given does not matter.
  if (!out.judgeFile.empty() && (!out.levelFile.empty() || out.editor || !out.script.empty() || out.benchImages > 0 || out.benchStartup ||
                                  out.benchIdleFrames > 0)) {
    error = "--judge reads a puzzle without playing: it takes no --level, --editor, --script or --bench";
    return false;
  }
  if (out.editor && !out.levelFile.empty()) {
    error = "--editor and --level each open a screen of their own: give one of them";
    return false;
  }
  // A puzzle file may still come with --script or the benchmarks; only --level, --judge and
  // --editor are refused.
  if (!out.puzzleFile.empty() && (!out.levelFile.empty() || !out.judgeFile.empty() || out.editor)) {
    error = "a puzzle file to open takes no --level, --judge or --editor";
    return false;
  }
  if (out.benchStartup && !out.script.empty()) {
    error = "--bench-startup plays the start itself and takes no --script";
    return false;
  }
  // Because --script sets fixedStep, this also turns away --bench-idle together with --script, as
  // the message says.
  if (out.benchIdleFrames > 0 && (out.fixedStep || out.benchStartup)) {
    error = "--bench-idle counts the frames of a game in real time: it takes no --script, --fixed-step or --bench-startup";
    return false;
  }
  return true;
}
