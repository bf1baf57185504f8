#pragma once
// A small quest for the profile tests: a catalogue of a few stages whose levels are the
// shipped tutorial levels, tutorial tips, a recorder of what the quest tells the screens, and
// a scratch "Profiles" folder. The working folder is the built data root, so that the
// tutorial level files load.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle/level.h"
#include "quest/level_manager.h"
#include "quest/profile.h"
#include "quest/quest_context.h"
#include "temp_folder.h"

namespace questtest {

class FakeTips : public TTutorialTips {
 public:
  std::vector<TTipPtr> tips;
  int actTipClears = 0;

  void add(const std::string& id, int level) {
    auto tip = std::make_shared<TTipInfo>();
    tip->id = id;
    tip->numerLevelu = level;
    tips.push_back(tip);
  }
  const std::vector<TTipPtr>& levelTips() const override { return tips; }
  TTipPtr getTipById(const std::string& id) const override {
    for (const TTipPtr& tip : tips)
      if (tip->id == id) return tip;
    return nullptr;
  }
  void clearActTip() override { ++actTipClears; }
};

class RecordingEvents : public TQuestEvents {
 public:
  std::vector<std::shared_ptr<TLevel>> levels;
  int stageContinued = 0;
  void levelToPlay(const std::shared_ptr<TLevel>& level) override { levels.push_back(level); }
  void stageContinues() override { ++stageContinued; }
};

// A stage whose levels are all the same level file.
inline TStagePtr makeStage(int id, int levelCount, const std::string& url, int& numer) {
  auto stage = std::make_shared<TStage>();
  stage->id = id;
  for (int j = 1; j <= levelCount; ++j) {
    auto level = std::make_shared<TLevelData>();
    level->id = j;
    level->url = url;
    level->numer = numer++;
    stage->levels.push_back(level);
  }
  return stage;
}

constexpr const char* kPicrossLevel = "data/levelSA/level-tutorial-1.lvl";
constexpr const char* kFillLevel = "data/levels/l-tutorial1.lvl";

class QuestTest : public ::testing::Test {
 protected:
  TempFolder scratch;
  CurrentFolder dataRoot{NONARIA_DATA_ROOT};
  TLevelManager catalogue;
  FakeTips tips;
  RecordingEvents events;
  TQuestContext context;

  // Picross stages of 2, 3 and 1 levels; Fill stages of 4 and 2.
  QuestTest() {
    int numer = 1;
    for (auto [id, count] : {std::pair{1, 2}, {2, 3}, {3, 1}})
      catalogue.stagesArizona.push_back(makeStage(id, count, kPicrossLevel, numer));
    numer = 1;
    for (auto [id, count] : {std::pair{1, 4}, {2, 2}}) catalogue.stagesNormal.push_back(makeStage(id, count, kFillLevel, numer));
    tips.add("LESSON-ONE", 1);
    tips.add("LESSON-TWO", 2);
    tips.add("ALSO-ONE", 1);
    context.catalogue = &catalogue;
    context.tips = &tips;
    context.events = &events;
    context.profilesFolder = scratch.path("Profiles");
    std::filesystem::create_directories(context.profilesFolder);
  }

  std::shared_ptr<TProfile> newProfile(const std::string& name = "ANN", int tryb = 1) {
    auto profile = std::make_shared<TProfile>(&context);
    profile->name = name;
    profile->tryb = tryb;
    return profile;
  }
};

}  // namespace questtest
