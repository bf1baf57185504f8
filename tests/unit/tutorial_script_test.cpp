/*
 * Tests of the tutorial's tips, run through TutorialTest: the start conditions, the script of
 * actions, the erase conditions and the profile's pending list. Each test builds a level, then
 * calls load, which writes the tip file, reads it and makes every tip pending. From there a test
 * either steps frames, each of which advances the fixed clock, calls UpdateTutorial and clears the
 * clicks, or calls checkCondition, check or _updateErase on a single tip. At delta 1 with the
 * fixed step, a fade in or out takes about 20 frames, and 60 frames make one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/tutorial_fixture.h"

namespace {

using tutorialtest::TipSource;
using tutorialtest::TutorialTest;

// ---------------------------------------------------------------- start conditions

TEST_F(TutorialTest, StartConditionsOnTheTutoredLevel) {
  picrossLevel(3, 3);
  load({{"A", 1, 1, {}, {}, {}}, {"GONE", 1, 1, {}, {}, {}}});
  // TIP-EXECUTED holds whenever the named id is not in the pending list. So with only A pending,
  // "gone" and a never-loaded id both pass, and A itself fails.
  profile->lekcjeTutoriala = {tutor.findTip("A")};  // "GONE" is no longer pending
  // The cases change this same tip object in place. Each case sets all four inputs, so no case
  // depends on the one before it.
  const TTutorialTipPtr tip = tutor.findTip("A");
  struct Case {
    std::string condition;
    int tipLevel, tipTryb;
    float fade;
    int picrossLevel;
    int holds;
  } cases[] = {
      {"FADE 0", 1, 1, 0, 1, 1},
      {"FADE 0", 1, 1, 0.05f, 1, 0},   // exactly the value, not about it
      {"fade 1", 1, 1, 1, 1, 1},       // any case
      {"FADE 0", 2, 1, 0, 1, 0},       // a tip of level 2 waits for level 2
      {"FADE 0", 2, 1, 0, 2, 1},
      {"FADE 0", 0, 1, 0, 3, 1},       // bound to no level
      {"FADE 0", 1, 0, 0, 1, 1},       // a Fill tip looks at the Fill level id (1)
      {"FADE 0", 1, 0, 0, 2, 1},
      {"FADE 0", 1, 7, 0, 1, 0},       // a mode that does not exist
      {"LEVEL 1", 1, 1, 0, 1, 1},
      {"LEVEL 2", 0, 1, 0, 1, 0},
      {"TIP-EXECUTED gone", 1, 1, 0, 1, 1},
      {"TIP-EXECUTED A", 1, 1, 0, 1, 0},  // itself: still pending
      {"TIP-EXECUTED NEVER-HEARD-OF", 1, 1, 0, 1, 1},
      {"", 2, 7, 1, 1, 1},             // an empty line holds
      {"SOMETHING 0", 1, 1, 0, 1, 0},
  };
  // A Fill tip (tryb 0) is compared with actLevelId_Fill, which stays 1 here. That is why the Fill
  // case with Picross level 2 still holds.
  for (const Case& c : cases) {
    tip->numerLevelu = c.tipLevel;
    tip->tryb = c.tipTryb;
    screen.fade = c.fade;
    profile->actLevelId_Picross = c.picrossLevel;
    EXPECT_EQ(tip->checkCondition(splitScriptLine(c.condition), screen), c.holds)
        << "\"" << c.condition << "\" tip level " << c.tipLevel << " tryb " << c.tipTryb;
  }
}

// check combines the tip's start conditions, and one failing line is enough to refuse the start.
TEST_F(TutorialTest, EveryStartConditionMustHold) {
  picrossLevel(3, 3);
  load({{"A", 1, 1, {"FADE 0", "LEVEL 1"}, {"SHOW-ME"}, {"MOUSE"}}});
  const TTutorialTipPtr tip = tutor.findTip("A");
  EXPECT_EQ(tip->check(screen), 1);
  profile->actLevelId_Picross = 2;  // the level binding fails every line
  EXPECT_EQ(tip->check(screen), 0);
  profile->actLevelId_Picross = 1;
  // "FADE 0" compares the screen's fade exactly, so 0.5 fails even though the level matches again.
  screen.fade = 0.5f;
  EXPECT_EQ(tip->check(screen), 0);
}

TEST_F(TutorialTest, EarlierPendingTipStartsFirstAndTheOtherAfterItHasFadedOut) {
  picrossLevel(3, 3);
  load({{"FIRST", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}, {"SECOND", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}});
  frame();
  EXPECT_EQ(running(), "FIRST");
  frames(30);
  EXPECT_EQ(running(), "FIRST");
  // The click satisfies FIRST's MOUSE erase condition on the next frame.
  mouse.leftPressed = 1;
  frame();
  EXPECT_EQ(tutor.actTip->erase, 1);
  // The tip leaves the pending list as soon as it is erased, before its fade-out ends.
  EXPECT_EQ(pendingIds(), (std::vector<std::string>{"SECOND"}));
  frames(19);  // fading out: nothing else starts
  EXPECT_EQ(running(), "FIRST");
  frame();
  EXPECT_EQ(running(), "");
  // SECOND starts one frame after FIRST clears, not in the same frame.
  frame();
  EXPECT_EQ(running(), "SECOND");
}

TEST_F(TutorialTest, TipsRunOnlyOnTheTutorialStageOfTheirModeAndScreen) {
  picrossLevel(3, 3);
  TipSource onTheMap{"MAP", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}};
  onTheMap.screen = "map-screen";
  load({onTheMap, {"A", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}, {"F", 0, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}});
  // A nonzero Picross stage id keeps every tip from starting. The mode then picks F, whose tryb is
  // 0.
  profile->actStageId_Picross = 1;
  frame();
  EXPECT_EQ(running(), "");
  profile->actStageId_Picross = 0;
  profile->tryb = 0;  // the Fill tip, though later in the list
  frame();
  EXPECT_EQ(running(), "F");
  // The game screen runs tips of "MAIN-GAME", whatever name it is registered under.
  profile->lekcjeTutoriala = {tutor.findTip("MAP"), tutor.findTip("A")};
  // Dropping F lets the list be scanned again. MAP comes first but is skipped because its screen
  // is "map-screen".
  tutor.clearActTip();
  profile->tryb = 1;
  frame();
  EXPECT_EQ(running(), "A");
}

TEST_F(TutorialTest, NothingHappensWithoutAProfile) {
  picrossLevel(3, 3);
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME", "TURN-OFF ALL"}, {"MOUSE"}}});
  // The fixture's getter now returns a null profile, so no tip starts and TURN-OFF never reaches
  // the tiles.
  profile.reset();
  frames(3);
  EXPECT_EQ(running(), "");
  EXPECT_EQ(at(0, 0).turnOff, 0);
}

// ---------------------------------------------------------------- the script

TEST_F(TutorialTest, WaitKeepsTheTextUpAndTheTipFromEnding) {
  // WAIT 2000 holds the script for 120 frames. HIDE-ME then hides the tip, and with no erase
  // conditions left the tip is erased.
  picrossLevel(3, 3);
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME", "WAIT 2000", "HIDE-ME"}, {}}});
  frame();  // starts
  const TTutorialTipPtr tip = tutor.actTip;
  ASSERT_TRUE(tip);
  frame();
  EXPECT_EQ(tip->dA, 1);
  frames(20);
  EXPECT_EQ(tip->a, 1);  // faded in within 20 frames, about a third of a second
  // 1 + 1 + 20 + 99 = 121 frames, so the wait is still running here; five frames later it has
  // ended.
  frames(99);            // 2 seconds after SHOW-ME are 120 frames
  EXPECT_EQ(tip->erase, 0);
  EXPECT_EQ(tip->dA, 1);
  frames(5);
  EXPECT_EQ(tip->dA, 0);  // the wait is over: hidden, and with nothing left, erased
  EXPECT_EQ(tip->erase, 1);
  frames(25);
  EXPECT_EQ(running(), "");
}

TEST_F(TutorialTest, ActionsDriveTheTiles) {
  picrossLevel(3, 4);
  load({{"A", 1, 1, {"FADE 0"},
         {"TURN-OFF all", "TURN-ON-WITH-LIGHT 0 2", "LIGHT-UP 1 1", "SET-ZADANIE 1 3 uncover light-down",
          "TURN-ON 2 0", "ARROW 100 200 90", "DOUBLE-ARROW 5 6 -90", "GUI-OFF", "SHOW-ME"},
         {"MOUSE"}}});
  // The first frame starts the tip. The second runs the whole script, because no WAIT stands
  // between the actions.
  frames(2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      // TURN-OFF all locks every tile, and only TURN-ON-WITH-LIGHT 0 2 and TURN-ON 2 0 unlock
      // tiles again.
      const bool playable = (r == 0 && c == 2) || (r == 2 && c == 0);
      EXPECT_EQ(at(r, c).turnOff, playable ? 0 : 1) << r << " " << c;
      // Two tiles are lit: TURN-ON-WITH-LIGHT lights (0, 2) while unlocking it, and LIGHT-UP
      // lights (1, 1).
      const bool lit = (r == 0 && c == 2) || (r == 1 && c == 1);
      EXPECT_EQ(at(r, c).dLightUpA, lit ? 1 : 0) << r << " " << c;
    }
  // The task words are stored upper-cased, whatever their case in the script.
  EXPECT_EQ(at(1, 3).zadanie, "UNCOVER");
  EXPECT_EQ(at(1, 3).poZadaniu, "LIGHT-DOWN");
  const TTutorialTipPtr tip = tutor.actTip;
  ASSERT_EQ(tip->arrows.size(), 2u);
  EXPECT_EQ(tip->arrows[0].x, 100);
  EXPECT_EQ(tip->arrows[0].rot, 90);
  EXPECT_EQ(tip->arrows[1].rot, -90);
  EXPECT_EQ(tip->dA, 1);
  mouse.leftPressed = 1;
  frame();
  EXPECT_EQ(tip->arrows[0].dA, 0);  // erased: the arrows fade with the tip
}

TEST_F(TutorialTest, TurnOnAllUnlocksEveryTile) {
  picrossLevel(2, 2);
  load({{"A", 1, 1, {"FADE 0"}, {"TURN-OFF ALL", "TURN-ON-WITH-LIGHT ALL"}, {"MOUSE"}}});
  frames(2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(at(r, c).turnOff, 0);
}

TEST_F(TutorialTest, RowDisplayHoldsTheScriptUntilItsLastPattern) {
  picrossLevel(3, 5);
  // Words after the command: the row 2, the arrow type, the interval of 500 ms, one word the test
  // does not check, then the patterns.
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME", "SHOW-ROW-POSIBILITY 2 3_ROW 500 x 11100 01110 00111", "TURN-OFF ALL", "WAIT 100000"}, {"LEVEL-FINISHED"}}});
  frame();
  const TTutorialTipPtr tip = tutor.actTip;
  frame();
  ASSERT_TRUE(tip->actPosibility);
  EXPECT_EQ(tip->actPosibility->arrowTyp, "3_ROW");
  EXPECT_EQ(tip->actPosibility->n, 2);
  EXPECT_EQ(tip->actPosibility->interwal, 500);
  EXPECT_EQ(tip->actPosibility->pos, (std::vector<std::string>{"11100", "01110", "00111"}));
  // While the display runs, the script does not move on, so the TURN-OFF ALL that follows has not
  // yet locked (0, 0).
  int frameCount = 1;
  while (tip->actPosibility && frameCount < 200) {
    EXPECT_EQ(at(0, 0).turnOff, 0);
    frame();
    ++frameCount;
  }
  // Three patterns of 500 ms make 1500 ms, about 90 frames, with a few frames allowed for
  // stepping.
  EXPECT_GE(frameCount, 90);  // three patterns of half a second
  EXPECT_LE(frameCount, 96);
  EXPECT_EQ(at(0, 0).turnOff, 1);  // the action after it ran in the same frame
  EXPECT_EQ(upperWord(tip->actAction, 0), "WAIT");
}

// As the script's last action, the display keeps the tip up, and only the MOUSE erase condition
// ends it.
TEST_F(TutorialTest, RowDisplayAsTheLastActionRepeatsUntilTheTipEnds) {
  picrossLevel(3, 5);
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME", "SHOW-ROW-POSIBILITY 0 NONE 100 x 10000 01000"}, {"MOUSE"}}});
  frames(30);
  ASSERT_TRUE(tutor.actTip->actPosibility);
  EXPECT_EQ(tutor.actTip->erase, 0);
  mouse.leftPressed = 1;
  frame();
  EXPECT_EQ(tutor.actTip->erase, 1);
}

// ---------------------------------------------------------------- erasing

TEST_F(TutorialTest, ErasePicrossConditions) {
  picrossLevel(3, 3);
  struct Case {
    std::string condition;
    std::vector<std::pair<int, int>> done;
    bool erased;
  } cases[] = {
      {"ROW-CLEAR 1", {{1, 0}, {1, 1}}, false},
      {"ROW-CLEAR 1", {{1, 0}, {1, 1}, {1, 2}}, true},
      {"COL-CLEAR 2", {{0, 2}, {1, 2}, {2, 2}}, true},
      {"COL-CLEAR 2", {{0, 2}, {2, 2}}, false},
      {"CLEARED 2 1", {{2, 1}}, true},
      {"CLEARED 2 1", {{1, 2}}, false},
      {"NO-SUCH-THING", {}, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh level, so tiles marked done by one case do not carry into the next.
    picrossLevel(3, 3);
    for (auto [r, col] : c.done) at(r, col).odkryte = 1;
    // A tip made by hand carries only its erase condition, with no start conditions or script.
    const TTutorialTipPtr tip = std::make_shared<TTutorialTip>(tutor);
    tip->id = "T";
    tip->eraseConds = {splitScriptLine(c.condition)};
    tip->_updateErase(screen);
    EXPECT_EQ(tip->erase == 1, c.erased) << c.condition;
  }
}

TEST_F(TutorialTest, EraseGameConditions) {
  // In fillLevel, every tile gets a count of 1. Setting userCount to 1 on six tiles is what makes
  // "6-done" hold, in any case, and "9-DONE" needs all nine.
  fillLevel({"111", "111", "111"});
  const TTutorialTipPtr tip = std::make_shared<TTutorialTip>(tutor);
  tip->id = "T";
  auto erasedBy = [&](const std::string& condition) {
    tip->erase = 0;
    tip->eraseConds = {splitScriptLine(condition)};
    tip->_updateErase(screen);
    return tip->erase == 1;
  };
  EXPECT_FALSE(erasedBy("6-DONE"));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) level->tile[r][c]->userCount = 1;
  EXPECT_TRUE(erasedBy("6-done"));
  EXPECT_FALSE(erasedBy("9-DONE"));
  for (int r = 0; r < 3; ++r) level->tile[r][2]->userCount = 1;
  EXPECT_TRUE(erasedBy("9-DONE"));
  EXPECT_FALSE(erasedBy("LEVEL-FINISHED"));
  // LEVEL-FINISHED holds only once the screen is in WIN_STATE.
  screen.state = TMainGame::WIN_STATE;
  EXPECT_TRUE(erasedBy("LEVEL-FINISHED"));
}

TEST_F(TutorialTest, MouseConditionsTakeTheirClick) {
  picrossLevel(2, 2);
  struct Case {
    std::string condition;
    int left, right;
    bool erased;
  } cases[] = {
      {"MOUSE", 1, 0, true},  {"MOUSE", 0, 1, true},       {"MOUSE", 0, 0, false},
      {"MOUSE LEFT", 1, 0, true}, {"MOUSE left", 0, 1, false}, {"MOUSE RIGHT", 0, 1, true},
  };
  for (const Case& c : cases) {
    const TTutorialTipPtr tip = std::make_shared<TTutorialTip>(tutor);
    tip->id = "T";
    tip->eraseConds = {splitScriptLine(c.condition)};
    // Both the pressed and the held flags are set, so the test can check that an erase clears all
    // four.
    mouse.leftPressed = mouse.leftHolded = c.left;
    mouse.rightPressed = mouse.rightHolded = c.right;
    tip->_updateErase(screen);
    EXPECT_EQ(tip->erase == 1, c.erased) << c.condition << " " << c.left << c.right;
    // A click that erases is consumed, while a click that does not match stays for the board.
    // "MOUSE left" with a right click is one such click.
    if (c.erased) EXPECT_EQ(mouse.leftPressed + mouse.rightPressed + mouse.leftHolded + mouse.rightHolded, 0);
    else EXPECT_EQ(mouse.leftPressed + mouse.rightPressed, c.left + c.right);  // left for the board
  }
}

// All erase conditions must hold in the same frame, so a click and a done tile in different frames
// do not end the tip.
TEST_F(TutorialTest, EveryEraseConditionIsTestedEachFrameAndAllMustHold) {
  picrossLevel(2, 2);
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE", "CLEARED 0 0"}}});
  frames(2);
  mouse.leftPressed = 1;
  frame();
  EXPECT_EQ(tutor.actTip->erase, 0);
  EXPECT_EQ(mouse.leftPressed, 0);  // the click was taken though the tile is not done
  at(0, 0).odkryte = 1;
  // The tile is done now, but there is no click this frame.
  frame();
  EXPECT_EQ(tutor.actTip->erase, 0);
  mouse.leftPressed = 1;
  frame();
  EXPECT_EQ(tutor.actTip->erase, 1);
}

TEST_F(TutorialTest, NoEraseConditionsEndTheTipAtOnceUnlessItWaits) {
  picrossLevel(2, 2);
  // With an empty erase list, the tip is erased in the same frame that its script finishes.
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {}}});
  frame();
  frame();
  EXPECT_EQ(tutor.actTip->erase, 1);
}

// ---------------------------------------------------------------- the pending list

TEST_F(TutorialTest, AnEndedTipLeavesThePendingListAndIsNotShownAgain) {
  picrossLevel(2, 2);
  // B waits on TIP-EXECUTED A, which holds only once A has left the pending list.
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"}}, {"B", 1, 1, {"TIP-EXECUTED A"}, {"SHOW-ME"}, {"MOUSE"}}});
  // The trace file records a start and an end event for each tip, and the test reads them back at
  // the end.
  ASSERT_TRUE(trace::open(tmp.path("trace.jsonl")));
  frame();
  EXPECT_EQ(running(), "A");
  mouse.leftPressed = 1;
  frame();
  EXPECT_EQ(pendingIds(), (std::vector<std::string>{"B"}));
  // 25 frames cover A's 20-frame fade-out and B's start.
  frames(25);
  EXPECT_EQ(running(), "B");
  // A right click also satisfies the bare MOUSE condition.
  mouse.rightPressed = 1;
  frame();
  frames(25);
  EXPECT_EQ(running(), "");
  EXPECT_TRUE(pendingIds().empty());
  trace::close();
  const std::string trace = tmp.read("trace.jsonl");
  std::vector<std::string> tips;
  for (std::size_t at = trace.find(R"("event":"tip")"); at != std::string::npos; at = trace.find(R"("event":"tip")", at + 1)) {
    // The 6 skips the `"id":"` prefix, and the 9 below skips `"state":"`, leaving each value up to
    // its closing quote.
    const std::size_t id = trace.find(R"("id":")", at) + 6;
    const std::size_t state = trace.find(R"("state":")", at) + 9;
    tips.push_back(trace.substr(id, trace.find('"', id) - id) + " " + trace.substr(state, trace.find('"', state) - state));
  }
  EXPECT_EQ(tips, (std::vector<std::string>{"A start", "A end", "B start", "B end"}));
}

TEST_F(TutorialTest, AnInterruptedTipStaysPendingAndStartsAgainFromTheTop) {
  picrossLevel(2, 2);
  load({{"A", 1, 1, {"FADE 0"}, {"SHOW-ME", "ARROW 1 2 0", "WAIT 100000"}, {"MOUSE"}}});
  frames(3);
  EXPECT_EQ(tutor.actTip->arrows.size(), 1u);
  // Ending the game loop drops the running tip but leaves it pending.
  tutor.gameLoopEnded();  // the player leaves the game screen
  EXPECT_EQ(running(), "");
  EXPECT_EQ(pendingIds(), (std::vector<std::string>{"A"}));
  tutor.actTip = nullptr;
  frame();
  ASSERT_EQ(running(), "A");
  // A restarted tip begins fully faded out.
  EXPECT_EQ(tutor.actTip->a, 0);
  frame();
  EXPECT_EQ(tutor.actTip->dA, 1);  // the script ran anew, not held by the old run's wait
  // The arrows are built anew. The old run's single arrow is not kept, so the count is one again,
  // not two.
  EXPECT_EQ(tutor.actTip->arrows.size(), 1u);
}

}  // namespace
