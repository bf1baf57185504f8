#include <gtest/gtest.h>

#include "resources/text_layout.h"

namespace {

// Every character is 10 units wide; lines are 20 apart.
float tenPerCharacter(const std::string& s) { return 10.0f * static_cast<float>(s.size()); }

WrappedLayout layout(const std::string& text, float width, const std::string& alignment, int x = 100, int y = 50) {
  return layoutWrappedText(text, x, y, width, alignment, 20, tenPerCharacter);
}

struct Piece {
  std::string text;
  float x, y;
};

void expectPieces(const WrappedLayout& actual, const std::vector<Piece>& expected, const std::string& what) {
  ASSERT_EQ(actual.pieces.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual.pieces[i].text, expected[i].text) << what << " #" << i;
    EXPECT_FLOAT_EQ(actual.pieces[i].x, expected[i].x) << what << " #" << i;
    EXPECT_FLOAT_EQ(actual.pieces[i].y, expected[i].y) << what << " #" << i;
  }
}

TEST(TextLayout, PlacesEachAlignment) {
  struct Case {
    std::string text, alignment;
    float width;
    std::vector<Piece> pieces;
    int height;
  } cases[] = {
      {"fits in one", "LEFT", 200, {{"fits in one", 100, 50}}, 20},
      {"aaa bbb ccc", "LEFT", 75, {{"aaa bbb", 100, 50}, {"ccc", 100, 70}}, 40},
      {"aaa bbb ccc", "right", 75, {{"aaa bbb", 105, 50}, {"ccc", 145, 70}}, 40},
      // 100 + 37.5 - 35 = 102.5 and 100 + 37.5 - 15 = 122.5, truncated.
      {"aaa bbb ccc", " Center ", 75, {{"aaa bbb", 102, 50}, {"ccc", 122, 70}}, 40},
      {"a  b", "LEFT", 200, {{"a  b", 100, 50}}, 20},  // runs of blanks survive
      {"aaa bbb", "", 75, {{"aaa bbb", 100, 50}}, 20},
      {"aaa bbb ccc", "sideways", 75, {{"aaa bbb", 100, 50}, {"ccc", 100, 70}}, 40},
      // A first word wider than the width leaves the first row empty.
      {"abcdefghij xy", "LEFT", 50, {{"", 100, 50}, {"abcdefghij", 100, 70}, {"xy", 100, 90}}, 60},
      {"", "LEFT", 50, {{"", 100, 50}}, 20},
  };
  for (const Case& c : cases) {
    WrappedLayout result = layout(c.text, c.width, c.alignment);
    expectPieces(result, c.pieces, c.text + " / " + c.alignment);
    EXPECT_EQ(result.height, c.height) << c.text;
  }
}

TEST(TextLayout, JustifiesEveryRowButTheLast) {
  // Rows: "aa bbb c" (80 wide in 95), "dddd ee" and "fff gg" left-aligned.
  WrappedLayout result = layout("aa bbb c dddd ee fff gg", 95, "JUSTIFY", 10, 0);
  EXPECT_EQ(result.height, 60);
  // Row 0: words of 60 units in 95 leave two gaps of 17.5.
  // Row 1: words of 60 units, one gap of 35.
  expectPieces(result,
               {{"aa", 10, 0},
                {"bbb", 10 + 17.5f + 20, 0},
                {"c", 10 + 35 + 50, 0},
                {"dddd", 10, 20},
                {"ee", 10 + 35 + 40, 20},
                {"fff gg", 10, 40}},
               "justify");
  // Justified rows start exactly at x and end exactly at x + width.
  EXPECT_FLOAT_EQ(result.pieces[2].x + tenPerCharacter("c"), 10 + 95);
  EXPECT_FLOAT_EQ(result.pieces[4].x + tenPerCharacter("ee"), 10 + 95);
}

TEST(TextLayout, JustifiedRowOfOneWordStartsAtX) {
  WrappedLayout result = layout("abcdef gh", 75, "JUSTIFY", 0, 0);
  expectPieces(result, {{"abcdef", 0, 0}, {"gh", 0, 20}}, "one word");
}

}  // namespace
