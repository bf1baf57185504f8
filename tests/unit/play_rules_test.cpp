#include "puzzle/play_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayRules, ToolAndButtonTable) {
  struct Case {
    int tool, button;
    PicrossAction expected;
  };
  const Case cases[] = {
      {0, 1, PicrossAction::UNCOVER},  // hand, left
      {0, 2, PicrossAction::BREAK},    // hand, right
      {1, 1, PicrossAction::BREAK},    // hook, left
      {1, 2, PicrossAction::UNCOVER},  // hook, right
  };
  for (const Case& c : cases) {
    EXPECT_EQ(actionForButton(c.tool, c.button), c.expected) << "tool " << c.tool << " button " << c.button;
    EXPECT_EQ(buttonUncovers(c.tool, c.button), c.expected == PicrossAction::UNCOVER);
  }
}

TEST(PlayRules, DragLinesAreStraightFromWhereTheyBegan) {
  struct Case {
    GridCell from, to;
    std::vector<GridCell> expected;
  };
  const Case cases[] = {
      // Further down than across: the column where the drag began.
      {{2, 2}, {5, 3}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      // A diagonal goes along the row.
      {{2, 2}, {4, 4}, {{2, 2}, {2, 3}, {2, 4}}},
      // Backwards along a row and up a column keep the direction of travel.
      {{3, 4}, {2, 1}, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
      {{4, 0}, {1, 1}, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
      // Held still: a line of one tile.
      {{1, 1}, {1, 1}, {{1, 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lineFromTo(c.from, c.to), c.expected)
        << "from " << c.from.r << "," << c.from.c << " to " << c.to.r << "," << c.to.c;
  }
}

TEST(PlayRules, MistakesCountUntilTheLossAndNotAfter) {
  struct Case {
    const char* what;
    int before, limit;
    bool lost;
    MistakeEffect effect;
    int after;
  };
  const Case cases[] = {
      {"the first", 0, 5, false, MistakeEffect::COUNTED, 1},
      {"the last one allowed", 4, 5, false, MistakeEffect::COUNTED, 5},
      {"the first over the limit", 5, 5, false, MistakeEffect::LOSES, 6},
      {"a rock landing after the loss", 6, 5, true, MistakeEffect::IGNORED, 6},
      {"a limit of 0", 0, 0, false, MistakeEffect::LOSES, 1},
      // Rocks counted while a won picture grows do not lose it, but they do count.
      {"over the limit, not lost", 6, 5, false, MistakeEffect::LOSES, 7},
  };
  for (const Case& c : cases) {
    int mistakes = c.before;
    EXPECT_EQ(countMistake(mistakes, c.limit, c.lost), c.effect) << c.what;
    EXPECT_EQ(mistakes, c.after) << c.what;
  }
}

TEST(PlayRules, TheCounterNeverShowsMoreThanTheLimit) {
  EXPECT_EQ(shownMistakes(0, 5), 0);
  EXPECT_EQ(shownMistakes(5, 5), 5);
  EXPECT_EQ(shownMistakes(6, 5), 5);
  EXPECT_EQ(shownMistakes(11, 5), 5);
  EXPECT_EQ(shownMistakes(2, 3), 2);
}

TEST(PlayRules, WinScaleFitsTheLongSideInto340) {
  EXPECT_FLOAT_EQ(winScale(15 * 30, 15 * 30), 340.0f / 450.0f);
  EXPECT_FLOAT_EQ(winScale(5 * 30, 5 * 30), 1.3f);       // small pictures grow by a fixed factor
  EXPECT_FLOAT_EQ(winScale(6 * 50, 6 * 50), 340.0f / 300.0f);  // but no further than 340
  EXPECT_FLOAT_EQ(winScale(8 * 40, 4 * 40), 340.0f / 320.0f);
  EXPECT_FLOAT_EQ(winScale(20 * 24, 10 * 24), 340.0f / 480.0f);  // wide: by the width
  EXPECT_FLOAT_EQ(winScale(10 * 38, 15 * 38), 340.0f / 570.0f);  // tall: by the height
}

}  // namespace
