// Where the game keeps the player's files, and where it finds the paths a player gives it.

#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/e2e/game_run.h"

namespace {

// A chain of folders whose full path is longer than any path the kernel opens at once,
// reached and removed through handles on each of its folders.
class DeepFolder {
 public:
  explicit DeepFolder(const std::string& top) {
    int handle = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (handle >= 0 && length() < 5000) {
      handles_.push_back(handle);
      if (::mkdirat(handle, kName.c_str(), 0700) != 0) return;
      handle = ::openat(handle, kName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (handle >= 0) handles_.push_back(handle);
  }
  ~DeepFolder() {
    for (std::size_t level = handles_.size(); level-- > 0;) {
      if (DIR* folder = ::fdopendir(::dup(handles_[level]))) {
        while (const dirent* entry = ::readdir(folder))
          if (entry->d_type == DT_REG) ::unlinkat(handles_[level], entry->d_name, 0);
        ::closedir(folder);
      }
      if (level > 0) ::unlinkat(handles_[level - 1], kName.c_str(), AT_REMOVEDIR);
      ::close(handles_[level]);
    }
  }
  bool ready() const { return length() >= 5000; }
  int handle() const { return handles_.back(); }

  std::string read(const std::string& name) const {
    const int file = ::openat(handle(), name.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    char buffer[4096];
    for (ssize_t got; file >= 0 && (got = ::read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    if (file >= 0) ::close(file);
    return text;
  }
  bool write(const std::string& name, const std::string& text) const {
    const int file = ::openat(handle(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0) ::close(file);
    return written;
  }

 private:
  std::size_t length() const { return handles_.empty() ? 0 : (handles_.size() - 1) * (kName.size() + 1); }

  const std::string kName = std::string(200, 'd');
  std::vector<int> handles_;
};

TEST(StartFolder, RelativePathsWorkFromAFolderDeeperThanAnyPath) {
  GameFolder folder;
  DeepFolder deep(folder.root());
  ASSERT_TRUE(deep.ready());
  ASSERT_TRUE(deep.write("script.txt", "frames 5\n"));
  const int deepHandle = deep.handle();
  const GameRun run = folder.run({"--windowed", "--script", "script.txt", "--trace", "trace.jsonl"},
                                 [deepHandle] {
                                   if (::fchdir(deepHandle) != 0) _exit(126);
                                 });
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string trace = deep.read("trace.jsonl");
  EXPECT_NE(trace.find("\"event\":\"quit\""), std::string::npos) << "the trace belongs in the deep folder";
}

// Without HOME, XDG_DATA_HOME or an entry in the user database the game has nowhere to keep
// its files: it says so and stops, and never makes a folder at the root.
TEST(StartFolder, NoHomeAnywhereStopsWithItsReason) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as a user the system does not know";
  struct stat before {};
  const bool rootHadOne = ::stat("/Nonaria", &before) == 0;
  GameFolder folder;
  const GameRun run = folder.run({"--windowed"}, [] {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const gid_t nobodyKnows = 54321;  // in no /etc/passwd of a test machine
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nobodyKnows, nobodyKnows, nobodyKnows) != 0 ||
        ::setresuid(nobodyKnows, nobodyKnows, nobodyKnows) != 0)
      _exit(125);
  });
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("no home folder"), std::string::npos) << run.err;
  struct stat after {};
  if (!rootHadOne) {
    EXPECT_NE(::stat("/Nonaria", &after), 0) << "a folder was made at /";
  }
}

}  // namespace
