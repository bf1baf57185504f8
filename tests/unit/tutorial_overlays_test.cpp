#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame_delta.h"
#include "platform/system.h"
#include "puzzle/atile.h"
#include "puzzle/level.h"
#include "tests/unit/puzzle_fixture.h"
#include "tutorial/arrow.h"
#include "tutorial/posibility.h"
#include "tutorial/script_words.h"

namespace {

TEST(TutorialScriptWords, SplitAtEverySingleSpace) {
  struct Case {
    std::string line;
    TWords words;
  } cases[] = {
      {"ARROW 10 20 90", {"ARROW", "10", "20", "90"}},
      {"WAIT  500", {"WAIT", "", "500"}},  // two spaces: an empty word
      {"MOUSE LEFT ", {"MOUSE", "LEFT"}},  // a trailing space adds none
      {"", {}},
      {" FADE", {"", "FADE"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitScriptLine(c.line), c.words) << c.line;
}

TEST(TutorialScriptWords, NumbersAndUpperCase) {
  const TWords words{"turn-off", " 12", "-3", "x7", "+4"};
  EXPECT_EQ(upperWord(words, 0), "TURN-OFF");
  EXPECT_EQ(upperWord(words, 9), "");
  const int expected[] = {0, 12, -3, 0, 4, 0};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(numberWord(words, i), expected[i]) << i;
}

class ArrowTest : public ::testing::Test {
 protected:
  void SetUp() override { delta = 1; }
};

TEST_F(ArrowTest, PulseRunsUpAndDownOnceIn40Frames) {
  TArrow arrow(100, 100, 0);
  struct Step {
    int frames;
    float p, dP;
  } steps[] = {{10, 0.5f, 1}, {10, 1, 0}, {10, 0.5f, 0}, {10, 0, 1}, {20, 1, 0}};
  int total = 0;
  for (const Step& s : steps) {
    for (int i = 0; i < s.frames; ++i) arrow.update();
    total += s.frames;
    EXPECT_NEAR(arrow.p, s.p, 1e-4) << "after " << total << " frames";
    EXPECT_EQ(arrow.dP, s.dP) << "after " << total << " frames";
  }
  EXPECT_EQ(arrow.a, 1);  // faded in long ago
  arrow.dA = 0;
  for (int i = 0; i < 10; ++i) arrow.update();
  EXPECT_NEAR(arrow.a, 0.5f, 1e-4);
}

TEST_F(ArrowTest, BobsTowardItsPointAlongItsOwnAxisAndStopsShortOfIt) {
  // Without its picture the arrow is a point: its tip.
  const auto pictures = arrowImages;
  arrowImages = {};
  const float gap = TArrow::kGap, bob = TArrow::kBob;
  struct Case {
    float angle, p;
    float x, y;
  } cases[] = {
      {0, 0, 200, 300 - gap - bob},  // pointing down, drawn back: above the point
      {0, 1, 200, 300 - gap},        // at the closest
      {0, 0.5f, 200, 300 - gap - bob * (1 - 0.70710678f)},
      {90, 1, 200 + gap, 300},       // turned a quarter: along the x axis
      {-90, 1, 200 - gap, 300},
      {-90, 0, 200 - gap - bob, 300},
      {180, 1, 200, 300 + gap},
  };
  for (const Case& c : cases) {
    TArrow arrow(200, 300, c.angle);
    arrow.p = c.p;
    float x = 0, y = 0;
    arrow.drawPosition(x, y);
    EXPECT_NEAR(x, c.x, 1e-3) << c.angle << " " << c.p;
    EXPECT_NEAR(y, c.y, 1e-3) << c.angle << " " << c.p;
  }
  arrowImages = pictures;
}

TEST(TutorialGuideCurves, RunsOfAPattern) {
  const struct {
    std::string pattern;
    std::vector<int> runs;
  } cases[] = {
      {"11010", {0, 0, -1, 1, -1}},
      {"0110111", {-1, 0, 0, -1, 1, 1, 1}},
      {"90a0-", {0, -1, -1, -1, -1}},  // any digit 1..9 is a run, anything else a gap
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(runOfColumns(c.pattern), c.runs) << c.pattern;
}

// A row of five tiles 50 apart, its first at (355, 355), with clues 50 apart on its left.
TRowLayout rowOfFive(int clues, bool topRow = false) {
  TRowLayout row;
  row.firstX = 355;
  row.y = 355;
  row.pitch = 50;
  row.tileH = 50;
  row.clueStep = 50;
  row.clues = clues;
  row.topRow = topRow;
  return row;
}

TEST(TutorialGuideCurves, OneCurvePerRunFromItsClueToWhereTheRunStarts) {
  struct Curve {
    float x0, x2;  // its clue's centre, the run's first tile's centre
    bool red;
  };
  struct Case {
    std::string type, pattern;
    int clues;
    std::vector<Curve> curves;
  } cases[] = {
      {"2_AND_1_ROW", "11010", 2, {{240, 355, false}, {290, 505, true}}},
      {"2_AND_1_ROW", "01101", 2, {{240, 405, false}, {290, 555, true}}},
      {"3_ROW", "01110", 1, {{290, 405, true}}},
      {"3_ROW", "10101", 1, {{290, 355, false}}},  // more runs than clues: only those with one
      {"NONE", "11010", 2, {}},
      {"3_row", "01110", 1, {}},  // the type is upper-cased when the script is read, not here
  };
  for (const Case& c : cases) {
    const TRowLayout row = rowOfFive(c.clues);
    const std::vector<TGuideCurve> curves = guideCurves(c.type, c.pattern, row);
    ASSERT_EQ(curves.size(), c.curves.size()) << c.type << " " << c.pattern;
    for (std::size_t k = 0; k < curves.size(); ++k) {
      const TGuideCurve& got = curves[k];
      EXPECT_FLOAT_EQ(got.x0, c.curves[k].x0) << c.pattern << " curve " << k;
      EXPECT_FLOAT_EQ(got.x2, c.curves[k].x2) << c.pattern << " curve " << k;
      EXPECT_FLOAT_EQ(got.x1, row.firstX - row.pitch / 2) << "the lead ends at the grid";
      EXPECT_GT(got.y2, row.y - row.tileH / 2) << "its head reaches into the run's first tile";
      EXPECT_LT(got.y2, row.y) << "but not past the tile's middle";
      EXPECT_EQ(got.r == 255 && got.g == 0, c.curves[k].red) << c.pattern << " curve " << k;
    }
  }
}

TEST(TutorialGuideCurves, NoArrowCrossesAClue) {
  for (bool topRow : {false, true}) {
    const TRowLayout row = rowOfFive(3, topRow);
    // A clue number is at most 60% of a tile high, centred on its row: on the grid's left
    // the arrows keep between this row's clues and those of the row above.
    const float rowTop = row.y - row.tileH / 2, gridLeft = row.firstX - row.pitch / 2;
    const float clueTop = row.y - 0.3f * row.tileH, clueAboveBottom = row.y - 0.7f * row.tileH;
    for (const TGuideCurve& c : guideCurves("2_AND_1_ROW", "10101", row)) {
      for (int i = 0; i <= 50; ++i) {
        const float t = i / 50.0f;
        const float points[2][2] = {
            {c.x0 + t * (c.x1 - c.x0), c.y0 + t * (c.y1 - c.y0)},
            {(1 - t) * (1 - t) * c.x1 + 2 * t * (1 - t) * c.cx + t * t * c.x2,
             (1 - t) * (1 - t) * c.y1 + 2 * t * (1 - t) * c.cy + t * t * c.y2}};
        for (const auto& [x, y] : points) {
          if (x < gridLeft) {
            EXPECT_LT(y, clueTop) << "x " << x;
            EXPECT_GT(y, clueAboveBottom) << "x " << x;
          }
          // The column clues of a top row begin half a tile above it.
          if (topRow) {
            EXPECT_GT(y, rowTop - row.tileH / 4) << "x " << x;
          }
        }
      }
    }
  }
}

class PosibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sys::setFixedStep(true);
    puzzletest::buildPicrossTiles(level, 3, 5);
  }
  void TearDown() override { sys::setFixedStep(false); }
  std::vector<std::pair<int, int>> marked(const TPosibility& display) {
    std::vector<std::pair<int, int>> cells;
    for (TATile* t : display.markedTiles(level)) cells.emplace_back(t->r, t->c);
    return cells;
  }
  TLevel level;
};

TEST_F(PosibilityTest, EachPatternStaysItsIntervalAndTheDisplayEndsAfterTheLast) {
  TPosibility display;
  display.rowOrCol = "ROW";
  display.interwal = 1000;
  display.pos = {"11100", "01110", "00111"};
  display.reset();
  const int start = sys::millisecs();
  std::vector<int> changes;  // milliseconds after the start at which the pattern moved on
  int ended = -1;
  for (int frame = 0; frame < 400 && ended < 0; ++frame) {
    sys::advanceFixedFrame();
    const int before = display.actPos;
    if (display.update()) ended = sys::millisecs() - start;
    else if (display.actPos != before) changes.push_back(sys::millisecs() - start);
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes[0], 1000, 17);
  EXPECT_NEAR(changes[1], 2000, 34);
  EXPECT_NEAR(ended, 3000, 51);
  EXPECT_GT(ended, 3000);
}

TEST_F(PosibilityTest, DigitsOneToNineMarkTheirTilesUnlessLitUp) {
  struct Case {
    std::string pattern;
    int row;
    std::string rowOrCol;
    std::vector<std::pair<int, int>> cells;
  } cases[] = {
      {"11010", 2, "ROW", {{2, 0}, {2, 1}, {2, 3}}},
      {"90a0-", 1, "ROW", {{1, 0}}},
      {"1111111", 0, "ROW", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},  // past the row: nothing more
      {"11", 7, "ROW", {}},
      {"11", 0, "COL", {}},
  };
  for (const Case& c : cases) {
    TPosibility display;
    display.rowOrCol = c.rowOrCol;
    display.n = c.row;
    display.pos = {c.pattern};
    EXPECT_EQ(marked(display), c.cells) << c.pattern << " on row " << c.row;
  }
  level.atiles[2][1]->lightUPa = 0.3f;
  TPosibility display;
  display.rowOrCol = "ROW";
  display.n = 2;
  display.pos = {"11010"};
  EXPECT_EQ(marked(display), (std::vector<std::pair<int, int>>{{2, 0}, {2, 3}}));
  // The gaps are the row's other tiles, lit ones aside.
  std::vector<std::pair<int, int>> gaps;
  for (TATile* t : display.gapTiles(level)) gaps.emplace_back(t->r, t->c);
  EXPECT_EQ(gaps, (std::vector<std::pair<int, int>>{{2, 2}, {2, 4}}));
}

}  // namespace
