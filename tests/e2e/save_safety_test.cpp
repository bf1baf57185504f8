#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "game_run.h"
#include "trace_reading.h"

// Saves that fail are told to the player, once a run, and play goes on; a second game on the
// same data folder leaves without touching it.

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSmallWindow{"--window-size", "256x192"};
// To the menu (which makes and saves the first player), then the way out, which saves again.
const std::string kMenuAndOut = kToMainMenu + "frames 100\n";

// A small tmpfs over `folder` for the life of the object, where the machine lets the tests
// mount one (as root).
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& folder) : folder_(folder) {
    fs::create_directories(folder);
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  bool makeReadOnly() {
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") == 0;
  }
  // Takes every byte left.
  void fill() {
    std::ofstream filler(folder_ + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int k = 0; k < 1024 && filler.write(block.data(), block.size()); ++k) filler.flush();
  }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string why_;
};

void expectToldOnce(const GameRun& run, const std::string& reason) {
  EXPECT_EQ(run.status, 0) << "play goes on\n" << run.err;
  EXPECT_EQ(count(run.trace, "not being saved"), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"message\""), 1) << run.trace;
  EXPECT_TRUE(contains(run.trace, "cannot be written: " + reason + ".")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"reason\":\"script-end\"")) << run.trace;
}

// Folders no save can be written into, made without any rights a test may lack.
TEST(SaveSafety, SavesThatFailAreToldOnceAndPlayGoesOn) {
  struct Case {
    const char* name;
    std::function<void(const GameFolder&)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"Profiles is a file",
       [](const GameFolder& f) {
         fs::create_directories(f.path("xdg/Nonaria"));
         f.write("xdg/Nonaria/Profiles", "a file where the folder should be");
       },
       "Not a directory"},
      {"no data folder can be made", [](const GameFolder& f) { f.write("xdg", "a file where the home should be"); },
       "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    c.spoil(folder);
    expectToldOnce(folder.play(kMenuAndOut, kSmallWindow), c.reason);
  }
}

TEST(SaveSafety, AFullOrReadOnlyDiskIsToldOnceAndPlayGoesOn) {
  {
    GameFolder folder;
    SmallDisk disk(folder.path("xdg"));
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted here (" << disk.why() << "); run as root";
    fs::create_directories(folder.path("xdg/Nonaria/Data"));
    fs::create_directories(folder.path("xdg/Nonaria/Profiles"));
    disk.fill();
    expectToldOnce(folder.play(kMenuAndOut, kSmallWindow), "No space left on device");
  }
  {
    GameFolder folder;
    SmallDisk disk(folder.path("xdg"));
    ASSERT_TRUE(disk.mounted());
    fs::create_directories(folder.path("xdg/Nonaria/Data"));
    fs::create_directories(folder.path("xdg/Nonaria/Profiles"));
    ASSERT_TRUE(disk.makeReadOnly()) << std::strerror(errno);
    expectToldOnce(folder.play(kMenuAndOut, kSmallWindow), "Read-only file system");
  }
}

// Every file under `folder` with its bytes and time of change.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string state = std::to_string(entry.last_write_time().time_since_epoch().count());
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      state += ":" + std::string(std::istreambuf_iterator<char>(in), {});
    }
    files[entry.path().string()] = state;
  }
  return files;
}

TEST(SaveSafety, ASecondGameLeavesWithoutWritingAndAKilledFirstOneLetsGo) {
  GameFolder first;
  const pid_t running = first.launch(first.playArgs(kToMainMenu + "frames 100000\n", kSmallWindow));
  // The menu shows once the first game holds the folder and has saved its first player.
  for (int wait = 0; wait < 600 && !contains(first.read("trace.jsonl"), "\"name\":\"mainMenu\""); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(contains(first.read("trace.jsonl"), "\"name\":\"mainMenu\"")) << first.read("stderr.txt");
  const auto before = snapshot(first.path("xdg"));

  GameFolder second;
  const auto sameDataFolder = [&] { setenv("XDG_DATA_HOME", first.path("xdg").c_str(), 1); };
  const GameRun refused = second.run(second.playArgs(kMenuAndOut, kSmallWindow), sameDataFolder);
  EXPECT_EQ(refused.status, 1) << refused.err;
  EXPECT_TRUE(contains(refused.trace, "is already running")) << refused.trace;
  EXPECT_TRUE(contains(refused.trace, "\"reason\":\"already-running\"")) << refused.trace;
  EXPECT_FALSE(contains(refused.trace, "\"event\":\"screen\"")) << refused.trace;
  EXPECT_EQ(snapshot(first.path("xdg")), before) << "the second game wrote into the first one's folder";

  ::kill(running, SIGKILL);
  first.finish(running);
  GameFolder third;  // a trace of its own: traces are appended to
  const GameRun after = third.run(third.playArgs(kMenuAndOut, kSmallWindow), sameDataFolder);
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_FALSE(contains(after.trace, "already running")) << after.trace;
}

}  // namespace
