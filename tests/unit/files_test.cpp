/*
 * Tests the platform file layer against a real temporary folder: path lookup that ignores case,
 * telling files, folders and nothing apart, reading only regular files of bounded size, decoding
 * and encoding text, and atomic writes that replace a file whole. Each fixture test gets its own
 * TempFolder. Some tests also change the working folder, lower the process's file size limit or
 * fork writers that are killed mid-save. Failed writes are reported through one process-wide
 * listener, which the test that sets it clears again. Embedded files are reached by "incbin::"
 * names registered in the same process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "tests/unit/file_size_limit.h"
#include "tests/unit/temp_folder.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  // A new TempFolder for each test, so files from one test never meet another's.
  TempFolder tmp;
};

// Each part of the path is matched against what is on disk regardless of case, and the disk's
// spelling is returned. If a part matches nothing, the asked path comes back unchanged, as the
// last two cases show.
TEST_F(FilesTest, ResolvesPathsIgnoringCase) {
  tmp.write("Gfx/Fonts/Font.TTF", "x");
  tmp.write("data/colors.dat", "y");
  struct Case {
    std::string asked, expected;
  } cases[] = {
      {"gfx/fonts/font.ttf", "Gfx/Fonts/Font.TTF"},
      {"GFX/FONTS/FONT.TTF", "Gfx/Fonts/Font.TTF"},
      {"data/colors.dat", "data/colors.dat"},
      {"DATA/Colors.DAT", "data/colors.dat"},
      {"gfx/fonts/missing.ttf", "gfx/fonts/missing.ttf"},  // unchanged when nothing matches
      {"nope/colors.dat", "nope/colors.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::resolve(tmp.path(c.asked)), tmp.path(c.expected)) << c.asked;
  }
}

TEST_F(FilesTest, ResolvesRelativePathsFromTheWorkingFolder) {
  tmp.write("Txt/EN/menu.txt", "hello");
  // The expectations below hold with tmp.root() as the working folder.
  CurrentFolder here(tmp.root());
  // A relative path stays relative but takes the on-disk case.
  EXPECT_EQ(files::resolve("txt/en/MENU.txt"), "Txt/EN/menu.txt");
  EXPECT_EQ(files::readText("TXT/en/menu.txt"), "hello");
  EXPECT_EQ(files::absolutePath("txt/en/menu.txt"), tmp.root() + "/Txt/EN/menu.txt");
  // A file that does not exist still gets an absolute path, with the "./" removed.
  EXPECT_EQ(files::absolutePath("./absent.txt"), tmp.root() + "/absent.txt");
}

TEST_F(FilesTest, TellsFilesFromFoldersAndNothing) {
  tmp.write("Profiles/profiles.dat", "");
  EXPECT_EQ(files::kind(tmp.path("profiles")), files::Kind::FOLDER);
  EXPECT_EQ(files::kind(tmp.path("PROFILES/Profiles.dat")), files::Kind::FILE);
  EXPECT_EQ(files::kind(tmp.path("absent")), files::Kind::NOTHING);
  // The empty path and an unregistered incbin name both count as nothing.
  EXPECT_EQ(files::kind(""), files::Kind::NOTHING);
  EXPECT_EQ(files::kind("incbin::never-registered"), files::Kind::NOTHING);
}

// A folder, a device, a pipe or an oversized file where data is expected reads as missing:
// no exception, no endless read, no blocked open.
TEST_F(FilesTest, OnlyRegularFilesOfSaneSizeAreRead) {
  tmp.write("gfx/inner.png", "x");
  ASSERT_EQ(::mkfifo(tmp.path("pipe").c_str(), 0600), 0);
  {
    std::ofstream huge(tmp.path("huge.lvl"));
  }
  fs::resize_file(tmp.path("huge.lvl"), files::MAX_READ_BYTES + 1);  // sparse: costs no disk
  // Each path is wrong in its own way: a folder, a device that never ends, one that is always
  // empty, a pipe whose open would wait for a writer, and a regular file one byte over the limit.
  const std::string notData[] = {tmp.path("gfx"), "/dev/zero", "/dev/null", tmp.path("pipe"), tmp.path("huge.lvl")};
  for (const std::string& path : notData) {
    // Only huge.lvl is a regular file, yet its size alone keeps it from being read.
    EXPECT_EQ(files::kind(path) == files::Kind::FILE, path == tmp.path("huge.lvl")) << path;
    EXPECT_FALSE(files::readBytes(path)) << path;
    EXPECT_FALSE(files::readText(path)) << path;
  }
  EXPECT_EQ(files::readText(tmp.path("gfx/inner.png")), "x");
}

// Path buffers of a fixed size would cut a working folder this deep.
TEST_F(FilesTest, AbsolutePathsWorkBelowAVeryDeepWorkingFolder) {
  // 25 names of 200 bytes, plus separators, make over 5000 bytes below tmp.root().
  const std::string piece(200, 'd');
  const fs::path saved = fs::current_path();
  // The folders are made one level at a time with relative names, so each step is short.
  ASSERT_EQ(::chdir(tmp.root().c_str()), 0);
  int depth = 0;
  for (; depth < 25; ++depth) {  // over 5000 bytes in all
    ASSERT_EQ(::mkdir(piece.c_str(), 0700), 0);
    ASSERT_EQ(::chdir(piece.c_str()), 0);
  }
  std::ofstream("here.lvl") << "x";
  // Taken before climbing back out, so deep holds the whole long path.
  const std::string deep = fs::current_path().string();
  const std::string absolute = files::absolutePath("here.lvl");
  ::unlink("here.lvl");
  for (; depth > 0; --depth) {  // removed by hand: longer than any path the system takes at once
    ASSERT_EQ(::chdir(".."), 0);
    ::rmdir(piece.c_str());
  }
  // Restores the working folder for the tests that follow.
  fs::current_path(saved);
  EXPECT_GT(deep.size(), 4096u);
  EXPECT_EQ(absolute, deep + "/here.lvl");
}

TEST_F(FilesTest, CreatesPrivateFolders) {
  std::string folder = tmp.path("Data");
  ASSERT_TRUE(files::createFolder(folder));
  // A new folder is open to its owner only.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(files::createFolder(folder));  // already there
  // A missing parent is not created, and a file of the same name does not count as a folder.
  EXPECT_FALSE(files::createFolder(tmp.path("no/such/parent")));
  tmp.write("plain", "");
  EXPECT_FALSE(files::createFolder(tmp.path("plain")));
}

TEST_F(FilesTest, DecodesTextByByteOrderMark) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::string utf8;
  } cases[] = {
      {"latin-1", {'c', 0xE9, 'l', 0xB1}, "c\xC3\xA9l\xC2\xB1"},
      {"utf-8 bom", {0xEF, 0xBB, 0xBF, 'a', 0xC5, 0x82}, "a\xC5\x82"},
      {"utf-8 bom, invalid byte", {0xEF, 0xBB, 0xBF, 'a', 0xFF}, "a\xEF\xBF\xBD"},
      {"utf-16 le", {0xFF, 0xFE, 'a', 0, 0x42, 0x01}, "a\xC5\x82"},
      {"utf-16 be", {0xFE, 0xFF, 0, 'a', 0x01, 0x42}, "a\xC5\x82"},
      {"utf-16 le surrogate pair", {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
      {"utf-16 le lone surrogate", {0xFF, 0xFE, 0x3D, 0xD8, 'b', 0}, "\xEF\xBF\xBD" "b"},
      {"utf-16 le odd length", {0xFF, 0xFE, 'a', 0, 'b'}, "a\xEF\xBF\xBD"},
      {"empty", {}, ""},
      {"bom only", {0xFF, 0xFE}, ""},
  };
  // Without a byte order mark, the bytes are read as Latin-1, one code point each. A UTF-8 or
  // UTF-16 mark picks that encoding and is dropped. Bytes that cannot be decoded, a lone surrogate
  // and an odd last byte become the replacement character. Empty input and a mark alone both give
  // the empty string.
  for (const Case& c : cases) {
    tmp.writeBytes("t.txt", c.bytes);
    EXPECT_EQ(files::readText(tmp.path("t.txt")), c.utf8) << c.name;
  }
  EXPECT_FALSE(files::readText(tmp.path("absent.txt")).has_value());
  // Reading a folder gives no value, just as a missing file does.
  EXPECT_FALSE(files::readText(tmp.root()).has_value());
}

TEST_F(FilesTest, EncodesNarrowTextAsEightBitAndWideTextAsUtf16) {
  struct Case {
    std::string utf8;
    Bytes bytes;
  } cases[] = {
      {"", {}},
      {"ab", {'a', 'b'}},
      {"\xC3\xA9\xC3\xBF", {0xE9, 0xFF}},  // every code point below 256
      {"a\xC5\x82", {0xFF, 0xFE, 'a', 0, 0x42, 0x01}},
      {"\xF0\x9F\x98\x80", {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}},
  };
  for (const Case& c : cases) {
    // Text whose code points all fit in a byte is written one byte each; anything above that is
    // written as UTF-16 little-endian with its mark. Each result must also read back to the same
    // text.
    EXPECT_EQ(files::encodeText(c.utf8), c.bytes) << c.utf8;
    tmp.writeBytes("round.txt", files::encodeText(c.utf8));
    EXPECT_EQ(files::readText(tmp.path("round.txt")), c.utf8) << c.utf8;
  }
}

TEST_F(FilesTest, WritesAtomicallyAndReplacesTheOldFile) {
  std::string target = tmp.path("settings.dat");
  ASSERT_TRUE(files::writeTextAtomic(target, "first"));
  EXPECT_EQ(files::readText(target), "first");
  ASSERT_TRUE(files::writeTextAtomic(target, "second"));
  EXPECT_EQ(files::readText(target), "second");
  // An existing file that differs in case is replaced, not doubled.
  ASSERT_TRUE(files::writeTextAtomic(tmp.path("SETTINGS.DAT"), "third"));
  // The write to SETTINGS.DAT lands in settings.dat.
  EXPECT_EQ(files::readText(target), "third");
  // Only one entry remains: no second file and no temporary.
  EXPECT_EQ(tmp.names(""), std::vector<std::string>{"settings.dat"});
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  std::string target = tmp.path("profile.dat");
  ASSERT_TRUE(files::writeTextAtomic(target, "old contents"));
  bool written;
  {
    // Writes past 1000 bytes fail with EFBIG until this block ends.
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.active());
    // 5000 bytes cannot fit, so the write fails partway.
    written = files::writeAtomic(target, Bytes(5000, 'x'));
  }
  EXPECT_FALSE(written);
  // Checked after the limit is lifted: the target still has its old contents.
  EXPECT_EQ(files::readText(target), "old contents");
  EXPECT_EQ(tmp.names(""), std::vector<std::string>{"profile.dat"});
}

// A save killed at any moment leaves the old or the new file, never a mix; whatever
// temporary it left is removed at the next start.
TEST_F(FilesTest, KilledSavesLeaveTheOldOrTheNewFileAndNoTemporaryAfterTheNextStart) {
  const std::string target = tmp.path("Profiles/player/profile.dat");
  // Two payloads of 300000 bytes each, so any mix of the two would differ from both.
  const Bytes old(300000, 'o'), fresh(300000, 'n');
  ASSERT_TRUE(files::createFolder(tmp.path("Profiles")) && files::createFolder(tmp.path("Profiles/player")));
  ASSERT_TRUE(files::writeAtomic(target, old));
  int sawOld = 0, sawNew = 0;
  // A fixed seed makes the kill times the same on every run.
  std::mt19937 rng(16);
  for (int kill = 0; kill < 200; ++kill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child rewrites the target forever, alternating payloads, until it is killed.
      for (bool flip = false;; flip = !flip) files::writeAtomic(target, flip ? old : fresh);
    }
    ::usleep(200 + rng() % 3000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::optional<Bytes> now = files::readBytes(target);
    ASSERT_TRUE(now) << "kill " << kill;
    // The file must be whole: exactly the old bytes or exactly the new ones.
    ASSERT_TRUE(*now == old || *now == fresh) << "kill " << kill << ": " << now->size() << " bytes";
    (*now == old ? sawOld : sawNew) += 1;
  }
  // A kill between linking the written file under its temporary name and the rename leaves it.
  const int temporariesLeft = static_cast<int>(tmp.names("Profiles/player").size()) - 1;
  tmp.write("Profiles/player/.profile.dat.tmp-Ab12Cd", "half");  // as a kill in the named fallback leaves it
  tmp.write("Profiles/.keep.tmp-notours", "x");                   // not our pattern: stays
  // The sweep goes through the whole tree and returns how many files it removed: the kills'
  // leftovers plus the hand-made one.
  const int removed = files::removeStaleTemporaries(tmp.root());
  EXPECT_EQ(removed, temporariesLeft + 1);
  EXPECT_EQ(tmp.names("Profiles/player"), std::vector<std::string>{"profile.dat"});
  // The file that does not fit the pattern is kept.
  EXPECT_EQ(tmp.names("Profiles"), (std::vector<std::string>{".keep.tmp-notours", "player"}));
  EXPECT_GT(sawOld + sawNew, 0);
  std::printf("200 kills: old file %d, new file %d, temporaries left before the sweep %d\n", sawOld, sawNew,
              temporariesLeft);
}

TEST_F(FilesTest, WriteFailsWhereNoFileCanBe) {
  // Writing fails for a missing parent folder, a path that is a folder (which stays a folder), an
  // incbin name and the empty path.
  EXPECT_FALSE(files::writeTextAtomic(tmp.path("missing-folder/x.dat"), "x"));
  tmp.write("folder/inner", "");
  EXPECT_FALSE(files::writeTextAtomic(tmp.path("folder"), "x"));
  EXPECT_EQ(files::kind(tmp.path("folder")), files::Kind::FOLDER);
  EXPECT_FALSE(files::writeTextAtomic("incbin::font.ttf", "x"));
  EXPECT_FALSE(files::writeTextAtomic("", "x"));
}

// Every failed save reaches the one listener with its path and the system's reason, so the
// player can be told; a save that works is not reported.
TEST_F(FilesTest, FailedWritesAreToldWithTheirReason) {
  std::vector<std::pair<std::string, std::string>> told;
  // The listener is process-wide; it receives the path and the system's reason text.
  files::setSaveFailureListener([&](const std::string& path, const std::string& reason) { told.emplace_back(path, reason); });
  // A file sits where a folder is expected, so a path through it fails with "Not a directory".
  tmp.write("Profiles", "a file where a folder should be");
  tmp.write("folder/inner", "");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {tmp.path("missing-folder/x.dat"), "No such file or directory"},
      {tmp.path("Profiles/profiles.dat"), "Not a directory"},
      {tmp.path("folder"), "Is a directory"},
  };
  for (const Case& c : cases) {
    told.clear();
    EXPECT_FALSE(files::writeTextAtomic(c.path, "x"));
    // Exactly one report per failed write.
    ASSERT_EQ(told.size(), 1u) << c.path;
    EXPECT_EQ(told[0].first, c.path);
    EXPECT_EQ(told[0].second, c.reason) << c.path;
  }
  {
    told.clear();
    FileSizeLimit limit(1000);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(files::writeAtomic(tmp.path("big.dat"), Bytes(5000, 'x')));
    ASSERT_EQ(told.size(), 1u);
    // The size limit's EFBIG is reported with its system text.
    EXPECT_EQ(told[0].second, "File too large");
  }
  told.clear();
  EXPECT_TRUE(files::writeTextAtomic(tmp.path("fine.dat"), "x"));
  // A write that works is not reported.
  EXPECT_TRUE(told.empty());
  // Cleared because the lambda captures told, which ends with this test.
  files::setSaveFailureListener(nullptr);
}

// A damaged save is copied aside before anything writes over it; copies of other damage
// are never replaced.
TEST_F(FilesTest, KeepsACopyOfADamagedFile) {
  const std::string path = tmp.path("settings.dat");
  // With nothing at the path there is no copy, and the returned name is empty.
  EXPECT_EQ(files::keepDamagedCopy(path), "") << "nothing to copy";
  tmp.write("settings.dat", "settings { musicVol");
  EXPECT_EQ(files::keepDamagedCopy(path), path + ".damaged");
  // The same damaged bytes are not copied twice; the existing copy's name comes back.
  EXPECT_EQ(files::keepDamagedCopy(path), path + ".damaged") << "the same bytes are kept once";
  tmp.write("settings.dat", "other damage {");
  // Different damage gets the next free name instead of replacing the first copy.
  EXPECT_EQ(files::keepDamagedCopy(path), path + ".damaged2");
  EXPECT_EQ(tmp.read("settings.dat.damaged"), "settings { musicVol");
  EXPECT_EQ(tmp.read("settings.dat.damaged2"), "other damage {");
  EXPECT_EQ(tmp.read("settings.dat"), "other damage {") << "the file itself stays as it was";
  tmp.write("folder/inner", "");
  // A folder is not copied.
  EXPECT_EQ(files::keepDamagedCopy(tmp.path("folder")), "");
}

TEST_F(FilesTest, KeepsTheModeOfAnExistingFile) {
  std::string target = tmp.path("level.lvl");
  tmp.write("level.lvl", "old");
  // Sets mode 0640: owner read and write, group read.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The replacing write must carry that mode over to the new file.
  ASSERT_TRUE(files::writeTextAtomic(target, "new"));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(EmbeddedFiles, AreReadByIncbinNameIgnoringCase) {
  static const unsigned char blob[] = {1, 2, 3};
  // Registers three bytes under a name; the calls below reach them through the "incbin::" prefix
  // in any case.
  files::registerEmbedded("blob.bin", blob, sizeof blob);
  EXPECT_EQ(files::readBytes("incbin::blob.bin"), (Bytes{1, 2, 3}));
  EXPECT_EQ(files::readBytes("incbin::BLOB.BIN"), (Bytes{1, 2, 3}));
  EXPECT_EQ(files::kind("incbin::blob.bin"), files::Kind::FILE);
  // absolutePath returns an incbin name unchanged.
  EXPECT_EQ(files::absolutePath("incbin::blob.bin"), "incbin::blob.bin");
  EXPECT_FALSE(files::readBytes("incbin::other.bin").has_value());
}

TEST(EmbeddedFiles, BothFontsAreTrueTypeFaces) {
  files::registerEmbeddedFonts();
  for (const char* name : {"incbin::font.ttf", "incbin::font2.ttf"}) {
    auto bytes = files::readBytes(name);
    ASSERT_TRUE(bytes.has_value()) << name;
    ASSERT_GT(bytes->size(), 10000u) << name;
    // 00 01 00 00 is the TrueType version tag at the start of the file.
    EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + 4), (Bytes{0, 1, 0, 0})) << name;
  }
  // The two fonts must not be the same bytes.
  EXPECT_NE(files::readBytes("incbin::font.ttf"), files::readBytes("incbin::font2.ttf"));
}

}  // namespace
