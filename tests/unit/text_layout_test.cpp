#include <gtest/gtest.h>

#include <set>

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

// Type of size s: each character s / 2 wide, rows s apart, as real faces roughly are.
FittedText fit(const std::string& text, float width, float height) {
  return fitWrappedText(text, 100, 200, width, height, "CENTER", {40, 30, 20},
                        [](int size) { return static_cast<float>(size); },
                        [](int size, const std::string& s) { return size / 2.0f * static_cast<float>(s.size()); });
}

TEST(TextFitting, WrapsFirstThenStepsTheSizeDown) {
  struct Case {
    const char* text;
    float width, height;
    int size;
    int rows;
  } cases[] = {
      {"Quit?", 300, 100, 40, 1},                                  // fits as it is
      {"Start a new quest here?", 300, 100, 40, 2},                // wrapped at the largest size
      {"Start a new quest? The progress of this one is lost.", 300, 100, 30, 3},
      {"Start a new quest? The progress of this one is lost for good.", 300, 70, 20, 3},
      {"Anticonstitutionnellement", 300, 100, 20, 1},                 // one long word: only a smaller size helps
      {"Far too many words for a box this small to ever hold them", 100, 40, 20, 0},  // nothing fits: the smallest
  };
  for (const Case& c : cases) {
    const FittedText result = fit(c.text, c.width, c.height);
    EXPECT_EQ(result.size, c.size) << c.text;
    std::set<float> rows;
    for (const PlacedText& piece : result.layout.pieces) rows.insert(piece.y);
    if (c.rows) EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.rows)) << c.text;
    if (c.size == 20 && c.rows == 0) continue;  // an overflow is allowed only when nothing fits
    for (const PlacedText& piece : result.layout.pieces) {
      EXPECT_GE(piece.x, 100) << c.text;
      EXPECT_LE(piece.x + c.size / 2.0f * static_cast<float>(piece.text.size()), 100 + c.width) << c.text;
      EXPECT_GE(piece.y, 200) << c.text;
      EXPECT_LE(piece.y + c.size, 200 + c.height) << c.text;
    }
  }
}

TEST(TextFitting, CentresTheBlockInTheBoxHeight) {
  // Two rows of 40 in a box 100 high leave 10 above and 10 below.
  const FittedText result = fit("Start a new quest here?", 300, 100);
  ASSERT_EQ(result.layout.pieces.size(), 2u);
  EXPECT_FLOAT_EQ(result.layout.pieces[0].y, 210);
  EXPECT_FLOAT_EQ(result.layout.pieces[1].y, 250);
}

}  // namespace
