// The quest map's rules without a window: the water test, titles kept inside the frame, the
// unlock animation, "PLAY", and the way back from a stage (which must not leave the map's
// skipped fade-in lying around for a later visit).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "quest/map_geometry.h"
#include "quest/map_screen.h"
#include "quest/stage_marker.h"
#include "quest/stage_screen.h"
#include "quest_fixture.h"

namespace {

TEST(MapWater, PointInPolygonOfTheBay) {
  TMapScreen map;
  struct Case {
    int x, y, inside;
    const char* what;
  };
  const std::vector<Case> cases = {
      {950, 500, 1, "open water in the bay"},
      {900, 320, 1, "the ship's lane north of the headland"},
      {700, 400, 0, "land west of the bay"},
      {860, 400, 0, "the headland between the two arms of water"},
      {1000, 500, 0, "east of the bay, under the frame"},
      {900, 700, 0, "south of the bay"},
      {812, 281, 0, "top-left corner: no edge below it is crossed"},
      {991, 685, 1, "bottom-right corner: the bay's lower left edge lies west of it"},
      {903, 370, 0, "the headland's tip, a corner pointing into the water"},
      {746, 650, 0, "the westernmost corner"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointInPolygon(c.x, c.y, map.pox, map.poy), c.inside) << c.what << " (" << c.x << ", " << c.y << ")";
  EXPECT_EQ(pointInPolygon(10, 10, {}, {}), 0) << "an empty polygon holds nothing";
}

TEST(MapTitles, StayInsideTheFrame) {
  struct Case {
    int x, half, tx;
  };
  for (const Case& c : std::vector<Case>{{30, 50, 80}, {500, 50, 500}, {990, 50, 930}, {5, 0, 30}})
    EXPECT_EQ(stageTitleX(c.x, c.half), c.tx) << "x " << c.x << ", half width " << c.half;
}

// The unlock animation with a clock of 16 ms a frame and a frame factor of 1.
struct UnlockRun {
  int now = 1000;
  std::vector<std::string> sounds;
  std::vector<int> sparkAngles;
  TStageMarkerWorld world() {
    TStageMarkerWorld w;
    w.now = [this] { return now; };
    w.delta = [] { return 1.0f; };
    w.playSound = [this](const std::string& id) { sounds.push_back(id); };
    w.emitSpark = [this](float, float, int angle, float) { sparkAngles.push_back(angle); };
    return w;
  }
  void frames(TStage& stage, int n) {
    const TStageMarkerWorld w = world();
    for (int i = 0; i < n; ++i, now += 16) updateStage(stage, w);
  }
};

TEST(MapUnlock, FlagFadesInOverTwoHundredFramesWithOneSoundAndSevenStreams) {
  TStage stage;
  stage.dUnlockPer = 1;
  UnlockRun run;
  run.frames(stage, 100);
  EXPECT_NEAR(stage.unlockPer, 0.5f, 1e-4f);
  EXPECT_EQ(run.sounds, std::vector<std::string>{"unlock"});
  ASSERT_EQ(run.sparkAngles.size() % 7, 0u);
  EXPECT_GT(run.sparkAngles.size(), 0u);
  EXPECT_EQ(run.sparkAngles[1] - run.sparkAngles[0], 51) << "streams are 51 degrees apart";
  run.frames(stage, 120);
  EXPECT_EQ(stage.unlockPer, 1.0f);
  const std::size_t sparks = run.sparkAngles.size();
  run.frames(stage, 30);
  EXPECT_EQ(run.sparkAngles.size(), sparks) << "no sparks once the stage is open";
  EXPECT_EQ(run.sounds.size(), 1u) << "the sound plays once";
}

TEST(MapUnlock, AStageAlreadySeenOpenStaysQuiet) {
  TStage stage;
  stage.unlockPer = 1;
  stage.dUnlockPer = 1;
  UnlockRun run;
  run.frames(stage, 10);
  EXPECT_TRUE(run.sounds.empty());
  EXPECT_TRUE(run.sparkAngles.empty());
}

class MapScreenTest : public questtest::QuestTest {
 protected:
  TDeltaTime clock;
  TMapScreen map;
  TStageScreen stageScreen;
  std::shared_ptr<TProfile> profile = newProfile("ANN", 1);
  std::vector<int> opened;  // stage ids the map opened
  std::string stageResult = "MAP-SCREEN";

  MapScreenTest() {
    deltaTime = &clock;
    map.links.profile = [this] { return profile.get(); };
    map.links.catalogue = &catalogue;
    map.links.runStage = [this](const std::shared_ptr<TStage>& stage) {
      opened.push_back(stage->id);
      if (stageResult == "MAP-SCREEN") stageScreen.goMap();
      return stageResult;
    };
    stageScreen.links.profile = map.links.profile;
    stageScreen.links.catalogue = &catalogue;
    stageScreen.links.map = &map;
    stageScreen.links.events = &events;
    profile->actStageId_Picross = 1;
    profile->actLevelId_Picross = 1;
  }
  ~MapScreenTest() override { deltaTime = nullptr; }
};

TEST_F(MapScreenTest, PreparingShowsOpenedStagesAndAnimatesOnlyNewOnes) {
  profile->QUEST_GetStageData(2)->unlocked = 1;
  profile->QUEST_UnlockShowDone(1);
  map.prepare();
  ASSERT_EQ(map.stages.size(), 2u) << "stages 1 and 2 are open, stage 3 is not";
  EXPECT_EQ(map.stages[0]->unlockPer, 1.0f) << "stage 1 was shown open before";
  EXPECT_EQ(map.stages[1]->unlockPer, 0.0f) << "stage 2 unlocks now";
  EXPECT_EQ(profile->QUEST_StageUnlockShowed(2), 1) << "the animation is shown once per profile";
  EXPECT_EQ(map.fade, 1.0f);
  EXPECT_EQ(map.dFade, 0.0f);
  EXPECT_EQ(profile->GetActScreen(), "MAP-SCREEN");
}

TEST_F(MapScreenTest, AFinishedStageIsMarked) {
  profile->QUEST_GetStageData(2)->unlocked = 1;
  for (int level = 1; level <= 2; ++level) profile->QUEST_GetLevelData(1, level)->played = 1;
  profile->QUEST_GetLevelData(2, 1)->played = 1;
  map.prepare();
  ASSERT_EQ(map.stages.size(), 2u);
  EXPECT_EQ(map.stages[0]->finished, 1) << "both levels of stage 1 played";
  EXPECT_EQ(map.stages[1]->finished, 0) << "one of three levels of stage 2 played";
}

TEST_F(MapScreenTest, PlayOpensTheFirstUnfinishedStageOrNothing) {
  profile->QUEST_GetStageData(2)->unlocked = 1;
  map.prepare();
  for (int level = 1; level <= 2; ++level) profile->QUEST_GetLevelData(1, level)->played = 1;
  map.goPlay();
  EXPECT_EQ(opened, std::vector<int>{2}) << "stage 1 is finished, stage 2 is next";
  for (int level = 1; level <= 3; ++level) profile->QUEST_GetLevelData(2, level)->played = 1;
  map.goPlay();
  EXPECT_EQ(opened.size(), 1u) << "with every shown stage finished, PLAY stays on the map";
}

TEST_F(MapScreenTest, AStageThatStartsALevelEndsTheMapAtOnce) {
  map.prepare();
  stageResult = "MAIN-GAME";
  map.goToStage(map.stages[0]);
  EXPECT_EQ(map.wynik, "MAIN-GAME");
  EXPECT_EQ(map.fade, 1.0f);
  EXPECT_EQ(map.dFade, 1.0f);
}

// Back from a stage to the map, then "MENU": the next visit of the map fades in and runs,
// instead of ending after one frame with the old result.
TEST_F(MapScreenTest, AVisitAfterBackToMapAndMenuFadesInAgain) {
  map.prepare();
  map.fade = 0;
  map.goToStage(map.stages[0]);
  EXPECT_EQ(map.noPrepare, 0) << "the map went on running: nothing is left to skip";
  map.goMenu();
  map.fade = 1;  // the fade to black has completed
  map.prepare();
  EXPECT_EQ(map.fade, 1.0f);
  EXPECT_EQ(map.dFade, 0.0f) << "the new visit fades in instead of ending at once";
}

// The flow ran the stage screen after a won level and the player went back to the map: the
// map that was already visible behind it stays on screen without a fade.
TEST_F(MapScreenTest, BackToMapFromTheFlowSkipsTheFadeOnce) {
  stageScreen.goMap();
  map.prepare();
  EXPECT_EQ(map.fade, 0.0f);
  EXPECT_EQ(map.alpha, 1.0f);
  EXPECT_EQ(map.noPrepare, 0);
}

}  // namespace
