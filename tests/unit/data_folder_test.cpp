/*
 * Tests prepareDataFolder, which builds dataFolder from XDG_DATA_HOME and the game title word,
 * creates it with its Data and Profiles folders and sets them to owner-only rights. Also tests
 * getSpecialFolder's fallback to HOME. ScopedEnv sets each variable for one test or case and
 * restores it afterwards, so cases do not leak into each other.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/globals.h"
#include "app/startup.h"
#include "temp_folder.h"

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string, since the pointer getenv returns need not stay valid
    // after setenv or unsetenv.
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> saved_;
};

int modeOf(const std::string& path) {
  struct stat info {};
  // -1 stands for a path that stat cannot read, such as a missing one.
  if (::stat(path.c_str(), &info) != 0) return -1;
  // Keeps the permission, setuid, setgid and sticky bits, so the result can be compared with 0700
  // directly.
  return static_cast<int>(info.st_mode & 07777);
}

TEST(DataFolder, CreatedPrivateUnderXdgDataHome) {
  TempFolder folder;
  const std::string xdg = folder.path("deep/xdg");  // missing parents are created too
  ScopedEnv env("XDG_DATA_HOME", xdg.c_str());
  // The title word is the last part of dataFolder.
  gameTitleWord = "Nonaria";
  prepareDataFolder();
  EXPECT_EQ(dataFolder, xdg + "/Nonaria");
  for (const std::string& path : {dataFolder, dataFolder + "/Data", dataFolder + "/Profiles"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(modeOf(path), 0700);
  }
}

TEST(DataFolder, SecondStartKeepsFilesAndTakesBackRightsGivenToOthers) {
  TempFolder folder;
  ScopedEnv env("XDG_DATA_HOME", folder.root().c_str());
  gameTitleWord = "Nonaria";
  prepareDataFolder();
  // A file written between the two starts and rights widened by hand show whether the second call
  // keeps contents and narrows rights again.
  folder.write("Nonaria/Profiles/profiles.dat", "kept");
  ::chmod(folder.path("Nonaria/Data").c_str(), 0777);
  ::chmod(folder.path("Nonaria").c_str(), 0755);
  prepareDataFolder();
  EXPECT_EQ(folder.read("Nonaria/Profiles/profiles.dat"), "kept");
  EXPECT_EQ(modeOf(folder.path("Nonaria/Data")), 0700);
  EXPECT_EQ(modeOf(folder.path("Nonaria")), 0700);
}

TEST(DataFolder, SpecialFolderFallsBackToHome) {
  const struct {
    const char* xdg;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/data/x", "/home/p", "/data/x"},
      {nullptr, "/home/p", "/home/p/.local/share"},
      {"relative/path", "/home/p", "/home/p/.local/share"},  // a relative XDG_DATA_HOME is ignored
      {"", "/home/p", "/home/p/.local/share"},
      {nullptr, nullptr, ""},
  };
  // An unset, empty or relative XDG_DATA_HOME falls back to HOME/.local/share, and with neither
  // variable set the result is empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(getSpecialFolder(35), c.expected);
  }
}

}  // namespace
