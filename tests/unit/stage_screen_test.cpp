// The stage screen's rules without a window: the two grid layouts, the story on a first visit,
// "PLAY" on the current stage and on another one, and the way it fades in.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "core/delta_time.h"
#include "core/globals.h"
#include "puzzle/level.h"
#include "quest/map_screen.h"
#include "quest/stage_screen.h"
#include "quest_fixture.h"
#include "resources/txt_file.h"
#include "temp_folder.h"

namespace {

// The map and the screen share one profile, one catalogue and one event log. The profile starts on
// Picross stage 1, level 2, and the only story part has id 2.
class StageScreenTest : public questtest::QuestTest {
 protected:
  TDeltaTime clock;
  TMapScreen map;
  TStageScreen screen;
  std::shared_ptr<TProfile> profile = newProfile("BEA", 1);

  StageScreenTest() {
    // The global deltaTime points at this fixture's clock. The destructor clears it, so no later
    // test reaches a destroyed clock.
    deltaTime = &clock;
    map.links.profile = [this] { return profile.get(); };
    map.links.catalogue = &catalogue;
    // The screen reuses the map's profile lambda, so both read the same profile.
    screen.links.profile = map.links.profile;
    screen.links.catalogue = &catalogue;
    screen.links.map = &map;
    screen.links.events = &events;
    auto story = std::make_shared<TStoryPart>();
    story->id = 2;
    story->standardTxt = "Once upon a time";
    screen.storyParts.push_back(story);
    profile->actStageId_Picross = 1;
    profile->actLevelId_Picross = 2;
  }
  ~StageScreenTest() override { deltaTime = nullptr; }

  // Stages come from the catalogue, so the tests compare against the same shared objects the
  // screen holds.
  std::shared_ptr<TStage> stage(int id) { return catalogue.getStageById(id, 1); }
};

// With 25 levels there are nine buttons a row, 80 px apart from x 190 to 830, with rows at y 590,
// 646 and 702. Position 24 is row 2, column 6: x = 190 + 6 * 80 = 670. With 10 levels there are
// five a row, 125 px apart from 260 to 760, with rows at 600 and 700. In both cases maxA equals
// the last column index.
TEST_F(StageScreenTest, GridLayoutsForTwentyFiveAndForTenLevels) {
  struct Case {
    int levels;
    int maxA;
    float drawS;
    std::vector<std::array<int, 3>> buttons;  // position, x, y
  };
  const std::vector<Case> cases = {
      {25, 8, 0.7f, {{0, 190, 590}, {8, 830, 590}, {9, 190, 646}, {17, 830, 646}, {24, 670, 702}}},
      {10, 4, 1.0f, {{0, 260, 600}, {4, 760, 600}, {5, 260, 700}, {9, 760, 700}}},
  };
  for (const Case& c : cases) {
    int numer = 1;
    screen.prepare(questtest::makeStage(7, c.levels, questtest::kPicrossLevel, numer));
    EXPECT_EQ(screen.maxA, c.maxA) << c.levels << " levels";
    EXPECT_FLOAT_EQ(screen.drawS, c.drawS) << c.levels << " levels";
    for (const auto& [p, x, y] : c.buttons) {
      EXPECT_EQ(screen.levelX(p), x) << c.levels << " levels, button " << p;
      EXPECT_EQ(screen.levelY(p), y) << c.levels << " levels, button " << p;
    }
  }
}

// Stage 2 is unlocked with its story unread, so prepare shows the story at full alpha.
TEST_F(StageScreenTest, FirstPlayOnlyDismissesTheStoryAndMarksItRead) {
  profile->QUEST_GetStageData(2)->unlocked = 1;
  screen.prepare(stage(2));
  ASSERT_NE(screen.actStory, nullptr);
  EXPECT_EQ(screen.storyA, 1.0f);
  // The first PLAY only marks the story read and stops dStoryA. A second PLAY while storyA is
  // still above 0 starts nothing either.
  screen.goPlay();
  EXPECT_EQ(screen.dStoryA, 0.0f);
  EXPECT_EQ(profile->QUEST_StoryRead(2), 1);
  EXPECT_TRUE(events.levels.empty());
  screen.goPlay();
  EXPECT_TRUE(events.levels.empty()) << "nothing starts while the story is fading out";
  // storyA at 0 is the state after the story has faded out, and only then does PLAY start a level.
  screen.storyA = 0;
  screen.goPlay();
  ASSERT_EQ(events.levels.size(), 1u) << "the next PLAY starts a level";
  EXPECT_EQ(screen.wynik, "MAIN-GAME");
}

// Stage 1 is the current stage, and its story is marked read, so no story shows. PLAY keeps level
// 2. It also sets the map's fade and dFade to 1, which ends the map's loop.
TEST_F(StageScreenTest, PlayOnTheCurrentStageKeepsTheCurrentLevel) {
  profile->QUEST_UnlockShowDone(1);  // the map has shown stage 1, which gives it its record
  profile->QUEST_MarkStoryRead(1);
  screen.prepare(stage(1));
  EXPECT_EQ(screen.actStory, nullptr);
  screen.goPlay();
  EXPECT_EQ(profile->actStageId_Picross, 1);
  EXPECT_EQ(profile->actLevelId_Picross, 2);
  ASSERT_EQ(events.levels.size(), 1u);
  ASSERT_NE(events.levels[0], nullptr);
  EXPECT_EQ(screen.wynik, "MAIN-GAME");
  EXPECT_EQ(screen.dFade, 1.0f);
  EXPECT_EQ(map.fade, 1.0f);
  EXPECT_EQ(map.dFade, 1.0f) << "a map running this screen ends its own loop at once";
}

// PLAY on a stage other than the current one moves the profile to that stage and to its level 1.
TEST_F(StageScreenTest, PlayOnAnotherStageStartsItsFirstLevel) {
  profile->QUEST_GetStageData(2)->unlocked = 1;
  profile->QUEST_MarkStoryRead(2);
  screen.prepare(stage(2));
  screen.goPlay();
  EXPECT_EQ(profile->actStageId_Picross, 2);
  EXPECT_EQ(profile->actLevelId_Picross, 1);
  EXPECT_EQ(events.levels.size(), 1u);
}

TEST_F(StageScreenTest, PickingALevelMakesItCurrentEvenWhenTheClickOnlyDismissesTheStory) {
  profile->QUEST_GetStageData(2)->unlocked = 1;
  profile->QUEST_GetLevelData(2, 3)->unlocked = 1;
  screen.prepare(stage(2));
  // levels[2] is level 3. The pick happens while the story still covers the screen, so no level
  // starts, yet the profile already points at stage 2, level 3.
  screen.pickLevel(stage(2)->levels[2]);
  EXPECT_TRUE(events.levels.empty());
  EXPECT_EQ(profile->actStageId_Picross, 2);
  EXPECT_EQ(profile->actLevelId_Picross, 3);
  screen.storyA = 0;
  screen.goPlay();
  EXPECT_EQ(profile->actLevelId_Picross, 3) << "the picked level is played";
}

// After a won level the flow shows the stage at once and fades in from black; the next time
// the player opens a stage from the map, it cross-fades in over the map again.
TEST_F(StageScreenTest, FadeFromBlackOnlyForTheRunThatAskedForIt) {
  // With noPrepare set and no stage given, prepare takes the profile's current stage and starts
  // with alpha and fade at 1. The following prepare with a stage gives 0 for both.
  screen.noPrepare = 1;
  screen.prepare(nullptr);
  EXPECT_EQ(screen.stage, stage(1)) << "the flow shows the profile's current stage";
  EXPECT_EQ(screen.alpha, 1.0f);
  EXPECT_EQ(screen.fade, 1.0f);
  screen.prepare(stage(1));
  EXPECT_EQ(screen.alpha, 0.0f);
  EXPECT_EQ(screen.fade, 0.0f) << "opened from the map: a cross-fade over the map";
}

TEST(StageStory, WrapsAtTheStoryWidthAndCentresOnTheStoryLine) {
  TStoryPart story;
  story.standardTxt = "aaaa  bbbb cccccccccccccccccccccc dd";
  // Forty pixels a character: " aaaa bbbb" is 400 wide, the long word alone 880, wider than a line.
  story.CutTexts([](const std::string& s) { return static_cast<float>(s.size()) * 40; }, 30);
  // The double space collapses into the leading space of " aaaa bbbb", and the 22-character word
  // sits on its own line. hh is three lines of 30.
  EXPECT_EQ(story.txt, (std::vector<std::string>{" aaaa bbbb", "cccccccccccccccccccccc", "dd"}));
  EXPECT_FLOAT_EQ(story.hh, 90);
  EXPECT_FLOAT_EQ(story.startY, 595);
}

// Stories read from a table written here; the story text has two lines.
class StageStoryFiles : public testing::Test {
 protected:
  // inFolder needs the root of folder, which is declared first. So folder is built before the
  // working folder moves there and destroyed after it moves back.
  TempFolder folder;
  CurrentFolder inFolder{folder.root()};

  StageStoryFiles() { folder.write("txt/en/story.txt", "Honey Meadow\nOnce upon a time\n"); }

  // Each call rewrites the story table and then reads it back at 10 px a character and 30 px a
  // line.
  std::vector<TStoryPartPtr> load(const std::string& table) {
    folder.write("data/stagesStory.dat", table);
    return loadStories([](const std::string& text) { return static_cast<float>(text.size()) * 10; }, 30);
  }
};

TEST_F(StageStoryFiles, DamagedNumbersReadAsTheNearestIntegers) {
  const auto table = [](const std::string& count, const std::string& id, const std::string& title) {
    return "story {\n\ti = " + count + "\n\tstory1 {\n\t\tid = " + id + "\n\t\ttitle = " + title +
           "\n\t\ttxt = 2\n\t}\n}\n";
  };
  const struct {
    std::string count, id, title;
    std::size_t stories;
    int firstId;
    std::string firstTitle;
  } cases[] = {
      {"1", "2", "1", 1, 2, "Honey Meadow"},
      {"1.9", "2.9", "1.5", 1, 2, "Honey Meadow"},
      {"-3", "2", "1", 0, 0, ""},
      // Beyond the int range: the count stops at a thousand, an id at the nearest int.
      {"1e10", "1e10", "1e10", 1000, INT_MAX, BEYOND_TEXT_MARKER},
      {"1", "-1e10", "-1e10", 1, INT_MIN, BEYOND_TEXT_MARKER},
      {"1", "1e999", "1", 1, INT_MAX, "Honey Meadow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + c.count + ", id " + c.id + ", title " + c.title);
    const std::vector<TStoryPartPtr> stories = load(table(c.count, c.id, c.title));
    ASSERT_EQ(stories.size(), c.stories);
    // A case with no stories has nothing further to check.
    if (stories.empty()) continue;
    EXPECT_EQ(stories[0]->id, c.firstId);
    EXPECT_EQ(stories[0]->title, c.firstTitle);
    EXPECT_EQ(stories[0]->standardTxt, "Once upon a time");
  }
}

}  // namespace
