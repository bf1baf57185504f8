/*
 * Checks how parsed objects are placed, how they answer the mouse, how state looks fade in and
 * out, and how alpha reaches them. Objects come from the shared parse helper. sizedObject
 * overrides the size after parsing and reruns InitObject, so alignment is worked out for a known
 * size. The mouse tests set the global mouse and delta, call update, then read over, holded,
 * clicked, per, stepPer and docProps. runSteps does this row by row, so each expected row is the
 * state after one update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui/gui.h"
#include "tests/unit/gui_parse.h"
#include "tests/unit/gui_test_image.h"
#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "core/globals.h"
#include "resources/mouse.h"

namespace {

// An object of a given size, made the way the parser makes them, then placed.
TGuiObjectPtr sizedObject(float w, float h, const std::string& extraEntries = "") {
  auto gui = parse("OBJECT o { " + extraEntries + " }");
  TGuiObjectPtr o = gui->objects.at(0);
  o->dim->w = w;
  o->dim->h = h;
  // Rerun after the size override so the placement uses 200 x 50 rather than the size the parser
  // found.
  o->InitObject();
  return o;
}

struct MouseState {
  float x, y;
  bool down;
};

void setMouse(const MouseState& m) {
  mouse.x = m.x;
  mouse.y = m.y;
  mouse.leftHolded = m.down;
  // Cleared so that each step depends only on position and the held flag.
  mouse.leftPressed = 0;
}

TEST(GuiPlacement, AlignToScreen) {
  struct Case {
    const char* entries;
    float x, y;
  } cases[] = {
      {"ALIGN = DOWN  ADDDIM = \"0 -10\"", 412, 708},
      {"ALIGN = left  ADDDIM = \"5 0\"", 5, 359},
      {"ALIGN = UP", 412, 0},
      {"ALIGN = RIGHT", 824, 359},
      {"ALIGN = CENTER  POSITION = \"30 40\"  ADDDIM = \"1 2\"", 31, 42},
  };
  // For DOWN, x = (1024 - 200) / 2 = 412 and y = 768 - 50 - 10 = 708. RIGHT gives 1024 - 200 =
  // 824, and the vertical centre is (768 - 50) / 2 = 359. CENTER instead keeps POSITION and adds
  // ADDDIM: 30 + 1, 40 + 2.
  for (const auto& c : cases) {
    TGuiObjectPtr o = sizedObject(200, 50, c.entries);
    EXPECT_EQ(o->dim->x, c.x) << c.entries;
    EXPECT_EQ(o->dim->y, c.y) << c.entries;
  }
  TGuiObjectPtr o = sizedObject(201, 51, "POSITION = \"-10.5 0\"");
  EXPECT_EQ(o->dim->cx, 90);  // -10.5 + 100.5 truncated toward zero
  // cy = 0 + 51 / 2 = 25.5, also truncated to 25.
  EXPECT_EQ(o->dim->cy, 25);
}

TEST(GuiPlacement, CutHalfCentresTextOnPosition) {
  files::registerEmbeddedFonts();
  // A real font is loaded so the text gets measured and the object ends up with a non-zero width.
  gfx::setFont(gfx::loadFont(files::readBytes("incbin::font.ttf").value(), 20));
  auto gui = parse("OBJECT t { TXT = abcd  POSITION = \"512 384\"  CUTHALF = 1 }");
  TGuiObjectPtr t = gui->objects[0];
  ASSERT_GT(t->dim->w, 0);
  // With CUTHALF, POSITION is the centre of the text, not its top-left corner.
  EXPECT_EQ(t->dim->x + t->dim->w / 2, 512);
  EXPECT_EQ(t->dim->y + t->dim->h / 2, 384);
  EXPECT_EQ(t->dim->cx, 512);
  EXPECT_EQ(t->dim->cy, 384);
}

TEST(GuiPlacement, PinsFollowTheParentsPlacement) {
  auto gui = parse(
      "OBJECT panel { GFX = " + guiTestImage() + "  POSITION = \"100 200\"  ADDDIM = \"1 2\" }\n"
      "OBJECT label { POSITION = \"10 20\"  PINTO = panel }\n"
      "OBJECT foot { GFX = " + guiTestImage() + "  ALIGN = DOWN  PINTO = PANEL }\n"
      "OBJECT lost { POSITION = \"3 4\"  PINTO = nobody }\n");
  // PINTO = PANEL still finds panel, so pin names are matched without regard to case.
  TGuiObjectPtr panel = gui->GetObject("panel"), label = gui->GetObject("label"), foot = gui->GetObject("foot");
  // 111 = 100 (panel) + 1 (panel's ADDDIM) + 10 (own position), and likewise 222 = 200 + 2 + 20.
  EXPECT_EQ(label->dim->x, 111);
  EXPECT_EQ(label->dim->y, 222);
  EXPECT_EQ(label->pinTo.lock(), panel);
  // label and foot are children, in script order. lost names no object, so it has no parent and
  // keeps its own position.
  ASSERT_EQ(panel->objects.size(), 2u);
  EXPECT_EQ(panel->objects[0].lock(), label);
  // Aligned inside the parent's rectangle: the bottom edges meet.
  EXPECT_EQ(foot->dim->y + foot->dim->h, panel->dim->y + panel->dim->h);
  EXPECT_EQ(foot->dim->x + foot->dim->w / 2, panel->dim->x + panel->dim->w / 2);
  EXPECT_FALSE(gui->GetObject("lost")->pinTo.lock());
  EXPECT_EQ(gui->GetObject("lost")->dim->x, 3);
}

// One update per row; the columns are what the object shows afterwards.
struct Step {
  MouseState mouse;
  // Action numbers of the shown look: 1 is OVER, 2 is CLICK, 3 is UNACTIVE.
  int over, holded, clicked;
  int docAction;  // -1: no state look
};

void runSteps(TGui& gui, const std::vector<Step>& steps, const char* name) {
  TGuiObjectPtr b = gui.objects.at(0);
  int i = 0;
  for (const Step& s : steps) {
    setMouse(s.mouse);
    gui.update();
    EXPECT_EQ(b->over, s.over) << name << " step " << i;
    EXPECT_EQ(b->holded, s.holded) << name << " step " << i;
    EXPECT_EQ(b->clicked, s.clicked) << name << " step " << i;
    // Both the field and clickedItem are checked; the upper-case name must still find object b.
    EXPECT_EQ(gui.clickedItem("B"), s.clicked) << name << " step " << i;
    EXPECT_EQ(b->docProps ? b->docProps->action : -1, s.docAction) << name << " step " << i;
    ++i;
  }
}

TEST(GuiHoverAndClick, Sequences) {
  delta = 1;
  const std::string script = "OBJECT b { POSITION = \"100 100\"  GFX = " + guiTestImage() + "  OVER { ALPHA = 0.5 }  CLICK { ALPHA = 0.2 } }";
  // The test image is 40 x 20, so the button covers (100..140, 100..120).
  const MouseState away{10, 10, false}, on{120, 110, false}, onDown{120, 110, true}, awayDown{10, 10, true},
      edge{140, 120, false};
  struct Sequence {
    const char* name;
    std::vector<Step> steps;
  } sequences[] = {
      {"press and release over it", {{on, 1, 0, 0, 1}, {onDown, 1, 1, 0, 2}, {on, 1, 0, 1, 1}, {away, 0, 0, 0, -1}}},
      {"press, move off, release", {{onDown, 1, 1, 0, 2}, {awayDown, 0, 0, 1, -1}, {away, 0, 0, 0, -1}}},
      {"press outside and drag on", {{awayDown, 0, 0, 0, -1}, {onDown, 1, 1, 0, 2}, {on, 1, 0, 1, 1}}},
      {"edges are inside", {{edge, 1, 0, 0, 1}}},
  };
  // clicked is 1 on the update where holded falls from 1 to 0, whether by release or by the
  // pointer leaving while held. Pressing outside and then moving on still counts as holding. The
  // shown look is 2 while held, 1 while only over, and none away. The far edge at (140, 120)
  // counts as inside.
  for (const auto& seq : sequences) {
    auto gui = parse(script);
    runSteps(*gui, seq.steps, seq.name);
  }
}

TEST(GuiHoverAndClick, InactiveObjects) {
  delta = 1;
  const std::string script = "OBJECT b { POSITION = \"0 0\"  GFX = " + guiTestImage() + "  UNACTIVE { ALPHA = 0.3 } }";
  {
    auto gui = parse(script);
    TGuiObjectPtr b = gui->objects[0];
    setMouse({100, 100, false});
    b->setState(1, 0);
    gui->update();
    EXPECT_FALSE(b->docProps);  // made inactive while away: the standard look stays
  }
  {
    auto gui = parse(script);
    TGuiObjectPtr b = gui->objects[0];
    setMouse({5, 5, true});
    gui->update();
    // One update with delta 1 already brings per to 1 here.
    EXPECT_EQ(b->per, 1);
    b->setState(1, 0);
    setMouse({5, 5, false});
    gui->update();  // released while inactive: no click
    EXPECT_EQ(gui->clickedItem("b"), 0);
    ASSERT_TRUE(b->docProps);  // made inactive while hovered: the UNACTIVE look is shown fully
    EXPECT_EQ(b->docProps->action, 3);
    EXPECT_EQ(b->stepPer, 1);
    gui->update();
    EXPECT_EQ(b->docProps->action, 3);
  }
  {
    auto gui = parse("OBJECT b { POSITION = \"0 0\"  GFX = " + guiTestImage() + " }");
    gui->objects[0]->setState(0, 1);  // invisible but active objects can still be clicked
    setMouse({5, 5, true});
    gui->update();
    setMouse({5, 5, false});
    gui->update();
    EXPECT_EQ(gui->clickedItem("B"), 1);
  }
}

TEST(GuiHoverAndClick, LastClickWinsAndHiddenGuiIgnoresMouse) {
  // Both objects sit at the default position and overlap at (5, 5). After the release only b, the
  // later object, reports the click.
  auto gui = parse("OBJECT a { GFX = " + guiTestImage() + " }\nOBJECT b { GFX = " + guiTestImage() + " }");
  setMouse({5, 5, true});
  gui->update();
  setMouse({5, 5, false});
  gui->update();
  EXPECT_EQ(gui->clickedItem("a"), 0);
  EXPECT_EQ(gui->clickedItem("b"), 1);
  gui->hide();
  setMouse({5, 5, true});
  gui->update();
  // With the GUI hidden, holding over a leaves it not held.
  EXPECT_EQ(gui->objects[0]->holded, 0);
}

TEST(GuiTransition, StepDeltaTiming) {
  auto gui = parse("OBJECT b { GFX = " + guiTestImage() + "  STEPDELTA = 0.05  OVER { SCALE = \"2 2\" } }");
  TGuiObjectPtr b = gui->objects[0];
  delta = 1;
  setMouse({5, 5, false});
  // With STEPDELTA 0.05 and delta 1, per rises 0.05 per update, so 19 updates stay below 1 and the
  // 20th reaches it.
  for (int i = 1; i <= 19; ++i) {
    gui->update();
    EXPECT_LT(b->per, 1) << i;
  }
  gui->update();
  EXPECT_EQ(b->per, 1);
  EXPECT_EQ(b->stepPer, 1);

  auto gui2 = parse("OBJECT b { GFX = " + guiTestImage() + "  STEPDELTA = 0.05  OVER { SCALE = \"2 2\" } }");
  TGuiObjectPtr c = gui2->objects[0];
  // The mouse is still at (5, 5) from the first half, so the object is hovered from the start.
  for (int i = 0; i < 10; ++i) gui2->update();
  EXPECT_NEAR(c->per, 0.5f, 1e-5);
  // stepPer is sin(per · π/2): at per 0.5 that is sin(π/4), about 0.707.
  EXPECT_NEAR(c->stepPer, std::sin(3.14159265f / 4), 1e-5);
  setMouse({500, 500, false});
  // Nine steps back from 0.5: 0.5 - 9 × 0.05 = 0.05.
  for (int i = 0; i < 9; ++i) gui2->update();
  EXPECT_NEAR(c->per, 0.05f, 1e-5);  // leaving fades back from the reached value
  // The look is kept while any of the fade is left and dropped when it ends (float steps may
  // leave a sliver for one more update).
  int updates = 0;
  // The cap of 3 updates keeps a per value that never reaches 0 from looping forever.
  while (c->per > 0 && updates < 3) {
    EXPECT_TRUE(c->docProps);
    gui2->update();
    ++updates;
  }
  EXPECT_EQ(c->per, 0);
  EXPECT_FALSE(c->docProps);
}

TEST(GuiAlpha, ScreenAlphaReachesObjects) {
  auto gui = parse("OBJECT b { ALPHA = 0.4 }");
  gui->objects[0]->SetMyAlpha(0.7f);
  gui->setGuiAlpha(0.7f);
  // After both calls, the object's own alpha record holds 0.7 in place of the script's 0.4, and
  // its alpha field holds 0.7.
  EXPECT_EQ(gui->objects[0]->standardProps->alpha->a, 0.7f);
  EXPECT_EQ(gui->objects[0]->alpha, 0.7f);
}

}  // namespace
