// The stage catalogue: stage files, titles, level numbering and the lookups by id.
#include <gtest/gtest.h>

#include "quest/level_manager.h"
#include "resources/rcm_file.h"
#include "resources/txt_file.h"

namespace {

// The text is parsed only when checkTxt accepts it, and then MAINGROUP is read into _grupa;
// otherwise the file comes back with no group read, which is how an empty text is turned into a
// stage file.
TRCMFile stageFile(const std::string& text) {
  TRCMFile file;
  file._txt = text;
  if (file.checkTxt()) file._grupa = file.readAll(file._txt, "MAINGROUP");
  return file;
}

TTxtFile storyText(int lines) {
  TTxtFile story;
  for (int n = 1; n <= lines; ++n) story.txt.push_back("line " + std::to_string(n));
  return story;
}

// Stage 1 with 25 levels, stage 2 with 20, stage 2 again with 2; the levels' files are named by
// stage and position.
std::string threeStages() {
  // The count goes in as i = 3; ids 1, 2, 2 repeat id 2, which lets the lookups show that the
  // first stage with an id wins.
  std::string text = "stages {\n i = 3\n";
  const int ids[] = {1, 2, 2}, counts[] = {25, 20, 2};
  for (int k = 0; k < 3; ++k) {
    text += " stage" + std::to_string(k + 1) + " {\n  id = " + std::to_string(ids[k]) + "\n  position = 120, 340\n" +
            "  titleAddY = 28\n  img = \"gfx/stages/marker.png\"\n  levels = " + std::to_string(counts[k]) + "\n";
    for (int j = 1; j <= counts[k]; ++j)
      text += "  level" + std::to_string(j) + " = \"data/levels/s" + std::to_string(k + 1) + "-" + std::to_string(j) +
              ".lvl\"\n";
    text += " }\n";
  }
  return text + "}\n";
}

TLevelManager catalogueOf(const std::string& arizona, const std::string& normal, int storyLines = 6) {
  TLevelManager catalogue;
  // Both modes read from a story of the same length, so their titles can be compared directly.
  catalogue.stagesArizona = readStageList(stageFile(arizona), storyText(storyLines));
  catalogue.stagesNormal = readStageList(stageFile(normal), storyText(storyLines));
  return catalogue;
}

}  // namespace

TEST(LevelManager, ReadsStagesWithRunningLevelNumbers) {
  TLevelManager catalogue = catalogueOf(threeStages(), threeStages());
  ASSERT_EQ(catalogue.stagesArizona.size(), 3u);
  const TStage& second = *catalogue.stagesArizona[1];
  EXPECT_EQ(second.id, 2);
  EXPECT_EQ(second.x, 120);
  EXPECT_EQ(second.y, 340);
  EXPECT_EQ(second.titleAddY, 28);
  EXPECT_EQ(second.imgPath, "gfx/stages/marker.png");
  ASSERT_EQ(second.levels.size(), 20u);
  EXPECT_EQ(second.levels[2]->id, 3);
  // Numbers run on across stages: stage 1 holds 25 levels, so the third level of stage 2 is 25 + 3
  // = 28, and the second of stage 3 is 25 + 20 + 2 = 47.
  EXPECT_EQ(second.levels[2]->numer, 28);
  EXPECT_EQ(second.levels[2]->url, "data/levels/s2-3.lvl");  // as written, without any prefix
  EXPECT_EQ(catalogue.stagesArizona[2]->levels[1]->numer, 47);
  // The other mode counts from 1 again.
  EXPECT_EQ(catalogue.stagesNormal[0]->levels[0]->numer, 1);
  // The first level of stage 2 in this mode is 25 + 1 = 26.
  EXPECT_EQ(catalogue.stagesNormal[1]->levels[0]->numer, 26);
}

TEST(LevelManager, TitlesComeFromTheOddLinesOfTheStory) {
  const std::string stages = "stages {\n i = 3\n stage1 {\n id = 2\n }\n stage2 {\n id = 1\n }\n stage3 {\n id = 4\n }\n}\n";
  TLevelManager catalogue = catalogueOf(stages, stages, 6);
  EXPECT_EQ(catalogue.stagesArizona[0]->title, "line 3");
  EXPECT_EQ(catalogue.stagesArizona[1]->title, "line 1");
  EXPECT_EQ(catalogue.stagesArizona[2]->title, BEYOND_TEXT_MARKER);
  EXPECT_EQ(catalogue.stagesNormal[0]->title, catalogue.stagesArizona[0]->title);
}

TEST(LevelManager, LookupsByIdAndMode) {
  TLevelManager catalogue = catalogueOf(threeStages(), "");
  // Only the list for mode 1 is filled here: mode 0 looks in the list built from empty text and
  // finds nothing, and an unknown mode such as 7 counts 0 levels.
  EXPECT_EQ(catalogue.getStageById(2, 1), catalogue.stagesArizona[1]);
  EXPECT_EQ(catalogue.CountLevelsForStage(2, 1), 20);  // the first stage of that id only
  EXPECT_EQ(catalogue.CountLevelsForStage(1, 1), 25);
  EXPECT_EQ(catalogue.getStageById(3, 2), nullptr);
  EXPECT_EQ(catalogue.getStageById(1, 0), nullptr);
  EXPECT_EQ(catalogue.CountLevelsForStage(1, 0), 0);
  EXPECT_EQ(catalogue.CountLevelsForStage(1, 7), 0);
  EXPECT_EQ(catalogue.LoadLevelByStageAndLevelId(1, 1, 2), nullptr);
  EXPECT_EQ(catalogue.LoadLevelByStageAndLevelId(30, 2, 1), nullptr);
}

TEST(LevelManager, DamagedStageFilesGiveNoOrFewStages) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t stages;
  } cases[] = {
      {"empty file", "", 0},
      {"no stages", "stages {\n i = 0\n}\n", 0},
      {"a negative count", "stages {\n i = -4\n}\n", 0},
      {"a count beyond any int", "stages {\n i = 1e30\n}\n", 100},
      {"a stage without levels", "stages {\n i = 1\n stage1 {\n id = 1\n }\n}\n", 1},
  };
  for (const Case& c : cases) {
    TLevelManager catalogue = catalogueOf(c.text, "");
    EXPECT_EQ(catalogue.stagesArizona.size(), c.stages) << c.what;
    // None of these files names a level, so every stage that is made must have an empty level
    // list.
    for (const TStagePtr& stage : catalogue.stagesArizona) EXPECT_TRUE(stage->levels.empty()) << c.what;
  }
}
