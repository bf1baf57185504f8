#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/options.h"
#include "platform/trace.h"
#include "temp_folder.h"

namespace {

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
  std::string savedFolder = dataFolder;

  void SetUp() override {
    dataFolder = tmp.root();
    tmp.write("Data/.keep", "");
    opts.setSoundListener(&probe);
  }
  void TearDown() override { dataFolder = savedFolder; }

  std::string settingsText(const std::string& music, const std::string& sound) const {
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
    EXPECT_FLOAT_EQ(probe.volumes.back().first, c.loaded) << c.stored;
  }
}

TEST_F(OptionsTest, MissingEntriesReadAsZeroAndHugeNumbersStayInRange) {
  tmp.write("Data/settings.dat", "settings {\n\tlastLoadedMusic1 = 99999999999\n\twideScreen = -2.7\n}\n");
  opts.loadOptions();
  EXPECT_EQ(opts.fullScreen, 0);
  EXPECT_EQ(opts.wideScreen, -2);
  EXPECT_FLOAT_EQ(opts.musicVol, 0);
  EXPECT_EQ(opts.lastLoadedMusic, 2147483647);
}

TEST_F(OptionsTest, VolumeStepsStopAtTheEnds) {
  opts.musicVol = 0;
  for (int i = 0; i < 20; ++i) {
    opts.musicVol += 0.05f;
    opts.checkSoundStuff();
  }
  EXPECT_EQ(opts.musicVol, 1.0f);
  opts.musicVol += 0.05f;
  opts.checkSoundStuff();
  EXPECT_EQ(opts.musicVol, 1.0f);

  opts.soundVol = 0.03f;
  opts.soundVol -= 0.05f;
  opts.checkSoundStuff();
  EXPECT_EQ(opts.soundVol, 0.0f);
  EXPECT_EQ(probe.volumes.back(), std::make_pair(1.0f, 0.0f));
}

TEST_F(OptionsTest, LastMusicIsRecalledOnlyWhenThereIsOne) {
  opts.loadLastMusic();
  EXPECT_TRUE(probe.recalled.empty());
  opts.lastLoadedMusic = 3;
  opts.loadLastMusic();
  EXPECT_EQ(probe.recalled, std::vector<int>{3});
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
  // "Data" is a file, so nothing can be written below it.
  dataFolder = tmp.path("blocked");
  tmp.write("blocked/Data", "not a folder");
  ASSERT_TRUE(trace::open(tmp.path("trace.jsonl")));
  std::ostringstream out;
  std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
  opts.loadOptions();  // tries to create the file
  const bool second = opts.saveOptions();
  std::cout.rdbuf(saved);
  trace::close();

  EXPECT_FALSE(second);
  EXPECT_EQ(opts.fullScreen, 1) << "the initial values stay";
  EXPECT_FLOAT_EQ(opts.musicVol, 0.5f);
  const std::string printed = out.str();
  EXPECT_NE(printed.find("settings could not be saved"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("settings could not be saved"), printed.rfind("settings could not be saved")) << printed;
  const std::string traced = tmp.read("trace.jsonl");
  EXPECT_EQ(traced.find("\"event\":\"message\""), traced.rfind("\"event\":\"message\"")) << traced;
  EXPECT_NE(traced.find("settings could not be saved"), std::string::npos) << traced;
  EXPECT_TRUE(tmp.read("blocked/Data") == "not a folder");

  // Once it can be written again, a later failure is worth a new report.
  dataFolder = tmp.root();
  EXPECT_TRUE(opts.saveOptions());
  dataFolder = tmp.path("blocked");
  out.str("");
  saved = std::cout.rdbuf(out.rdbuf());
  opts.saveOptions();
  std::cout.rdbuf(saved);
  EXPECT_NE(out.str().find("settings could not be saved"), std::string::npos);
}

}  // namespace
