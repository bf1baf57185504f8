/*
 * Checks how TTutorial reads tutorial.dat: what each tip key becomes, how bad lines are reported
 * and their tip dropped, and what missing or oversized files give. It also checks how lines naming
 * tiles or rows the level lacks end a tip while it runs. Files go into the fixture's temp folder,
 * often built by tutorialDat from TipSource entries, and stdout is captured to check the printed
 * reports. The running tests put the loaded level tips into the profile's lekcjeTutoriala, then
 * step fixed frames through UpdateTutorial and DrawTutorial; a tip that ends is taken out of that
 * list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/font.h"
#include "resources/txt_file.h"
#include "tests/unit/tutorial_fixture.h"

namespace {

using tutorialtest::TipSource;
using tutorialtest::TutorialTest;

// Tip ids in list order, so whole lists can be compared at once.
std::vector<std::string> ids(const std::vector<TTipPtr>& tips) {
  std::vector<std::string> out;
  for (const TTipPtr& tip : tips) out.push_back(tip->id);
  return out;
}

TEST_F(TutorialTest, ReadsEveryPartOfATip) {
  // tut1 has tryb 1 and goes to the level tips; tut2 has tryb 0 and goes to freeTips.
  tmp.write("data/tutorial.dat", R"(tutorial {
	txtFile = "txt/#LANG#/tips.txt"
	i = 2
	tut1 {
		id = "first-Tip"
		title = 1
		txt = 2
		tryb = 1
		screen = "main-game"
		level = 2
		rememberMe = 1
		img = ""
		font = "medium"
		pos = "position 12 345"
		conds = 1
		condition1 = "FADE 0"
		actions = 2
		action1 = "SHOW-ME"
		action2 = "ARROW 1  2"
		eraseConds = 1
		eraseCondition1 = "MOUSE LEFT"
	}
	tut2 {
		id = "free"
		txt = 99
		tryb = 0
		font = "huge"
		pos = ""
	}
}
)");
  tutor.loadTips(tmp.path("data/tutorial.dat"));
  // The game reads the tips before it loads the fonts.
  tutor.font = {loadFont("gfx/fonts/font.ttf", 26), loadFont("gfx/fonts/font.ttf", 32), loadFont("gfx/fonts/font.ttf", 42)};
  // font[0] and font[1] must differ, or the font() checks below would prove nothing.
  ASSERT_NE(tutor.font[0], tutor.font[1]);
  // Ids are stored upper-cased.
  EXPECT_EQ(ids(tutor.levelTips()), (std::vector<std::string>{"FIRST-TIP"}));
  EXPECT_EQ(ids(tutor.freeTips), (std::vector<std::string>{"FREE"}));
  // findTip matches ids regardless of case.
  const TTutorialTipPtr tip = tutor.findTip("First-tip");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->title, "Title");
  EXPECT_EQ(tip->txts, (std::vector<std::string>{"First line", "Second line"}));
  EXPECT_EQ(tip->tryb, 1);
  EXPECT_EQ(tip->screen, "MAIN-GAME");
  EXPECT_EQ(tip->numerLevelu, 2);
  // The fonts were set after loading, yet "medium" yields font[1], so font() looks the font up
  // when called.
  EXPECT_EQ(tip->font(), tutor.font[1]);
  EXPECT_EQ(tip->dim.x, 12);
  EXPECT_EQ(tip->dim.y, 345);
  EXPECT_EQ(tip->conditions, (std::vector<TWords>{{"FADE", "0"}}));
  // Action lines split at each single space, so the double space in "ARROW 1  2" leaves an empty
  // word.
  EXPECT_EQ(tip->allActions, (std::vector<TWords>{{"SHOW-ME"}, {"ARROW", "1", "", "2"}}));
  EXPECT_EQ(tip->eraseConds, (std::vector<TWords>{{"MOUSE", "LEFT"}}));
  const TTutorialTipPtr free = tutor.findTip("free");
  ASSERT_TRUE(free);
  // txt 99 has no text, so the placeholder marker stands in for it.
  EXPECT_EQ(free->txts, (std::vector<std::string>{BEYOND_TEXT_MARKER}));
  // With font "huge" the tip gets font[0], and an empty pos gives 400, 300.
  EXPECT_EQ(free->font(), tutor.font[0]);
  EXPECT_EQ(free->dim.x, 400);
  EXPECT_EQ(free->dim.y, 300);
  // An unknown id gives null.
  EXPECT_EQ(tutor.findTip("nothing"), nullptr);
}

TEST_F(TutorialTest, BadLinesAreReportedOnceAndTheirTipLeftOut) {
  struct Case {
    TipSource bad;
    std::string report;  // a part of the message
  } cases[] = {
      {{"X", 1, 1, {"FADE 0", "WEATHER SUNNY"}, {"SHOW-ME"}, {"MOUSE"}}, "unknown condition \"WEATHER SUNNY\""},
      {{"X", 1, 1, {"FADE 0"}, {"SHOW-ME", "DANCE 3"}, {"MOUSE"}}, "unknown action \"DANCE 3\""},
      {{"X", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE", "KEY SPACE"}}, "unknown eraseCondition \"KEY SPACE\""},
      {{"X", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {""}}, "unknown eraseCondition \"\""},
      {{"X", 1, 1, {"FADE 0"}, {"SHOW-ROW-POSIBILITY 1 3_ROW 500 x"}, {"MOUSE"}}, "no patterns"},
      {{"X", 1, 1, {"FADE 0"}, {"SHOW-ROW-POSIBILITY 1 3_ROW 0 x 111"}, {"MOUSE"}}, "no interval"},
      {{"X", 1, 1, {"FADE 0"}, {"SHOW-ROW-POSIBILITY 1 3_ROW -5 x 111"}, {"MOUSE"}}, "no interval"},
      {{"", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}, "it has no id"},
      {{"GOOD", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}, "the id GOOD is taken"},
      {{"X", 1, 1, {}, {}, {"MOUSE"}, 1, "somewhere"}, "is not POSITION x y"},
  };
  // Each case loads good, bad, good: tip 2 is the bad one, and the third repeats the id GOOD, so
  // only the first GOOD is kept.
  for (const Case& c : cases) {
    // A new TTutorial per case, reaching the profile through the lambda.
    TTutorial fresh([this] { return profile.get(); });
    const TipSource good{"GOOD", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}};
    tmp.write("data/tutorial.dat", tutorialtest::tutorialDat({good, c.bad, good}));
    // The trace is opened per case and removed after it, so each trace holds only that case's
    // events.
    ASSERT_TRUE(trace::open(tmp.path("trace.jsonl")));
    testing::internal::CaptureStdout();
    fresh.loadTips(tmp.path("data/tutorial.dat"));
    const std::string out = testing::internal::GetCapturedStdout();
    trace::close();
    const std::string trace = tmp.read("trace.jsonl");
    std::filesystem::remove(tmp.path("trace.jsonl"));
    EXPECT_EQ(ids(fresh.levelTips()), (std::vector<std::string>{"GOOD"})) << c.report;
    EXPECT_NE(out.find("tip 2 is left out"), std::string::npos) << out;
    EXPECT_NE(out.find(c.report), std::string::npos) << out;
    EXPECT_NE(trace.find(R"("event":"message")"), std::string::npos) << trace;
  }
}

TEST_F(TutorialTest, MissingOrBrokenFilesGiveNoTips) {
  tutor.loadTips(tmp.path("data/none.dat"));  // the key/value reader reports it
  EXPECT_TRUE(tutor.levelTips().empty());
  EXPECT_TRUE(tutor.freeTips.empty());

  // A block with no closing brace gives no tips.
  tmp.write("data/tutorial.dat", "tutorial {\n\ti = 1000000000\n");
  testing::internal::CaptureStdout();
  tutor.loadTips(tmp.path("data/tutorial.dat"));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(tutor.levelTips().empty());

  // Counts far beyond any tutorial are cut, and said so, instead of read for ever.
  tmp.write("data/tutorial.dat", "tutorial {\n\ttxtFile = \"txt/#LANG#/tips.txt\"\n\ti = 1000000000\n}\n");
  testing::internal::CaptureStdout();
  tutor.loadTips(tmp.path("data/tutorial.dat"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("only the first 1000 tips are read"), std::string::npos) << out;
}

TEST_F(TutorialTest, MissingTipTextsShowThePlaceholder) {
  // The file names a text file that does not exist; loading reports it but keeps tip A, with the
  // placeholder as its text.
  tmp.write("data/tutorial.dat", tutorialtest::tutorialDat({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}},
                                                          "txt/#LANG#/absent.txt"));
  testing::internal::CaptureStdout();
  tutor.loadTips(tmp.path("data/tutorial.dat"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("cannot read the tip texts"), std::string::npos) << out;
  ASSERT_TRUE(tutor.findTip("A"));
  EXPECT_EQ(tutor.findTip("A")->txts, (std::vector<std::string>{BEYOND_TEXT_MARKER}));
}

// Lines that name tiles or rows the level being played does not have end their tip, once reported.
TEST_F(TutorialTest, LinesOutsideTheLevelEndTheTip) {
  struct Case {
    std::vector<std::string> actions, erase;
    std::string report;
  } cases[] = {
      {{"SHOW-ME", "LIGHT-UP 3 0"}, {"MOUSE"}, "no tile 3 0"},
      {{"SHOW-ME", "TURN-OFF 0 -1"}, {"MOUSE"}, "no tile 0 -1"},
      {{"SET-ZADANIE 9 9 UNCOVER LIGHT-DOWN"}, {"MOUSE"}, "no tile 9 9"},
      {{"SHOW-ROW-POSIBILITY 5 NONE 100 x 11"}, {"MOUSE"}, "no row 5"},
      {{"SHOW-ROW-POSIBILITY 0 NONE 100 x 11 1001"}, {"MOUSE"}, "past the end of row 0"},
      {{"SHOW-ME"}, {"ROW-CLEAR 3"}, "no row 3"},
      {{"SHOW-ME"}, {"COL-CLEAR 3"}, "no column 3"},
      {{"SHOW-ME"}, {"CLEARED 0 7"}, "no tile 0 7"},
  };
  for (const Case& c : cases) {
    // A 3 by 3 level, so indices 3 and up, and -1, fall outside it.
    picrossLevel(3, 3);
    TTutorial fresh([this] { return profile.get(); });
    tmp.write("data/tutorial.dat", tutorialtest::tutorialDat({{"A", 1, 1, {"FADE 0"}, c.actions, c.erase}}));
    fresh.loadTips(tmp.path("data/tutorial.dat"));
    // The loaded level tips become the profile's lessons; a tip that ends is taken off this list.
    profile->lekcjeTutoriala = fresh.levelTips();
    testing::internal::CaptureStdout();
    // Five fixed frames give the tip time to start and reach its bad line.
    for (int i = 0; i < 5; ++i) {
      sys::advanceFixedFrame();
      fresh.UpdateTutorial(screen);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(profile->lekcjeTutoriala.empty()) << c.report;
    EXPECT_NE(out.find(c.report), std::string::npos) << out;
    // find equal to rfind means the report appears only once in all five frames.
    EXPECT_EQ(out.find(c.report), out.rfind(c.report)) << "reported more than once: " << out;
  }
}

// Numbers at the ends of the int range, in every place a number is read, run without overflow
// (the sanitizer build stops on one) and end or keep their tip as the data says.
TEST_F(TutorialTest, ExtremeNumbersRunSafely) {
  const std::string big = "2147483647", small = "-2147483648";
  const std::vector<std::string> scripts[] = {
      {"WAIT " + big, "SHOW-ME"},
      {"WAIT " + small, "SHOW-ME"},
      {"WAIT 99999999999999999999", "SHOW-ME"},
      {"SHOW-ROW-POSIBILITY 0 3_ROW " + big + " x 111"},
      {"ARROW " + big + " " + small + " " + big, "SHOW-ME"},
      {"LIGHT-UP " + big + " " + small},
      {"TURN-ON-WITH-LIGHT " + small + " 0"},
  };
  for (const auto& actions : scripts) {
    // A 2 by 3 level; tip A waits on FADE with the largest int, tip B on FADE 0, and both share
    // the actions.
    picrossLevel(2, 3);
    TTutorial fresh([this] { return profile.get(); });
    tmp.write("data/tutorial.dat", tutorialtest::tutorialDat({{"A", 1, 1, {"FADE " + big}, actions, {"MOUSE"}},
                                                              {"B", 1, 1, {"FADE 0"}, actions, {"MOUSE"}}}));
    fresh.loadTips(tmp.path("data/tutorial.dat"));
    profile->lekcjeTutoriala = fresh.levelTips();
    testing::internal::CaptureStdout();
    // Update and draw both run each frame, so every number passes through whichever reads it.
    for (int i = 0; i < 40; ++i) {
      sys::advanceFixedFrame();
      fresh.UpdateTutorial(screen);
      fresh.DrawTutorial(screen);
    }
    testing::internal::GetCapturedStdout();
    // Either a tip is still running or exactly one of the two has been taken off.
    ASSERT_TRUE(fresh.actTip || profile->lekcjeTutoriala.size() == 1) << actions[0];
    // Tip A's alpha stays 0, because its FADE condition with the largest int does not come true in
    // 40 frames.
    EXPECT_EQ(fresh.findTip("A")->a, 0) << "a fade never reaches " << big;
  }
}

TEST_F(TutorialTest, PicrossLinesOnAFillLevelEndTheTip) {
  // A fill level of two rows "11" in mode 1, where a LIGHT-UP line finds no tile 0 0 and ends the
  // tip.
  fillLevel({"11", "11"});
  profile->tryb = 1;
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME", "TURN-OFF ALL", "LIGHT-UP 0 0"}, {"MOUSE"}}});
  testing::internal::CaptureStdout();
  frames(3);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("no tile 0 0"), std::string::npos) << out;
  EXPECT_TRUE(profile->lekcjeTutoriala.empty());
}

}  // namespace
