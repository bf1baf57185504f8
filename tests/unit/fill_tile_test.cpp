// The Fill tile's paint and cross rules, the hint's reveal, numbers and tile strings.
#include "core/globals.h"
#include "puzzle/color.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/play_profile.h"
#include "puzzle/tile.h"
#include "tests/unit/play_events_fake.h"
#include "tests/unit/puzzle_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Same ids as in the palette test: 1 is the cross, 2 is red and 3 is blue.
constexpr int kCross = 1, kRed = 2, kBlue = 3;

// A tile's player state as "paint|crosses", e.g. "2|3" (painted red, blue crossed out).
std::string marks(const TTile& t) {
  // Crosses come from getMyXListString separated by spaces, as the expected strings such as "|2 3"
  // show.
  return (t.putColor ? t.putColor->getMyString() : std::string()) + "|" + t.getMyXListString();
}

// Sets a tile's player state from "paint|crosses".
void setMarks(TTile& t, const std::string& state) {
  const auto bar = state.find('|');
  const std::string paint = state.substr(0, bar), crosses = state.substr(bar + 1);
  t.putColor = paint.empty() ? nullptr : getColor(std::stoi(paint));
  t.xList.clear();
  // Each non-space character is one single-digit id, so "|23" and "|2 3" both cross red and blue,
  // and ids above 9 cannot be written.
  for (char id : crosses)
    if (id != ' ') t.xList.push_back(getColor(id - '0'));
}

// A small Fill level (solution from rows of colour ids, '0' = empty) on a game screen
// whose hand the tiles read.
class FillTileTest : public ::testing::Test {
 protected:
  // The tiles read the hand from the global mainGame. With an empty game type they refuse paint
  // (see the held-tiles test), so each test starts on NORMAL.
  void SetUp() override {
    puzzletest::installColourTable(5);
    mainGame = &screen;
    playProfile().gameType = "NORMAL";
  }
  void TearDown() override {
    // Cleared because the screen it points to is destroyed with the fixture.
    mainGame = nullptr;
    colorList.clear();
  }
  void build(const std::vector<std::string>& solution) {
    level = std::make_shared<TLevel>();
    puzzletest::buildFillTiles(*level, solution);
    level->COUNT_Colors();
    // play records the level's sounds and reveals for the tests to read.
    level->events = &play;
    screen.level = level;
  }
  // Sets both halves of the hand. A last of 0 leaves the cross with no colour to work on.
  void hold(int picked, int last) {
    screen.pickedColor = getColor(picked);
    screen.lastColor = last ? getColor(last) : nullptr;
  }
  // Row first, then column.
  TTile& at(int r, int c) { return *level->tile[r][c]; }
  std::shared_ptr<TLevel> level;
  puzzletest::RecordedPlay play;
  TMainGame screen;
};

struct RuleCase {
  const char* what;
  int picked, last;  // colour in hand, colour the cross works on
  int action;        // drag only
  const char* before;
  const char* after;
};

// A click toggles. The colour in hand comes off a tile already of that colour, replaces any other
// paint, and lifts only its own cross. The cross toggles the cross of lastColor and clears paint
// of any colour.
TEST_F(FillTileTest, ClickTogglesPaintAndCrosses) {
  const RuleCase cases[] = {
      {"red on a red-crossed tile paints it and lifts the cross", kRed, kRed, 0, "|2", "2|"},
      {"red on an unpainted tile keeps other crosses", kRed, kRed, 0, "|3", "2|3"},
      {"red on a red tile takes the paint off", kRed, kRed, 0, "2|", "|"},
      {"red on a blue tile repaints it", kRed, kRed, 0, "3|", "2|"},
      {"cross on a blue tile, working on blue: paint goes, cross comes", kCross, kBlue, 0, "3|", "|3"},
      {"cross on a red tile, working on blue", kCross, kBlue, 0, "2|", "|3"},
      {"cross working on blue lifts a blue cross", kCross, kBlue, 0, "|23", "|2"},
  };
  // One tile serves every case; setMarks resets it first.
  build({"000"});
  for (const auto& k : cases) {
    hold(k.picked, k.last);
    setMarks(at(0, 0), k.before);
    at(0, 0).putColorByUser(screen.pickedColor);
    EXPECT_EQ(marks(at(0, 0)), k.after) << k.what;
  }
}

// A drag never toggles. For a real colour, action 1 paints only unpainted tiles and action 0
// clears only tiles of that colour. The cross adds or lifts the cross of lastColor, and adding it
// removes paint of that colour.
TEST_F(FillTileTest, DragPutsOrRemovesOnlyTheColourInHand) {
  const RuleCase cases[] = {
      {"removing red clears a red tile", kRed, kRed, 0, "2|", "|"},
      {"removing red leaves a blue tile", kRed, kRed, 0, "3|", "3|"},
      {"removing red leaves an unpainted tile", kRed, kRed, 0, "|3", "|3"},
      {"putting red fills an unpainted tile and lifts its red cross", kRed, kRed, 1, "|2", "2|"},
      {"putting red leaves a blue tile", kRed, kRed, 1, "3|", "3|"},
      {"putting red keeps a red tile", kRed, kRed, 1, "2|", "2|"},
      {"cross put on a blue tile, working on blue", kCross, kBlue, 1, "3|", "|3"},
      {"cross put where blue is crossed already adds no second one", kCross, kBlue, 1, "|3", "|3"},
      {"cross removed", kCross, kBlue, 0, "|23", "|2"},
      {"cross removing blue leaves red paint", kCross, kBlue, 0, "2|", "2|"},
  };
  build({"000"});
  for (const auto& k : cases) {
    hold(k.picked, k.last);
    setMarks(at(0, 0), k.before);
    at(0, 0).putColorByUser2(screen.pickedColor, k.action);
    EXPECT_EQ(marks(at(0, 0)), k.after) << k.what;
  }
}

// Each of the three tiles plays the good sound, including the two the drag leaves alone.
TEST_F(FillTileTest, DraggingRedToRemoveOverRedBlueAndUnpaintedClearsOnlyRed) {
  build({"222"});
  hold(kRed, kRed);
  setMarks(at(0, 0), "2|");
  setMarks(at(0, 1), "3|");
  setMarks(at(0, 2), "|");
  // A reference, so the check after the loop sees the sounds recorded during it.
  const std::vector<std::string>& sounds = play.sounds;
  for (int c = 0; c < 3; ++c) at(0, c).putColorByUser2(screen.pickedColor, 0);
  EXPECT_EQ(marks(at(0, 0)), "|");
  EXPECT_EQ(marks(at(0, 1)), "3|");
  EXPECT_EQ(marks(at(0, 2)), "|");
  EXPECT_EQ(sounds, (std::vector<std::string>{"good", "good", "good"}));
}

TEST_F(FillTileTest, RightButtonTogglesTheCrossOfTheColourInHand) {
  build({"000"});
  hold(kBlue, kBlue);
  setMarks(at(0, 0), "3|");
  at(0, 0).putXByUser_RIGHTHOLDED(1);
  EXPECT_EQ(marks(at(0, 0)), "|3") << "blue paint goes, blue cross comes";
  at(0, 0).putXByUser_RIGHTHOLDED(1);
  EXPECT_EQ(marks(at(0, 0)), "|") << "the action is not consulted: a second pass lifts it";
  setMarks(at(0, 1), "2|");
  at(0, 1).putXByUser_RIGHTHOLDED(0);
  EXPECT_EQ(marks(at(0, 1)), "2|3") << "paint of another colour stays";
}

// A held tile ignores all three inputs, and with an empty game type the paint calls do nothing
// either.
TEST_F(FillTileTest, HeldTilesAndOtherGameTypesTakeNoPaint) {
  build({"000"});
  hold(kRed, kRed);
  at(0, 0).holded = 1;
  at(0, 0).putColorByUser(screen.pickedColor);
  at(0, 0).putColorByUser2(screen.pickedColor, 1);
  at(0, 0).putXByUser_RIGHTHOLDED(1);
  EXPECT_EQ(marks(at(0, 0)), "|");
  playProfile().gameType = "";
  at(0, 1).putColorByUser(screen.pickedColor);
  at(0, 1).putColorByUser2(screen.pickedColor, 1);
  EXPECT_EQ(marks(at(0, 1)), "|");
}

// Resolve shows a tile's solution. An empty solution tile loses its paint and gets a cross for
// each real palette colour. A coloured one is painted, the level recounts the numbers around it,
// and play counts one reveal.
TEST_F(FillTileTest, ResolveCrossesEveryColourOnAnEmptyTileAndPaintsAColouredOne) {
  build({"023", "000"});
  setMarks(at(0, 0), "2|");
  at(0, 0).Resolve();
  EXPECT_EQ(marks(at(0, 0)), "|2 3") << "palette cross, red, blue: red and blue crossed, paint gone";

  // A red number on (1, 1), inside the block of (0, 1), so the recount after the hint shows in its
  // userCount.
  at(1, 1).number = getColor(kRed);
  at(1, 1).count = 1;
  // A reference into the recorder, read after Resolve has run.
  const int& flushed = play.revealed;
  at(0, 1).Resolve();
  EXPECT_EQ(marks(at(0, 1)), "2|");
  EXPECT_EQ(at(1, 1).userCount, 1) << "the level recounts";
  EXPECT_EQ(flushed, 1);

  level->ResolvePicmaTiles(-1, -1, 3, 3);  // the corner block, cells outside skipped
  EXPECT_EQ(marks(at(0, 1)), "2|");
  EXPECT_EQ(marks(at(1, 0)), "|2 3");
}

TEST_F(FillTileTest, NumberOfThreeIsDoneWithTheThirdTileOfItsColour) {
  build({"3300", "3000", "0000", "0000"});
  // The centre's block covers rows 0 to 2 and columns 0 to 2, and holds the three blue solution
  // tiles (0, 0), (0, 1) and (1, 0).
  TTile& centre = at(1, 1);
  centre.number = getColor(kBlue);
  centre.count = 3;
  centre.showCount = 1;
  hold(kBlue, kBlue);
  at(0, 0).putColorByUser(screen.pickedColor);
  at(0, 1).putColorByUser(screen.pickedColor);
  EXPECT_FALSE(centre.isDone());
  // A colour's IsDone also compares its painted total with the solution's, so two blue tiles out
  // of three is not done.
  EXPECT_FALSE(getColor(kBlue)->IsDone(*level));
  at(1, 0).putColorByUser(screen.pickedColor);
  EXPECT_TRUE(centre.isDone());
  EXPECT_TRUE(getColor(kBlue)->IsDone(*level));
  at(3, 3).putColorByUser(screen.pickedColor);  // outside the block: the number stays done
  EXPECT_TRUE(centre.isDone());
  EXPECT_FALSE(getColor(kBlue)->IsDone(*level)) << "one blue tile more than the solution has";
}

// build sets no numbers, so red is done as soon as two red tiles, its solution total, are painted
// anywhere.
TEST_F(FillTileTest, ColourIsDoneWhenItsNumbersAndItsCountAgree) {
  build({"22", "00"});
  const TColor& red = *getColor(kRed);
  // The cross colour counts as done on this level from the start.
  EXPECT_TRUE(getColor(kCross)->IsDone(*level));
  EXPECT_FALSE(red.IsDone(*level));
  setMarks(at(0, 0), "2|");
  setMarks(at(1, 1), "2|");
  EXPECT_TRUE(red.IsDone(*level)) << "counts agree; the tiles need not be the solution's";
  at(1, 0).number = getColor(kRed);
  at(1, 0).count = 2;
  // userCount is set by hand to 1, though two red tiles lie in this block, so IsDone goes by the
  // stored userCount rather than recounting.
  at(1, 0).userCount = 1;
  EXPECT_FALSE(red.IsDone(*level)) << "an unsatisfied red number";
}

TEST_F(FillTileTest, DarkNumberOnDarkPaintIsForcedWhite) {
  puzzletest::installColourTable(8);
  TTile t;
  // On null, both return false. ForceBlack needs both the number and the paint to be id 7, while
  // ForceBlack2 looks at the number alone.
  EXPECT_FALSE(TColor::ForceBlack(nullptr));
  EXPECT_FALSE(TColor::ForceBlack2(nullptr));
  t.number = getColor(7);
  EXPECT_FALSE(TColor::ForceBlack(&t));
  EXPECT_TRUE(TColor::ForceBlack2(&t));
  t.putColor = getColor(7);
  EXPECT_TRUE(TColor::ForceBlack(&t));
  t.putColor = getColor(2);
  EXPECT_FALSE(TColor::ForceBlack(&t));
  t.number = getColor(2);
  t.putColor = getColor(7);
  EXPECT_FALSE(TColor::ForceBlack(&t));
  EXPECT_FALSE(TColor::ForceBlack2(&t));
}

TEST_F(FillTileTest, TileStringWritesTheFiveParts) {
  TTile t;
  t.count = 3;
  t.showCount = 1;
  t.number = getColor(4);
  t.color = getColor(4);
  // Five parts joined by '|': count, showCount and a 0; then the ids of the number and the
  // solution colour (both 4 here); then the paint; then the crosses. Empty paint and empty crosses
  // leave empty parts.
  EXPECT_EQ(t.getMyString(), "3 1 0|4|4||");
  t.putColor = getColor(2);
  t.xList = {getColor(3), getColor(5)};
  EXPECT_EQ(t.getMyString(), "3 1 0|4|4|2|3 5");
}

TEST_F(FillTileTest, ShowHighlightRisesToOneAndAHalfThenFalls) {
  // delta is a global frame time. Setting it to 1 makes each update one fixed step, and it is
  // restored at the end.
  const float keptDelta = delta;
  delta = 1;
  TTile t;
  t.dShowMeAlpha = 1;
  int frames = 0;
  // The frame cap stops the loop if the highlight never settles.
  while (t.dShowMeAlpha != 0 && frames < 1000) {
    t._updateShowMeAlpha();
    ++frames;
  }
  // Reaching 1.5 in about 150 frames means a rise of about 0.01 per frame; falling back to 0 takes
  // about as many frames again.
  EXPECT_FLOAT_EQ(t.showMeAlpha, 1.5f);
  EXPECT_NEAR(frames, 150, 1);
  while (t.showMeAlpha > 0 && frames < 1000) {
    t._updateShowMeAlpha();
    ++frames;
  }
  EXPECT_EQ(t.showMeAlpha, 0);
  EXPECT_NEAR(frames, 300, 2);
  delta = keptDelta;
}

}  // namespace

namespace {

// One entry of a history played in order: a stroke over tiles of row 0, or an undo or redo.
enum class Act { PAINT, UNPAINT, CROSS, UNDO, REDO };
struct HistoryStep {
  const char* what;
  Act act;
  int colour;                 // in hand for a stroke
  std::vector<int> columns;   // the stroke's tiles, in the order it passes them
  bool done;                  // what undo or redo says
  const char* row;            // row 0 afterwards, tile by tile "paint|crosses"
};

}  // namespace

TEST_F(FillTileTest, UndoAndRedoGoBackAndForthStrokeByStroke) {
  const HistoryStep history[] = {
      {"a drag paints two tiles red", Act::PAINT, kRed, {0, 1}, true, "2| 2| | |"},
      {"a right click crosses blue", Act::CROSS, kBlue, {2}, true, "2| 2| |3 |"},
      {"a drag takes red off one tile, passing a blue-crossed one", Act::UNPAINT, kRed, {1, 2}, true, "2| | |3 |"},
      {"undo puts the red back", Act::UNDO, 0, {}, true, "2| 2| |3 |"},
      {"undo lifts the cross", Act::UNDO, 0, {}, true, "2| 2| | |"},
      {"redo crosses again", Act::REDO, 0, {}, true, "2| 2| |3 |"},
      {"undo", Act::UNDO, 0, {}, true, "2| 2| | |"},
      {"undo takes the whole drag", Act::UNDO, 0, {}, true, "| | | |"},
      {"nothing left to undo", Act::UNDO, 0, {}, false, "| | | |"},
      {"redo brings the drag back whole", Act::REDO, 0, {}, true, "2| 2| | |"},
      {"after the redo, a new right click crosses blue...", Act::CROSS, kBlue, {3}, true, "2| 2| | |3"},
      {"...a new stroke drops what was undone", Act::REDO, 0, {}, false, "2| 2| | |3"},
      {"a stroke that changes nothing leaves no step", Act::UNPAINT, kBlue, {0, 1}, true, "2| 2| | |3"},
      {"so undo takes the cross", Act::UNDO, 0, {}, true, "2| 2| | |"},
      {"painting over a tile twice in one drag is one step", Act::PAINT, kBlue, {2, 3, 2}, true, "2| 2| 3| 3|"},
      {"undo", Act::UNDO, 0, {}, true, "2| 2| | |"},
  };
  build({"0000"});
  // Row 0 as the four tiles' marks joined by spaces, the same form as each step's row.
  auto row = [this] {
    std::string text;
    for (int c = 0; c < 4; ++c) text += (c ? " " : "") + marks(at(0, c));
    return text;
  };
  for (const HistoryStep& step : history) {
    SCOPED_TRACE(step.what);
    bool done = true;
    switch (step.act) {
      case Act::UNDO: done = level->history.undo(); break;
      case Act::REDO: done = level->history.redo(); break;
      default:
        // The colour goes to both halves of the hand, so a CROSS step crosses that same colour.
        hold(step.colour, step.colour);
        for (int c : step.columns) {
          if (step.act == Act::CROSS) at(0, c).putXByUser_RIGHTHOLDED(1);
          else at(0, c).putColorByUser2(screen.pickedColor, step.act == Act::PAINT ? 1 : 0);
        }
        // endStroke closes the stroke as one undo step, however many tiles it changed. A stroke
        // that changed nothing leaves no step, and a new step drops whatever redo could have
        // brought back.
        level->history.endStroke();
    }
    EXPECT_EQ(done, step.done);
    EXPECT_EQ(row(), step.row);
  }
}

// The tile the hint painted is left out of the stroke's undo and redo, while the other tile of the
// same stroke still moves back and forth.
TEST_F(FillTileTest, UndoNeverTakesBackWhatAHintPainted) {
  build({"22"});
  hold(kBlue, kBlue);
  at(0, 0).putXByUser_RIGHTHOLDED(1);  // a wrong cross: red belongs there
  at(0, 1).putXByUser_RIGHTHOLDED(1);
  // Both wrong crosses form one stroke before the hint runs.
  level->history.endStroke();
  at(0, 0).Resolve();  // a hint paints the tile
  const std::string hinted = marks(at(0, 0));
  EXPECT_EQ(hinted.substr(0, 2), "2|");
  EXPECT_TRUE(level->history.undo()) << "the stroke still holds the other tile";
  EXPECT_EQ(marks(at(0, 0)), hinted) << "the hint's tile stays as the hint left it";
  EXPECT_EQ(marks(at(0, 1)), "|");
  EXPECT_TRUE(level->history.redo());
  EXPECT_EQ(marks(at(0, 0)), hinted);
  EXPECT_EQ(marks(at(0, 1)), "|3");
}
