/*
 * Checks what a GUI object draws for its standard image and its state image. It swaps in images
 * that record their position and the gfx alpha, scale and colour in force when each was drawn.
 * drawWith parses one object at (100, 100), sets screen alpha 0.5 and can show its first state
 * look halfway through, then draws. EveryStateCombination compares the recorded list with the
 * expected one, case by case. The records go into one global vector that is cleared before each
 * draw, so only the last draw's images are checked.
 */
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "gui_parse.h"
#include "platform/gfx.h"
#include "resources/img.h"

namespace {

// An image that records where it was drawn and with which drawing state.
struct Drawn {
  std::string image;
  float x, y, alpha, sx, sy;
  int r, g, b;
};
// Shared by every RecordingImg and cleared just before each draw under test, so it holds only that
// draw's images, in drawing order.
std::vector<Drawn> drawn;

class RecordingImg : public TImg {
 public:
  explicit RecordingImg(std::string name) : name_(std::move(name)) {
    // The 40 x 20 size puts the centre of an object at (100, 100) at (120, 110), which is the
    // point the expected positions start from.
    w = 40;
    h = 20;
  }
  void draw(float x, float y) override {
    // The three zeros after alpha are filled in at once by getScale and getColor.
    Drawn d{name_, x, y, gfx::getAlpha(), 0, 0, 0, 0, 0};
    gfx::getScale(d.sx, d.sy);
    gfx::getColor(d.r, d.g, d.b);
    drawn.push_back(d);
  }

 private:
  std::string name_;
};

// The object at (100, 100), 40 x 20, centre (120, 110), drawn with screen alpha 0.5 and
// its state look (if any) shown at stepPer 0.5.
std::vector<Drawn> drawWith(const std::string& entries, bool stateImage, bool showState) {
  auto gui = parse("OBJECT o { POSITION = \"100 100\" " + entries + " }");
  TGuiObjectPtr o = gui->objects.at(0);
  o->standardProps->img = std::make_shared<RecordingImg>("std");
  // The recording image is attached before InitDim and InitObject so the object can take its 40 x
  // 20 size from it, as the expected centres assume.
  o->InitDim();
  o->InitObject();
  o->alpha = 0.5f;
  if (showState) {
    // Every case that shows a state look has exactly one block, OVER, so the first parsed look is
    // that block.
    o->docProps = o->properties.at(0);
    if (stateImage) o->docProps->img = std::make_shared<RecordingImg>("doc");
    o->stepPer = 0.5f;
  }
  drawn.clear();
  o->draw();
  return drawn;
}

void expectDrawn(const Drawn& d, const Drawn& want, const char* name) {
  EXPECT_EQ(d.image, want.image) << name;
  EXPECT_FLOAT_EQ(d.x, want.x) << name;
  EXPECT_FLOAT_EQ(d.y, want.y) << name;
  EXPECT_FLOAT_EQ(d.alpha, want.alpha) << name;
  EXPECT_FLOAT_EQ(d.sx, want.sx) << name;
  EXPECT_FLOAT_EQ(d.sy, want.sy) << name;
  EXPECT_EQ(d.r, want.r) << name;
  EXPECT_EQ(d.g, want.g) << name;
  EXPECT_EQ(d.b, want.b) << name;
}

TEST(GuiDrawImages, EveryStateCombination) {
  // The blended case, which has no state image, draws the standard image once at stepPer 0.5.
  // Alpha is (0.8 + 0.4) / 2 = 0.6, times screen alpha 0.5 gives 0.3. Scale goes 1→3 and 1→2,
  // giving 2 and 1.5. Colour goes 0→100, 100→0 and 200→200, giving 50 50 200.
  struct Case {
    const char* name;
    const char* entries;
    bool stateImage, showState;
    std::vector<Drawn> want;
  } cases[] = {
      {"at rest: centre, no offset",
       "ADDDIM = \"5 5\" ALPHA = 0.8 SCALE = \"2 3\" RGB = \"10 20 30\" OVER { ALPHA = 0.1 }", false, false,
       {{"std", 125, 115, 0.4f, 2, 3, 10, 20, 30}}},
      {"state image over the standard one",
       "ADDDIM = \"5 5\" ALPHA = 0.8 OVER { ALPHA = 0.5 RGB = \"1 2 3\" }", true, true,
       {{"std", 130, 120, 0.4f, 1, 1, 255, 255, 255}, {"doc", 125, 115, 0.125f, 1, 1, 1, 2, 3}}},
      {"state image without its own records falls back to the standard look",
       "ALPHA = 0.8 SCALE = \"2 2\" OVER { ADDDIM = \"1 -1\" }", true, true,
       {{"std", 120, 110, 0.4f, 2, 2, 255, 255, 255}, {"doc", 121, 109, 0.2f, 2, 2, 255, 255, 255}}},
      {"state look without image blends the standard image",
       "ALPHA = 0.8 SCALE = \"1 1\" RGB = \"0 100 200\" OVER { ALPHA = 0.4 SCALE = \"3 2\" RGB = \"100 0 200\" }",
       false, true, {{"std", 120, 110, 0.3f, 2, 1.5f, 50, 50, 200}}},
      {"a state look with only a text leaves the image in the standard look",
       "ALPHA = 0.8 SCALE = \"2 2\" OVER { TXT = hi }", false, true, {{"std", 120, 110, 0.4f, 2, 2, 255, 255, 255}}},
  };
  for (const auto& c : cases) {
    std::vector<Drawn> got = drawWith(c.entries, c.stateImage, c.showState);
    // Stops on a count mismatch before indexing want out of range.
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) expectDrawn(got[i], c.want[i], c.name);
  }
}

TEST(GuiDrawImages, HiddenObjectsAndObjectsWithoutImage) {
  auto gui = parse("OBJECT o { POSITION = \"1 1\" }");
  drawn.clear();
  gui->objects[0]->standardProps->img = std::make_shared<RecordingImg>("std");
  // With the first state flag at 0 nothing is drawn. After it is set back to 1, hiding the whole
  // GUI still draws nothing, and only show brings back exactly one image.
  gui->objects[0]->setState(0, 1);
  gui->draw();
  EXPECT_TRUE(drawn.empty());
  gui->objects[0]->setState(1, 1);
  gui->hide();
  gui->draw();
  EXPECT_TRUE(drawn.empty());
  gui->show();
  gui->draw();
  EXPECT_EQ(drawn.size(), 1u);
}

}  // namespace
