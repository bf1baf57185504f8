// The quest rules of a profile: identity, queries on progress records, and how the quest
// starts and advances.
#include "quest_fixture.h"

using questtest::QuestTest;

// GetId writes each UTF-16 code unit of the name in decimal and joins them with underscores. For
// example, "Ab" gives 65 and 98, so "65_98", and a character beyond 16 bits gives two numbers.
TEST(ProfileId, DecimalCodeUnitsJoinedByUnderscores) {
  struct Case {
    const char* name;
    const char* id;
  } cases[] = {
      {"Ann", "65_110_110"},
      {"Ab", "65_98"},
      {"", ""},
      {"ZOÉ", "90_79_201"},                // beyond ASCII: the character's code
      {"\xF0\x9F\x98\x80", "55357_56832"},  // beyond 16 bits: the two halves of its surrogate pair
      {"../..", "46_46_47_46_46"},         // nothing of a name reaches the path but digits
  };
  for (const Case& c : cases) {
    // A fresh TProfile per case, so only the name differs.
    TProfile profile;
    profile.name = c.name;
    EXPECT_EQ(profile.GetId(), c.id) << c.name;
  }
}

// newProfile gives tryb 1, the Picross mode, as the next test checks. Stage 1 and its level 1 read
// as open with no records at all, and nothing else does.
TEST_F(QuestTest, NewProfileHasStageOneAndItsFirstLevelOpenWithoutRecords) {
  auto profile = newProfile();
  EXPECT_EQ(profile->QUEST_StageUnlocked(1), 1);
  EXPECT_EQ(profile->QUEST_LevelUnlocked(1, 1), 1);
  EXPECT_EQ(profile->QUEST_StageUnlocked(2), 0);
  EXPECT_EQ(profile->QUEST_LevelUnlocked(1, 2), 0);
  EXPECT_EQ(profile->QUEST_LevelPlayed(1, 1), 0);
  EXPECT_EQ(profile->QUEST_StageFinished(1), 0);
  EXPECT_EQ(profile->QUEST_StoryRead(1), 0);
  // Marking a story read without a stage record creates none, so stagesPicross stays empty.
  profile->QUEST_MarkStoryRead(1);  // creates nothing
  EXPECT_TRUE(profile->stagesPicross.empty());
  // Any other mode answers nothing at all.
  profile->tryb = 2;
  EXPECT_EQ(profile->QUEST_StageUnlocked(1), 0);
  EXPECT_EQ(profile->QUEST_LevelUnlocked(1, 1), 0);
  EXPECT_EQ(profile->GetActScreen(), "");
  EXPECT_EQ(profile->QUEST_NextLevel(), "");
}

TEST_F(QuestTest, StageUnlockedByAnyRecordOfIt) {
  auto profile = newProfile();
  // QUEST_GetStageData creates the record, and its mere presence makes stage 3 read unlocked.
  profile->QUEST_GetStageData(3);  // the record's own "unlocked" is not asked
  EXPECT_EQ(profile->QUEST_StageUnlocked(3), 1);
  EXPECT_EQ(profile->tryb, 1);
  profile->tryb = 0;  // records are kept per mode
  // Under tryb 0 the same stage has no record, so it reads locked.
  EXPECT_EQ(profile->QUEST_StageUnlocked(3), 0);
}

// Stage 2 has three levels. Finished needs at least three level records, all played, and a fourth
// record does not spoil it.
TEST_F(QuestTest, StageFinishedNeedsARecordForEveryLevelAndAllPlayed) {
  struct Case {
    const char* what;
    std::vector<int> played;  // one level record each, ids 1..n
    int finished;
  } cases[] = {
      {"fewer records than the stage has levels, all played", {1, 1}, 0},
      {"every level recorded and played", {1, 1, 1}, 1},
      {"one level recorded but not played", {1, 0, 1}, 0},
      {"more records than levels, all played", {1, 1, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    auto profile = newProfile();
    for (std::size_t j = 0; j < c.played.size(); ++j)
      profile->QUEST_GetLevelData(2, static_cast<int>(j + 1))->played = c.played[j];
    EXPECT_EQ(profile->QUEST_StageFinished(2), c.finished) << c.what;
  }
}

// A stage counts as passed once it has a record for each of its levels, whether or not any is
// played. Picross stage 1 (two of two) passes, stage 2 (one of three) and the unknown stage 9 do
// not, and Fill stage 2 (two of two) passes.
TEST_F(QuestTest, StagesPassedCountRecordsNotPlayedFlags) {
  auto profile = newProfile();
  for (int j = 1; j <= 2; ++j) profile->QUEST_GetLevelData(1, j);  // stage 1 has 2 levels
  profile->QUEST_GetLevelData(2, 1);                                 // stage 2 has 3
  profile->QUEST_GetLevelData(9, 1);                                 // no such stage
  profile->tryb = 0;
  for (int j = 1; j <= 2; ++j) profile->QUEST_GetLevelData(2, j);  // Fill stage 2 has 2
  profile->tryb = 1;
  EXPECT_EQ(profile->QUEST_GetPicrossStagesPassed(), 1);
  EXPECT_EQ(profile->QUEST_GetFillStagesPassed(), 1);
}

// With no screen set, the answer is MAIN-GAME if a Picross level is loaded, else MAP-SCREEN.
// SetActScreen overrides that and changes only the current mode's screen, leaving screenFill
// empty.
TEST_F(QuestTest, ActScreenFallsBackByLevelInProgress) {
  auto profile = newProfile();
  EXPECT_EQ(profile->GetActScreen(), "MAP-SCREEN");
  profile->levelPicross = std::make_shared<TLevel>();
  EXPECT_EQ(profile->GetActScreen(), "MAIN-GAME");
  profile->SetActScreen("STAGE-SCREEN");
  EXPECT_EQ(profile->GetActScreen(), "STAGE-SCREEN");
  EXPECT_EQ(profile->screenFill, "");
}

TEST_F(QuestTest, HaveTipIgnoresCase) {
  auto profile = newProfile();
  profile->lekcjeTutoriala.push_back(tips.tips[0]);
  // tips.tips[0] matches "lesson-one" ignoring case, while a tip the profile lacks answers 0.
  EXPECT_EQ(profile->HaveTip("lesson-one"), 1);
  EXPECT_EQ(profile->HaveTip("LESSON-TWO"), 0);
}

TEST_F(QuestTest, PrepareTutorialAddsTheMissingTipsOfTheLevel) {
  auto profile = newProfile();
  profile->actLevelId_Picross = 1;
  profile->lekcjeTutoriala.push_back(tips.tips[0]);
  // For tutorial level 1 the profile already holds tips[0], so only ALSO-ONE is appended, after
  // it.
  profile->QUEST_PrepareTutorialForActLevel();
  ASSERT_EQ(profile->lekcjeTutoriala.size(), 2u);
  EXPECT_EQ(profile->lekcjeTutoriala[1]->id, "ALSO-ONE");
}

// The number counts from 0 across the whole mode: stage 1 gives 0 and 1, stage 2 starts at 2 (so
// level 3 is 4), and stage 3 starts at 5. Tutorial level 2 gives 1, and positions the catalogue
// lacks (stage 2 level 4, stage 7) give 0.
TEST_F(QuestTest, CountLevelNumberRunsOverTheWholeMode) {
  auto profile = newProfile();
  struct Case {
    int stage, level, number;
  } cases[] = {{0, 2, 1}, {1, 1, 0}, {1, 2, 1}, {2, 1, 2}, {2, 3, 4}, {3, 1, 5}, {2, 4, 0}, {7, 1, 0}};
  for (const Case& c : cases) {
    profile->QUEST_SetLevelAndStage(c.stage, c.level);
    EXPECT_EQ(profile->CountLevelNumber(), c.number) << "stage " << c.stage << " level " << c.level;
  }
}

TEST_F(QuestTest, StartingAQuestKeepsTheOtherModeAndRefillsTheTips) {
  auto profile = newProfile("ANN", 0);
  profile->QUEST_SetLevelAndStage(2, 1);
  profile->QUEST_GetLevelData(2, 1)->played = 1;
  profile->QUEST_GetLevelData(1, 1);
  profile->tryb = 1;
  profile->QUEST_GetStageData(2);
  profile->trybPicrossEnd = 1;
  profile->tool = 1;

  // Starting Picross from a Fill profile switches tryb to 1 and resets Picross records, position
  // (stage 0 level 1), ending flag and tool. Fill records and position stay, tips are refilled
  // with the whole list after one act-tip clear, and the loaded level is handed over once.
  EXPECT_EQ(profile->QUEST_StartNewPicross(), "INTRO");
  EXPECT_EQ(profile->tryb, 1);
  EXPECT_EQ(profile->actStageId_Picross, 0);
  EXPECT_EQ(profile->actLevelId_Picross, 1);
  EXPECT_EQ(profile->trybPicrossEnd, 0);
  EXPECT_EQ(profile->tool, 0);
  EXPECT_TRUE(profile->stagesPicross.empty());
  EXPECT_EQ(profile->stagesFill.size(), 2u);
  EXPECT_EQ(profile->actStageId_Fill, 2);
  EXPECT_EQ(profile->actLevelId_Fill, 1);
  EXPECT_EQ(profile->lekcjeTutoriala, tips.tips);
  EXPECT_EQ(tips.actTipClears, 1);
  ASSERT_TRUE(profile->levelPicross);
  EXPECT_EQ(profile->levelPicross->tryb, 1);
  ASSERT_EQ(events.levels.size(), 1u);
  EXPECT_EQ(events.levels[0], profile->levelPicross);
}

// Each row sets mode and position, puts a level in progress and checks NextLevel's result, new
// position, hand-overs and stage records. The tutorial is stage 0, ending at level 3 in Picross
// and level 7 in Fill.
TEST_F(QuestTest, NextLevel) {
  struct Case {
    const char* what;
    int tryb, stage, level;
    const char* result;
    int stageAfter, levelAfter;
    int levelsHanded;      // to the game screen
    int stageContinued;    // the stage screen goes on without preparing
    int stageRecords;      // in the mode's list afterwards
    bool ending;           // told beforehand: the next step is the ending
    int tutorialLevel;     // the level's place in the tutorial, before
  } cases[] = {
      {"last Picross tutorial level", 1, 0, 3, "MAP-SCREEN", 1, 1, 0, 0, 0, false, 3},
      {"last Fill tutorial level", 0, 0, 7, "MAP-SCREEN", 1, 1, 0, 0, 0, false, 7},
      {"an earlier tutorial level", 1, 0, 2, "MAIN-GAME", 0, 3, 1, 0, 0, false, 2},
      {"a level within a stage", 1, 2, 2, "STAGE-SCREEN", 2, 3, 0, 1, 1, false, 0},
      {"the last level of a stage", 1, 1, 2, "MAP-SCREEN", 2, 1, 0, 0, 2, false, 0},
      {"the last level of the last stage", 1, 3, 1, "OUTRO", 1, 1, 0, 0, 1, true, 0},
      {"the last level of the last Fill stage", 0, 2, 2, "OUTRO", 1, 1, 0, 0, 1, true, 0},
      {"an earlier level of the last Fill stage", 0, 2, 1, "STAGE-SCREEN", 2, 2, 0, 1, 1, false, 0},
      {"a stage the catalogue does not have", 1, 9, 1, "MAP-SCREEN", 9, 1, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto profile = newProfile("ANN", c.tryb);
    profile->QUEST_SetLevelAndStage(c.stage, c.level);
    // A level distinct from anything NextLevel loads, so the last check can tell a newly loaded
    // tutorial level from this one.
    auto inProgress = std::make_shared<TLevel>();
    *profile->actLevel() = inProgress;
    // Events are cleared so the counts belong to this case alone.
    events = {};
    // These are asked before NextLevel because it moves the position.
    EXPECT_EQ(profile->QUEST_NextIsEnding(), c.ending);
    EXPECT_EQ(profile->QUEST_TutorialLevel(), c.tutorialLevel);
    EXPECT_EQ(profile->QUEST_NextLevel(), c.result);
    EXPECT_EQ(*profile->actStageId(), c.stageAfter);
    EXPECT_EQ(*profile->actLevelId(), c.levelAfter);
    EXPECT_EQ(static_cast<int>(events.levels.size()), c.levelsHanded);
    EXPECT_EQ(events.stageContinued, c.stageContinued);
    EXPECT_EQ(static_cast<int>(profile->actStages()->size()), c.stageRecords);
    if (c.levelsHanded) {
      // The next tutorial level is in progress now.
      EXPECT_NE(*profile->actLevel(), inProgress);
      EXPECT_EQ(events.levels[0], *profile->actLevel());
    }
  }
}

// Moving on to tutorial level 3 puts the tool back to 0.
TEST_F(QuestTest, TheNextTutorialLevelStartsWithTheHand) {
  auto profile = newProfile("ANN", 1);
  profile->QUEST_SetLevelAndStage(0, 2);
  profile->tool = 1;  // the pick, taken in lesson 2
  ASSERT_EQ(profile->QUEST_NextLevel(), "MAIN-GAME");
  EXPECT_EQ(profile->tool, 0);
}

// Moving within stage 2 unlocks level 2 only and does not mark the stage played.
TEST_F(QuestTest, NextLevelWithinAStageUnlocksTheNextLevelOnly) {
  auto profile = newProfile();
  profile->QUEST_SetLevelAndStage(2, 1);
  profile->QUEST_NextLevel();
  EXPECT_EQ(profile->QUEST_LevelUnlocked(2, 2), 1);
  EXPECT_EQ(profile->QUEST_LevelUnlocked(2, 3), 0);
  EXPECT_EQ(profile->QUEST_GetStageData(2)->played, 0);
}

// After stage 1's last level, stage 1 is marked played, and stage 2 and its first level are
// unlocked.
TEST_F(QuestTest, NextLevelAfterAStageOpensTheNextStage) {
  auto profile = newProfile();
  profile->QUEST_SetLevelAndStage(1, 2);
  profile->QUEST_NextLevel();
  EXPECT_EQ(profile->QUEST_GetStageData(1)->played, 1);
  EXPECT_EQ(profile->QUEST_GetStageData(2)->unlocked, 1);
  EXPECT_EQ(profile->QUEST_LevelUnlocked(2, 1), 1);
}

// The last Picross stage gives OUTRO, sets only the Picross ending flag, drops the level, returns
// the screen to the map and still allows continuing.
TEST_F(QuestTest, FinishingTheLastStageEndsTheQuestButItCanContinue) {
  auto profile = newProfile();
  profile->QUEST_SetLevelAndStage(3, 1);
  profile->levelPicross = std::make_shared<TLevel>();
  EXPECT_EQ(profile->QUEST_NextLevel(), "OUTRO");
  EXPECT_EQ(profile->trybPicrossEnd, 1);
  EXPECT_EQ(profile->levelPicross, nullptr);
  EXPECT_EQ(profile->screenPicross, "MAP-SCREEN");
  EXPECT_EQ(profile->QUEST_GetStageData(3)->played, 1);
  EXPECT_EQ(profile->QUEST_CanContinue(), 1);
  EXPECT_EQ(profile->trybFillEnd, 0);
}

// Restarting at Fill stage 2 level 2 reloads that level with tryb 0, resets the tool and hands the
// level over once. Fill stage 2 has no level 3, so restarting there goes to the map and hands
// nothing over.
TEST_F(QuestTest, RestartLoadsTheCurrentLevelAndHandsItOver) {
  auto profile = newProfile("ANN", 0);
  profile->QUEST_SetLevelAndStage(2, 2);
  profile->tool = 1;
  EXPECT_EQ(profile->QUEST_RestartLevel(), "MAIN-GAME");
  ASSERT_TRUE(profile->levelFill);
  EXPECT_EQ(profile->levelFill->tryb, 0);
  EXPECT_EQ(profile->tool, 0);
  ASSERT_EQ(events.levels.size(), 1u);
  EXPECT_EQ(events.levels[0], profile->levelFill);
  // A position the catalogue does not have leads to the map, with nothing to play.
  profile->QUEST_SetLevelAndStage(2, 3);
  EXPECT_EQ(profile->QUEST_RestartLevel(), "MAP-SCREEN");
  EXPECT_EQ(events.levels.size(), 1u);
}

// PutData marks the current position played, creating one stage and one level record on first use,
// and later lookups return that same record. The unlock-shown and story-read flags are kept per
// stage.
TEST_F(QuestTest, LevelRecordsAreMadeOnDemandAndFoundAgain) {
  auto profile = newProfile();
  profile->QUEST_SetLevelAndStage(2, 3);
  profile->QUEST_PutData(1);
  EXPECT_EQ(profile->QUEST_LevelPlayed(2, 3), 1);
  EXPECT_EQ(profile->QUEST_GetLevelData(2, 3), profile->QUEST_GetLevelData(2, 3));
  ASSERT_EQ(profile->stagesPicross.size(), 1u);
  EXPECT_EQ(profile->stagesPicross[0]->levels.size(), 1u);
  profile->QUEST_UnlockShowDone(2);
  EXPECT_EQ(profile->QUEST_StageUnlockShowed(2), 1);
  EXPECT_EQ(profile->QUEST_StageUnlockShowed(1), 0);
  profile->QUEST_MarkStoryRead(2);
  EXPECT_EQ(profile->QUEST_StoryRead(2), 1);
}
