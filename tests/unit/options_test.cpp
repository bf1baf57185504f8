/*
 * Checks TOptions reading and writing settings.dat under a scratch dataFolder. Each test starts
 * from fresh settings, with VolumeProbe listening for the volume and music reports. Loading with
 * no file writes the initial values. Stored volumes are clamped. A damaged file is copied aside or
 * left alone, and write failures reach the files save-failure listener. The global dataFolder is
 * swapped in SetUp and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/options.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

// Records every report so tests can count them and read the last volumes sent.
struct VolumeProbe : TSoundSettingsListener {
  std::vector<std::pair<float, float>> volumes;
  std::vector<int> recalled;
  void volumesChanged(float music, float sound) override { volumes.emplace_back(music, sound); }
  void lastMusicRecalled(int number) override { recalled.push_back(number); }
};

// Fresh settings over a scratch data folder; the globals are put back afterwards.
class OptionsTest : public testing::Test {
 protected:
  TempFolder tmp;
  TOptions opts;
  VolumeProbe probe;
  // The default member initializer runs before SetUp replaces dataFolder, so this keeps the real
  // folder for TearDown.
  std::string savedFolder = dataFolder;

  void SetUp() override {
    dataFolder = tmp.root();
    // Writing a placeholder puts the Data folder in place before any load tries to create
    // settings.dat in it.
    tmp.write("Data/.keep", "");
    // The listener is attached before loading, so the load's own volume report is caught.
    opts.setSoundListener(&probe);
  }
  void TearDown() override { dataFolder = savedFolder; }

  std::string settingsText(const std::string& music, const std::string& sound) const {
    // Holds the exact layout the writer produces, tabs and trailing blank line included, so saved
    // files can be compared byte for byte.
    return "settings {\n\tfullScreen = 0\n\twideScreen = 1\n\tcustomCursor = 1\n\tmusicVolume = " + music +
           "\n\tsoundVolume = " + sound + "\n\tlastLoadedMusic1 = 4\n}\n\n";
  }
};

TEST_F(OptionsTest, FirstStartWritesTheInitialValuesByteForByte) {
  opts.loadOptions();
  EXPECT_EQ(tmp.read("Data/settings.dat"),
            "settings {\n"
            "\tfullScreen = 1\n"
            "\twideScreen = 1\n"
            "\tcustomCursor = 0\n"
            "\tmusicVolume = 0.500000000\n"
            "\tsoundVolume = 0.500000000\n"
            "\tlastLoadedMusic1 = 0\n"
            "}\n\n");
  EXPECT_EQ(opts.fullScreen, 1);
  EXPECT_EQ(opts.wideScreen, 1);
  EXPECT_EQ(opts.customCursor, 0);
  // A first start reports the volumes exactly once.
  ASSERT_EQ(probe.volumes.size(), 1u);
  EXPECT_FLOAT_EQ(probe.volumes[0].first, 0.5f);
  EXPECT_FLOAT_EQ(probe.volumes[0].second, 0.5f);
}

TEST_F(OptionsTest, ChangedValuesAreWrittenInOrderAndReadBack) {
  opts.fullScreen = 0;
  opts.customCursor = 1;
  opts.musicVol = 0.25f;
  opts.soundVol = 1;
  opts.lastLoadedMusic = 4;
  ASSERT_TRUE(opts.saveOptions());
  // The expected text has 0.25 written with nine decimals but 1 written as plain "1".
  EXPECT_EQ(tmp.read("Data/settings.dat"), settingsText("0.250000000", "1"));

  TOptions again;
  again.loadOptions();
  EXPECT_EQ(again.fullScreen, 0);
  EXPECT_EQ(again.wideScreen, 1);
  EXPECT_EQ(again.customCursor, 1);
  EXPECT_FLOAT_EQ(again.musicVol, 0.25f);
  EXPECT_FLOAT_EQ(again.soundVol, 1);
  EXPECT_EQ(again.lastLoadedMusic, 4);
}

TEST_F(OptionsTest, StoredVolumesAreClampedOnLoad) {
  struct Case {
    const char* stored;
    float loaded;
  } cases[] = {
      {"0.04", 0}, {"0.05", 0.05f}, {"0.5", 0.5f}, {"1", 1}, {"7.5", 1}, {"-3", 0}, {"1e39", 1}, {"loud", 0},
  };
  for (const Case& c : cases) {
    tmp.write("Data/settings.dat", settingsText(c.stored, c.stored));
    TOptions loaded;
    loaded.setSoundListener(&probe);
    loaded.loadOptions();
    EXPECT_FLOAT_EQ(loaded.musicVol, c.loaded) << c.stored;
    EXPECT_FLOAT_EQ(loaded.soundVol, c.loaded) << c.stored;
    // The listener receives the clamped value, not the stored text.
    EXPECT_FLOAT_EQ(probe.volumes.back().first, c.loaded) << c.stored;
  }
}

TEST_F(OptionsTest, MissingEntriesReadAsZeroAndHugeNumbersStayInRange) {
  // Absent entries read as 0. 99999999999 does not fit an int and saturates to 2147483647, while
  // -2.7 truncates toward zero to -2.
  tmp.write("Data/settings.dat", "settings {\n\tlastLoadedMusic1 = 99999999999\n\twideScreen = -2.7\n}\n");
  opts.loadOptions();
  EXPECT_EQ(opts.fullScreen, 0);
  EXPECT_EQ(opts.wideScreen, -2);
  EXPECT_FLOAT_EQ(opts.musicVol, 0);
  EXPECT_EQ(opts.lastLoadedMusic, 2147483647);
}

TEST_F(OptionsTest, VolumeStepsStopAtTheEnds) {
  opts.musicVol = 0;
  // Twenty float steps of 0.05 gather rounding error, yet the result must be exactly 1.0f; one
  // more step must stay at 1.
  for (int i = 0; i < 20; ++i) {
    opts.musicVol += 0.05f;
    opts.checkSoundStuff();
  }
  EXPECT_EQ(opts.musicVol, 1.0f);
  opts.musicVol += 0.05f;
  opts.checkSoundStuff();
  EXPECT_EQ(opts.musicVol, 1.0f);

  opts.soundVol = 0.03f;
  // 0.03 minus 0.05 is -0.02, which must clamp to 0.
  opts.soundVol -= 0.05f;
  opts.checkSoundStuff();
  EXPECT_EQ(opts.soundVol, 0.0f);
  EXPECT_EQ(probe.volumes.back(), std::make_pair(1.0f, 0.0f));
}

TEST_F(OptionsTest, LastMusicIsRecalledOnlyWhenThereIsOne) {
  // With lastLoadedMusic at its default, nothing is reported; after it is set to 3, exactly that
  // number is passed on.
  opts.loadLastMusic();
  EXPECT_TRUE(probe.recalled.empty());
  opts.lastLoadedMusic = 3;
  opts.loadLastMusic();
  EXPECT_EQ(probe.recalled, std::vector<int>{3});
}

// A settings file that fails to load counts as missing: the initial values, never a row of
// zeros (both volumes muted), and the damaged file is kept aside rather than written over.
TEST_F(OptionsTest, ADamagedFileGivesTheInitialValuesAndIsKeptAside) {
  const std::string whole = settingsText("0.8", "0.9");
  // Three kinds of damage: a cut-off file, an extra closing brace, and nesting 70 braces deep.
  const std::string damages[] = {
      whole.substr(0, 100),                       // cut short
      "settings {\n\tmusicVolume = 0.8\n}\n}\n",   // a brace too many
      std::string(70, '{') + whole,                // nested deeper than any file may be
  };
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(damaged.substr(0, 40));
    // Data is emptied each round, so the ".damaged" name is free and the folder ends with exactly
    // two files.
    std::filesystem::remove_all(tmp.path("Data"));
    tmp.write("Data/settings.dat", damaged);
    TOptions fresh;
    VolumeProbe heard;
    fresh.setSoundListener(&heard);
    // Stdout is captured so the test can check that the printed notice names the kept copy.
    testing::internal::CaptureStdout();
    fresh.loadOptions();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fresh.fullScreen, 1);
    EXPECT_EQ(fresh.wideScreen, 1);
    EXPECT_EQ(fresh.customCursor, 0);
    EXPECT_EQ(fresh.lastLoadedMusic, 0);
    ASSERT_EQ(heard.volumes.size(), 1u);
    EXPECT_EQ(heard.volumes[0], std::make_pair(0.5f, 0.5f));
    // The copy keeps the damaged bytes unchanged.
    EXPECT_EQ(tmp.read("Data/settings.dat.damaged"), damaged);
    EXPECT_NE(printed.find("settings.dat.damaged"), std::string::npos) << printed;
    // The file now holds the initial values and reads back whole.
    TOptions again;
    again.loadOptions();
    EXPECT_FLOAT_EQ(again.musicVol, 0.5f);
    EXPECT_EQ(again.fullScreen, 1);
    EXPECT_EQ(tmp.names("Data"), (std::vector<std::string>{"settings.dat", "settings.dat.damaged"}));
  }
}

// When no copy can be kept (every name for one is taken by other damage), the damaged file
// is not written over at all this run.
TEST_F(OptionsTest, ADamagedFileWithNoRoomForACopyIsLeftAlone) {
  tmp.write("Data/settings.dat", "settings {");
  tmp.write("Data/settings.dat.damaged", "older damage 1");
  // settings.dat.damaged and the names numbered 2 to 9 are all taken, leaving no name for another
  // copy.
  for (int n = 2; n <= 9; ++n) tmp.write("Data/settings.dat.damaged" + std::to_string(n), "older damage");
  testing::internal::CaptureStdout();
  opts.loadOptions();
  opts.musicVol = 0.7f;
  // Saving is refused, so the damaged file keeps its text and the in-memory volume change is not
  // stored.
  EXPECT_FALSE(opts.saveOptions());
  testing::internal::GetCapturedStdout();
  EXPECT_FLOAT_EQ(opts.soundVol, 0.5f);
  EXPECT_EQ(tmp.read("Data/settings.dat"), "settings {");
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenIsReportedAndPlayGoesOn) {
  // "Data" is a file, so nothing can be written below it.
  dataFolder = tmp.path("blocked");
  // Data is a plain file, so both creating settings.dat and saving it must fail.
  tmp.write("blocked/Data", "not a folder");
  std::vector<std::string> failed;
  // The listener collects the path of each failed save.
  files::setSaveFailureListener([&](const std::string& path, const std::string&) { failed.push_back(path); });
  // The load's attempt to create the file is the first failure and the explicit save is the
  // second, giving two reports of the same path.
  opts.loadOptions();  // tries to create the file
  const bool second = opts.saveOptions();
  // The listener is cleared before failed goes out of scope, because the lambda holds that vector
  // by reference.
  files::setSaveFailureListener(nullptr);

  EXPECT_FALSE(second);
  EXPECT_EQ(opts.fullScreen, 1) << "the initial values stay";
  EXPECT_FLOAT_EQ(opts.musicVol, 0.5f);
  // Each failure reaches the game's one notice, which decides what the player is told.
  EXPECT_EQ(failed, std::vector<std::string>(2, tmp.path("blocked/Data/settings.dat")));
  // The file blocking the folder is not touched by either attempt.
  EXPECT_TRUE(tmp.read("blocked/Data") == "not a folder");
}

}  // namespace
