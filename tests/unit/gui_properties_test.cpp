/*
 * Checks how the GUI turns script text into look records: the string readers for dimensions,
 * colours and alignment, the entries of an OBJECT block, the defaults a bare object gets, and how
 * a PROPCLASS record is copied into objects and state looks. Most tests build a TGui with parse
 * from inline script and then read the standardProps or per-state properties of the objects in
 * declaration order. The last test covers the free helpers those readers lean on.
 */
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "tests/unit/gui_parse.h"
#include "tests/unit/gui_test_image.h"

namespace {

TEST(GuiValueReaders, Numbers) {
  TGui gui;
  // Each string is read into x, y, w, h in order: missing numbers become 0 and numbers past the
  // fourth are dropped. A doubled space yields an empty token read as 0, so "10  20" gives x 10, y
  // 0, w 20. Words and nan or inf also read as 0.
  struct DimCase {
    const char* value;
    float x, y, w, h;
  } dims[] = {
      {"10 20 30 40", 10, 20, 30, 40}, {"10", 10, 0, 0, 0},         {"10  20", 10, 0, 20, 0},
      {"1 2 3 4 5", 1, 2, 3, 4},       {"-1.5 abc", -1.5f, 0, 0, 0}, {"nan inf", 0, 0, 0, 0},
  };
  for (const auto& c : dims) {
    TDimPtr d = gui.GetObjectDim(c.value);
    EXPECT_EQ(d->x, c.x) << c.value;
    EXPECT_EQ(d->y, c.y) << c.value;
    EXPECT_EQ(d->w, c.w) << c.value;
    EXPECT_EQ(d->h, c.h) << c.value;
  }
  // A missing colour component defaults to 255, while an unreadable one reads 0, so "x" gives 0,
  // 255, 255. Fractions are truncated, so 200.7 becomes 200.
  struct RgbCase {
    const char* value;
    float r, g, b;
  } colours[] = {{"128 64", 128, 64, 255}, {"200.7 1 2", 200, 1, 2}, {"x", 0, 255, 255}};
  for (const auto& c : colours) {
    TRGBPtr rgb = gui.GetObjectRGB(c.value);
    EXPECT_EQ(rgb->r, c.r) << c.value;
    EXPECT_EQ(rgb->g, c.g) << c.value;
    EXPECT_EQ(rgb->b, c.b) << c.value;
  }
  // Alignment names match in any case, and CENTER maps to 0.
  struct AlignCase {
    const char* value;
    int align;
  } aligns[] = {{"LEFT", 1}, {"up", 2}, {"Down", 3}, {"RIGHT", 4}, {"CENTER", 0}};
  for (const auto& c : aligns) EXPECT_EQ(gui.GetObjectAlign(c.value), c.align) << c.value;
}

TEST(GuiValueReaders, LooksFromEntries) {
  auto gui = parse(
      "OBJECT a {\n"
      "  SCALE = \"2 3\"  TEXTSCALE = 4\n"
      "  TXT = hello  TEXTALPHA = 0.25  STEPDELTA = 0.1  CUTHALF = 1\n"
      "  LUAONCLICK = \"print(1)\"  PINTO = b  SHADOW = \"1 2 3\"\n"
      "  ADDTEXTDIM = \"3 4\"  ALPHA = 0.5  ALPHA = 0.75\n"
      "}\n"
      "OBJECT b { TXT = \"[" NONARIA_DATA_ROOT "/txt/#LANG#/gameTitle.txt|1]\" }\n"
      "OBJECT c { TXT = [x] }\n");
  const TProperties& a = *gui->objects[0]->standardProps;
  EXPECT_EQ(a.scale->sx, 2);
  EXPECT_EQ(a.scale->sy, 3);
  ASSERT_TRUE(a.tScale);  // a TEXTSCALE of one number is ignored, the default fills in
  EXPECT_EQ(a.tScale->sx, 1);
  EXPECT_EQ(a.txt, "hello");
  EXPECT_EQ(a.tAlpha->a, 0.25f);
  EXPECT_EQ(a.stepP, 0.1f);
  // STEPDELTA is kept both on the record, as stepP, and on the object itself.
  EXPECT_EQ(gui->objects[0]->stepDelta, 0.1f);
  EXPECT_EQ(a.cutHalf, 1);
  EXPECT_EQ(a.onClick, "print(1)");
  EXPECT_EQ(a.pinToString, "b");
  EXPECT_FALSE(a.shadow);
  EXPECT_EQ(a.addTextDim->x, 3);
  EXPECT_EQ(a.alpha->a, 0.75f);  // a later key replaces the earlier one
  const std::string& title = gui->objects[1]->standardProps->txt;  // resolved as a reference
  EXPECT_FALSE(title.empty());
  // A bracketed file reference is replaced by the text it points to, so no bracket is left in it.
  EXPECT_EQ(title.find('['), std::string::npos) << title;
  EXPECT_EQ(gui->objects[2]->standardProps->txt, "[x]");                      // too short to be one
}

TEST(GuiValueReaders, StandardLookDefaults) {
  auto gui = parse("OBJECT bare { }\nOBJECT text { TXT = hi  OVER { RGB = \"1 2 3\" } }");
  const TProperties& bare = *gui->objects[0]->standardProps;
  EXPECT_EQ(bare.rgb->r, 255);
  EXPECT_EQ(bare.scale->sx, 1);
  EXPECT_EQ(bare.alpha->a, 1);
  EXPECT_EQ(bare.addDim->x, 0);
  EXPECT_FALSE(bare.tScale);  // no text, no text records
  EXPECT_FALSE(bare.tAlpha);
  EXPECT_FALSE(bare.tRgb);
  EXPECT_FALSE(bare.addTextDim);
  const TProperties& text = *gui->objects[1]->standardProps;
  EXPECT_EQ(text.tRgb->g, 255);
  EXPECT_EQ(text.tScale->sy, 1);
  EXPECT_EQ(text.tAlpha->a, 1);
  const TProperties& over = *gui->objects[1]->properties[0];
  EXPECT_FALSE(over.alpha);  // state looks are not completed; drawing falls back to the standard look
  EXPECT_FALSE(over.scale);
}

// Base sets looks plus POSITION, ADDDIM, CUTHALF and PINTO. The objects apply the class after
// their own entries, before them, or as state looks, and one names an undeclared class.
TEST(GuiPropertyClasses, CopyRules) {
  auto gui = parse(
      "PROPCLASS Base { GFX = " + guiTestImage() + "  RGB = \"10 20 30\"  ALPHA = 0.5  STEPDELTA = 0.2  ALIGN = DOWN\n"
      "  TXT = label  POSITION = \"7 8\"  ADDDIM = \"1 1\"  CUTHALF = 1  PINTO = z }\n"
      "OBJECT before { RGB = \"1 1 1\"  STEPDELTA = 0.9  PROPCLASS = base }\n"
      "OBJECT after { PROPCLASS = BASE  RGB = \"2 2 2\"  STEPDELTA = 0.9 }\n"
      "OBJECT state { OVER = base  CLICK = base }\n"
      "OBJECT unknown { PROPCLASS = nothing }\n");
  // Class names are matched in any case, as base, BASE and Base here, while the record keeps its
  // id as declared.
  TPropertiesPtr base = gui->GetPropertiesClass("BASE");
  ASSERT_TRUE(base);
  EXPECT_EQ(base->id, "Base");

  const TProperties& before = *gui->objects[0]->standardProps;
  EXPECT_EQ(before.rgb->r, 1);       // set before the class line: kept
  EXPECT_EQ(before.stepP, 0.2f);     // STEPDELTA before the class line is lost
  EXPECT_EQ(before.alpha->a, 0.5f);  // filled from the class...
  EXPECT_NE(before.alpha, base->alpha);  // ...as a copy
  EXPECT_EQ(before.img, base->img);      // the image is shared
  EXPECT_EQ(before.txt, "label");
  EXPECT_EQ(before.dimAlign, 3);
  EXPECT_EQ(before.dim->x, 0);           // POSITION, ADDDIM, CUTHALF, PINTO are never inherited
  EXPECT_EQ(before.addDim->x, 0);
  EXPECT_EQ(before.cutHalf, 0);
  EXPECT_EQ(before.pinToString, "");
  EXPECT_EQ(before.action, 0);

  // Entries after the class line override it, STEPDELTA included.
  const TProperties& after = *gui->objects[1]->standardProps;
  EXPECT_EQ(after.rgb->r, 2);
  EXPECT_EQ(after.stepP, 0.9f);

  // OVER = base and CLICK = base each give a state record copied from the class, tagged with
  // action 1 and 2 and carrying no id.
  const auto& states = gui->objects[2]->properties;
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]->action, 1);
  EXPECT_EQ(states[1]->action, 2);
  EXPECT_EQ(states[0]->id, "");
  EXPECT_EQ(states[0]->img, base->img);
  base->rgb->r = 99;  // a later change of the class does not reach copied records
  EXPECT_EQ(states[0]->rgb->r, 10);
  // Each state gets its own colour record rather than one shared copy.
  EXPECT_NE(states[0]->rgb, states[1]->rgb);

  EXPECT_FALSE(gui->objects[3]->standardProps->img);  // an undeclared class is ignored
}

TEST(GuiValueHelpers, Table) {
  EXPECT_EQ(actionFromName("OVER"), 1);
  EXPECT_EQ(actionFromName("CLICK"), 2);
  EXPECT_EQ(actionFromName("UNACTIVE"), 3);
  // A lower-case over gives 0, so the name match is case-sensitive.
  EXPECT_EQ(actionFromName("over"), 0);
  // Every quote character is removed, not only the outer pair.
  EXPECT_EQ(removeQuotes("\"a\"b\""), "ab");
  // 2 + (4 − 2) × 0.25 = 2.5.
  EXPECT_EQ(lerp(2, 4, 0.25f), 2.5f);
  TRGBPtr out = newRGB(0, 0, 0);
  // lerpRGB writes into out and returns it. Each channel is interpolated, so red and green both
  // give (0 + 100) / 2 = 50 and blue stays 200.
  EXPECT_EQ(lerpRGB(TRGB{0, 100, 200}, TRGB{100, 0, 200}, 0.5f, out), out);
  EXPECT_EQ(out->r, 50);
  EXPECT_EQ(out->g, 50);
  EXPECT_EQ(out->b, 200);
  // A null record copies to null, and a copied dim keeps cx too.
  EXPECT_FALSE(copyDim(nullptr));
  TDimPtr d = newDim(1, 2);
  d->cx = 5;
  EXPECT_EQ(copyDim(d)->cx, 5);
  EXPECT_FALSE(copyProperties(nullptr));
  // Truncation goes toward zero, and a value past the int range clamps to INT_MAX.
  EXPECT_EQ(truncToInt(-2.9f), -2);
  EXPECT_EQ(truncToInt(1e30f), INT_MAX);
  // Leading spaces are skipped, and reading stops at the first character that is not part of the
  // number.
  EXPECT_EQ(textToFloat("  .5x"), 0.5f);
}

}  // namespace
