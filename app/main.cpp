// The game's entry point: reads the command line, finds the data root and starts up.
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/judge_command.h"
#include "app/startup.h"
#include "core/command_line.h"
#include "core/draw_bench.h"
#include "core/idle_bench.h"
#include "core/input_script.h"
#include "core/startup_bench.h"
#include "core/letterbox.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {
bool isFolder(const std::string& path) { return files::kind(path) == files::Kind::FOLDER; }

// The build tree keeps the data beside the program, an installed game under share/.
std::string findDataRoot() {
  const std::string exe = sys::executablePath();
  const std::string folder = exe.substr(0, exe.rfind('/'));
  for (const std::string& candidate : {folder + "/data-root", folder + "/../share/nonaria"})
    if (isFolder(candidate + "/txt")) return candidate;
  return ".";
}

// The folder the game was started in, as a prefix for the player's relative paths. A folder
// too deep for its full path to be opened is reached through a handle kept open on it.
std::string currentFolder() {
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  if (!error && folder.size() + NAME_MAX < PATH_MAX) return folder;
  const int handle = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  return handle >= 0 ? "/proc/self/fd/" + std::to_string(handle) : std::string(".");
}

std::string absoluteFrom(const std::string& base, const std::string& path) {
  return !path.empty() && path[0] == '/' ? path : base + "/" + path;
}
}  // namespace

int main(int argc, char** argv) {
  CommandLine options;
  std::string error;
  if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "nonaria: %s\n%s\n", error.c_str(), kUsageLine);
    return 2;
  }
  if (options.help) {
    std::printf("%s\n%s", kUsageLine, kHelpText);
    return 0;
  }
  if (options.version) {
    std::printf("nonaria %s\n", NONARIA_VERSION);
    return 0;
  }

  // Paths given on the command line are taken from where the game was started.
  const std::string startFolder = currentFolder();
  if (!options.judgeFile.empty()) return runJudgeCommand(absoluteFrom(startFolder, options.judgeFile));
  const std::string dataRoot = options.dataRoot.empty() ? findDataRoot() : absoluteFrom(startFolder, options.dataRoot);
  if (chdir(dataRoot.c_str()) != 0) {
    std::fprintf(stderr, "nonaria: cannot enter the data root %s\n", dataRoot.c_str());
    return 1;
  }
  if (!options.trace.empty() && !trace::open(absoluteFrom(startFolder, options.trace))) {
    std::fprintf(stderr, "nonaria: cannot open the trace file %s\n", options.trace.c_str());
    return 1;
  }
  sys::setFixedStep(options.fixedStep);
  gfx::setDrawingShortcuts(!options.plainDrawing);
  gfx::setSkippingUnchangedFrames(!options.plainDrawing);  // never under a fixed step
  runSettings.fullScreen = options.fullScreen;
  runSettings.seed = options.seed;
  if (!options.levelFile.empty()) {
    // A level path is taken from where the game was started when it is there, else from the data root.
    const std::string fromStart = absoluteFrom(startFolder, options.levelFile);
    runSettings.levelFile = files::kind(fromStart) == files::Kind::FILE ? fromStart : options.levelFile;
  }
  runSettings.editor = options.editor;
  if (!options.puzzleFile.empty()) runSettings.puzzleFile = absoluteFrom(startFolder, options.puzzleFile);
  windowSizeOverrideWidth = options.windowWidth;
  windowSizeOverrideHeight = options.windowHeight;
  if (!options.script.empty() && !script::start(absoluteFrom(startFolder, options.script), startFolder)) return 3;

  if (options.benchStartup) startStartupBench();
  if (options.benchIdleFrames > 0) startIdleBench(options.benchIdleFrames);
  if (!startUp()) return 1;
  if (options.benchImages > 0) {
    sys::setFixedStep(true);  // measure the drawing, not the 60 Hz pacing
    openGraphics(kLogicalWidth, kLogicalHeight, options.fullScreen.value_or(false) ? 1 : 0, 1);
    terminateNow(gfx::isOpen() ? runDrawBench(options.benchImages, 300) : 1);
  }
  const int status = runGame();
  terminateNow(status);
}
