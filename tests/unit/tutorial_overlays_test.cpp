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

TEST_F(ArrowTest, BobsAlongItsOwnAxis) {
  struct Case {
    float angle, p;
    float x, y;
  } cases[] = {
      {0, 0, 200, 300},    // at rest on the anchor
      {0, 1, 200, 325},    // pointing down: 25 pixels downward
      {0, 0.5f, 200, 300 + 25 * 0.70710678f},
      {90, 1, 175, 300},   // turned a quarter: along the x axis
      {-90, 1, 225, 300},
      {180, 1, 200, 275},
  };
  for (const Case& c : cases) {
    TArrow arrow(200, 300, c.angle);
    arrow.p = c.p;
    float x = 0, y = 0;
    arrow.drawPosition(x, y);
    EXPECT_NEAR(x, c.x, 1e-3) << c.angle << " " << c.p;
    EXPECT_NEAR(y, c.y, 1e-3) << c.angle << " " << c.p;
  }
}

TEST(TutorialGuideCurves, EndsAndControlPointsPerPattern) {
  struct Case {
    std::string type;
    int actPos;
    std::vector<TGuideCurve> curves;
  } cases[] = {
      {"2_AND_1_ROW", 0, {{258, 331, 356, 346, 307, 271, 0, 255, 255}, {300, 331, 505, 346, 402.5f, 271, 255, 0, 0}}},
      {"2_AND_1_ROW", 1, {{258, 331, 406, 346, 332, 271, 0, 255, 255}, {300, 331, 548, 346, 424, 271, 255, 0, 0}}},
      {"2_AND_1_ROW", 2, {{258, 331, 356, 345, 307, 271, 0, 255, 255}, {300, 331, 548, 346, 424, 271, 255, 0, 0}}},
      {"2_AND_1_ROW", 3, {}},
      {"3_ROW", 0, {{302, 370, 400, 386, 351, 310, 255, 0, 0}}},
      {"3_ROW", 1, {{302, 370, 450, 386, 376, 310, 255, 0, 0}}},
      {"3_ROW", 2, {{302, 370, 500, 386, 401, 310, 255, 0, 0}}},
      {"3_ROW", 3, {}},
      {"NONE", 0, {}},
      {"3_row", 0, {}},  // the type is upper-cased when the script is read, not here
  };
  for (const Case& c : cases) {
    const std::vector<TGuideCurve> curves = guideCurves(c.type, c.actPos);
    ASSERT_EQ(curves.size(), c.curves.size()) << c.type << " " << c.actPos;
    for (std::size_t k = 0; k < curves.size(); ++k) {
      const TGuideCurve &got = curves[k], &want = c.curves[k];
      const float gotValues[] = {got.x1, got.y1, got.x2, got.y2, got.cx, got.cy};
      const float wantValues[] = {want.x1, want.y1, want.x2, want.y2, want.cx, want.cy};
      for (int v = 0; v < 6; ++v) EXPECT_FLOAT_EQ(gotValues[v], wantValues[v]) << c.type << " " << c.actPos << " curve " << k << " value " << v;
      EXPECT_EQ((std::vector<int>{got.r, got.g, got.b}), (std::vector<int>{want.r, want.g, want.b}));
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
}

}  // namespace
