// The two quests as shipped: the stage files the build writes and the level-name files must
// tell the same story. Every stage holds ten levels, and the level with running number k (in
// stage order) is named by line k of its mode's name file, the title of its picture.
#include "resources/rcm_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kDataRoot = NONARIA_DATA_ROOT;
const fs::path kContent = NONARIA_CONTENT_DIR;

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The "title:" line of an authored picture.
std::string pictureTitle(const fs::path& picture) {
  for (const auto& line : linesOf(picture))
    if (line.rfind("title:", 0) == 0) return line.substr(line.find_first_not_of(' ', 6));
  return "";
}

struct Quest {
  const char* stageFile;
  const char* namesFile;
  const char* pictureFolder;
};

}  // namespace

TEST(QuestNames, StageFilesAndNameFilesAgree) {
  for (const Quest quest : {Quest{"data/stagesA.dat", "txt/en/levelNamesArizona.txt", "levels/picross"},
                            Quest{"data/stagesNormal.dat", "txt/en/levelNamesPicma.txt", "levels/fill"}}) {
    SCOPED_TRACE(quest.stageFile);
    ASSERT_TRUE(fs::exists(kDataRoot / quest.stageFile));
    const auto stages = loadRCMFile((kDataRoot / quest.stageFile).string());
    const auto names = linesOf(kDataRoot / quest.namesFile);
    ASSERT_EQ(names.size(), 200u);

    const int stageCount = static_cast<int>(rcmNumber(stages->getString("stages::i")));
    EXPECT_EQ(stageCount, 10);
    size_t numer = 0;
    for (int k = 1; k <= stageCount; ++k) {
      const std::string stage = "stages::stage" + std::to_string(k);
      const int levels = static_cast<int>(rcmNumber(stages->getString(stage + "::levels")));
      EXPECT_EQ(levels, 10) << stage;
      for (int j = 1; j <= levels; ++j) {
        const fs::path url = stages->getString(stage + "::level" + std::to_string(j));
        ASSERT_LT(numer, names.size());
        const fs::path picture = kContent / quest.pictureFolder / url.filename().replace_extension(".pic");
        EXPECT_EQ(names[numer], pictureTitle(picture)) << "level " << numer + 1 << " (" << url.string() << ")";
        ++numer;
      }
    }
    for (; numer < names.size(); ++numer) EXPECT_EQ(names[numer], "-") << "line " << numer + 1;
  }
}
