/*
 * Checks loadFont and text measuring. Every path, in any case, resolves to one of two embedded
 * faces: the paths naming font2 give the display face, and all others, including misspellings,
 * give the regular one. Each face is cached once per size in fontList, so repeated loads return
 * the same pointer. The faces then measure wider glyphs as wider and scale widths with size.
 */
#include <gtest/gtest.h>

#include "resources/font.h"

namespace {

TEST(Fonts, EveryPathMapsOntoOneOfTheTwoFacesAndIsCachedBySize) {
  gfx::FontPtr regular20 = loadFont("gfx/fonts/font.ttf", 20);
  ASSERT_TRUE(regular20);
  EXPECT_EQ(loadFont("gfx/fonts/fnot.ttf", 20), regular20);  // a misspelt path gets font.ttf
  EXPECT_EQ(loadFont("GFX/FONTS/FONT.TTF", 20), regular20);
  EXPECT_EQ(loadFont("font", 20), regular20);
  gfx::FontPtr regular21 = loadFont("gfx/fonts/font.ttf", 21);
  ASSERT_TRUE(regular21);
  EXPECT_NE(regular21, regular20);

  gfx::FontPtr display20 = loadFont("gfx/fonts/font2.ttf", 20);
  ASSERT_TRUE(display20);
  EXPECT_NE(display20, regular20);
  EXPECT_EQ(loadFont("other/FONT2.otf", 20), display20);
  EXPECT_EQ(loadFont("font2", 20), display20);

  // Two regular entries (sizes 20 and 21) and one display entry prove that the aliased loads above
  // added no entries of their own.
  int regularEntries = 0, displayEntries = 0;
  for (const auto& cached : fontList) {
    if (cached->url == "incbin::font.ttf" && (cached->size == 20 || cached->size == 21)) ++regularEntries;
    if (cached->url == "incbin::font2.ttf" && cached->size == 20) ++displayEntries;
  }
  EXPECT_EQ(regularEntries, 2);
  EXPECT_EQ(displayEntries, 1);
}

TEST(Fonts, FacesMeasureText) {
  gfx::setFont(loadFont("gfx/fonts/font.ttf", 24));
  float narrow = gfx::textWidth("iii"), wide = gfx::textWidth("WWW");
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, narrow);
  EXPECT_GT(gfx::textHeight(), 10);
  gfx::setFont(loadFont("gfx/fonts/font.ttf", 48));
  // Doubling the size from 24 to 48 must make the same text more than 1.5 times as wide.
  EXPECT_GT(gfx::textWidth("WWW"), wide * 1.5f);
}

}  // namespace
