#pragma once
// Runs the real game headless in a scratch folder and collects what it left behind.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx.h"

// Script lines that skip the studio mark with a click and wait until the menu runs.
inline const std::string kToMainMenu = "frames 32\nclick left 512 384\nwaitscreen mainMenu 400\n";
// From the menu of a started game to the Picross quest of the player who has one, resumed.
inline const std::string kResumePicrossQuest =
    "waitscreen mainMenu 600\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj arizona\n"
    "waitscreen questContinue\nframes 30\nclickobj resume\n";

struct GameRun {
  int status = -1;
  std::string err;
  std::string out;  // standard output
  std::string trace;
  long peakRssKb = 0;  // the game's peak resident memory
};

class GameFolder {
 public:
  GameFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "nonaria-e2e-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    root_ = tmpl;
  }
  ~GameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& root() const { return root_; }
  std::string path(const std::string& name) const { return root_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the game with `args` from this folder (so relative paths land here), with its own
  // per-user data folder, no display and no sound card.
  // `inChild` runs in the game's process just before it starts (to change its folder, its
  // environment or its user).
  // `whileRunning`, when given, is called with the game's process id about ten times a second
  // until it ends.
  GameRun run(const std::vector<std::string>& args, const std::function<void()>& inChild = {},
              const std::function<void(pid_t)>& whileRunning = {}) const {
    return finish(launch(args, inChild), whileRunning);
  }

  // The game started as `run` starts it; `finish` waits for it.
  pid_t launch(const std::vector<std::string>& args, const std::function<void()>& inChild = {}) const {
    const std::string errPath = path("stderr.txt"), outPath = path("stdout.txt");
    pid_t child = fork();
    if (child == 0) {
      if (chdir(root_.c_str()) != 0) _exit(126);
      int errFile = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (errFile >= 0) dup2(errFile, 2);
      int outFile = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (outFile >= 0) dup2(outFile, 1);
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) dup2(devnull, 0);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("ALSOFT_DRIVERS", "null", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("XDG_DATA_HOME", (root_ + "/xdg").c_str(), 1);
      // LeakSanitizer's tracer crashed now and then ("Tracer caught signal 11") while the GL
      // driver's threads were ending at the game's exit; leaks are checked by the unit tests.
      const char* asan = getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
      if (inChild) inChild();
      std::vector<char*> argv{const_cast<char*>(NONARIA_BINARY)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(NONARIA_BINARY, argv.data());
      _exit(127);
    }
    return child;
  }

  GameRun finish(pid_t child, const std::function<void(pid_t)>& whileRunning = {}) const {
    GameRun result;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, whileRunning ? WNOHANG : 0, &usage) == 0) {
      whileRunning(child);
      ::usleep(100 * 1000);
    }
    result.peakRssKb = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.err = read("stderr.txt");
    result.out = read("stdout.txt");
    result.trace = read("trace.jsonl");
    return result;
  }

  // A scripted windowed run with a trace.
  GameRun play(const std::string& scriptText, const std::vector<std::string>& extra = {},
               const std::function<void(pid_t)>& whileRunning = {}) const {
    return run(playArgs(scriptText, extra), {}, whileRunning);
  }

  // Writes the script and gives the arguments that play it with a trace.
  std::vector<std::string> playArgs(const std::string& scriptText, const std::vector<std::string>& extra = {}) const {
    write("script.txt", scriptText);
    std::vector<std::string> args{"--windowed", "--script", "script.txt", "--trace", "trace.jsonl"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

 private:
  std::string root_;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool load(const std::string& path) { return gfx::decodeImageFile(path, width, height, pixels); }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  int brightness(int x, int y) const {
    const std::uint32_t p = at(x, y);
    return gfx::red(p) + gfx::green(p) + gfx::blue(p);
  }
};
