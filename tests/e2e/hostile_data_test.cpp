// Broken and hostile data through the real game: no crash, no hang, no win for a level
// nobody played.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/game_run.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The first tutorial level with every `what` replaced by `replace`; "" when there is none.
std::string tutorialLevelWith(const std::string& what, const std::string& replace) {
  // Opened in binary so the bytes stay exactly as shipped; if the file cannot be read, the text is
  // empty and the next check returns "".
  std::ifstream in(std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (text.find(what) == std::string::npos) return "";
  // The search resumes just past the inserted text so it is never searched again. For "tiles {" to
  // "tiles {{", the new text starts with "tiles {" itself, and without the skip the loop would
  // never end.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + replace.size()))
    text.replace(at, what.size(), replace);
  return text;
}

TEST(HostileData, UnplayableLevelsAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // Each case changes one piece of the tutorial level, so the expected reason belongs to that
  // change alone.
  const Case cases[] = {
      {"no grid", tutorialLevelWith("dims = 5, 5", "dims = 0, 0"), "grid size 0 x 0"},
      {"negative size", tutorialLevelWith("dims = 5, 5", "dims = -5, 5"), "grid size -5 x 5"},
      {"huge size", tutorialLevelWith("dims = 5, 5", "dims = 100000, 5"), "grid size 100000 x 5"},
      {"unknown kind", tutorialLevelWith("tryb = 1", "tryb = 3"), "unknown kind of level 3"},
      {"braces", tutorialLevelWith("tiles {", "tiles {{"), "the file is damaged"},
      {"no pictures", tutorialLevelWith("\"25|", "\"0|"), "no tile has a picture"},
  };
  for (const Case& c : cases) {
    // An empty text means the pattern was not found in the shipped level; failing here keeps the
    // case from quietly testing an empty file.
    ASSERT_FALSE(c.text.empty()) << c.name;
    // A new folder per case keeps each run's files and trace apart.
    GameFolder folder;
    folder.write("bad.lvl", c.text);
    // Only 20 frames are scripted, so a level that was wrongly accepted still stops when the
    // script ends.
    const GameRun run = folder.play("frames 20\n", {"--level", "bad.lvl"});
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_TRUE(contains(run.err, "bad.lvl cannot be played: " + std::string(c.reason))) << c.name << ": " << run.err;
    EXPECT_FALSE(contains(run.trace, "\"event\":\"win\"")) << c.name;
  }
}

TEST(HostileData, LevelFileThatIsAFolderOrADeviceIsRefused) {
  GameFolder folder;
  std::filesystem::create_directory(folder.path("folder.lvl"));
  // /dev/zero never ends, so reading it whole would not finish; the error must name the path it
  // refused.
  for (const std::string& path : {folder.path("folder.lvl"), std::string("/dev/zero")}) {
    const GameRun run = folder.play("frames 20\n", {"--level", path});
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_TRUE(contains(run.err, path)) << run.err;
    EXPECT_FALSE(contains(run.trace, "\"event\":\"win\"")) << path;
  }
}

// A background that names a folder is a missing picture with its message; play goes on.
TEST(HostileData, BackgroundNamingAFolderIsAMissingPicture) {
  GameFolder folder;
  folder.write("folder-background.lvl",
               tutorialLevelWith("\"gfx/backgrounds/background_1.jpg\"", "\"gfx\""));
  const GameRun run = folder.play("frames 30\n", {"--level", "folder-background.lvl"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The trace holds the message as JSON text, so the quotes around gfx appear escaped.
  EXPECT_TRUE(contains(run.trace, "Missing picture: the file \\\"gfx\\\"")) << run.trace;
  // Ending on script-end shows play went on to the end of the script.
  EXPECT_TRUE(contains(run.trace, "\"reason\":\"script-end\"")) << run.trace;
}

}  // namespace

namespace {

TEST(HostileData, StartUpRemovesTemporariesOfKilledSaves) {
  GameFolder folder;
  std::filesystem::create_directories(folder.path("xdg/Nonaria/Profiles"));
  folder.write("xdg/Nonaria/Profiles/.profiles.dat.tmp-Ab12Cd", "half a save");
  folder.write("xdg/Nonaria/Profiles/profiles.dat", "kept");
  // Only two frames run, so the leftover temporary must be gone by then, while the real
  // profiles.dat is kept.
  const GameRun run = folder.play("frames 2\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder.path("xdg/Nonaria/Profiles/.profiles.dat.tmp-Ab12Cd")));
  EXPECT_TRUE(std::filesystem::exists(folder.path("xdg/Nonaria/Profiles/profiles.dat")));
}

}  // namespace
