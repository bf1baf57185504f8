#include <gtest/gtest.h>

#include "core/delta_time.h"
#include "core/globals.h"
#include "offscreen_canvas.h"
#include "platform/input.h"
#include "platform/system.h"
#include "quest/format_time.h"
#include "quest/level_names.h"
#include "quest/pick_tryb.h"
#include "quest/pop_up.h"
#include "resources/txt_file.h"
#include "temp_folder.h"

namespace {

TEST(LevelSummary, FormatTimeWritesMinutesAndSeconds) {
  const struct {
    int seconds;
    const char* expected;
  } cases[] = {{75, "01:15"}, {600, "10:00"}, {6000, "100:00"}, {59, "00:59"}, {3600, "60:00"}, {0, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(formatTime(c.seconds), c.expected) << c.seconds;
}

TEST(LevelSummary, LevelNamesFollowTheCatalogueNumbers) {
  TempFolder folder;
  std::string lines;
  for (int k = 1; k <= 200; ++k) lines += "Name " + std::to_string(k) + "\n";
  folder.write("names.txt", lines);
  folder.write("short.txt", "Apple\nPear\n");
  TLevelNames names, shortNames;
  names.load(folder.path("names.txt"));
  shortNames.load(folder.path("short.txt"));
  // The name shown for 0-based level number n is line n + 1: catalogue number k is line k.
  EXPECT_EQ(names.name(0), "Name 1");
  EXPECT_EQ(names.name(27), "Name 28");
  EXPECT_EQ(names.name(199), "Name 200");
  EXPECT_EQ(names.name(200), BEYOND_TEXT_MARKER);  // catalogue number 201: beyond the names
  EXPECT_EQ(names.name(-1), BEYOND_TEXT_MARKER);
  EXPECT_EQ(shortNames.name(1), "Pear");
  EXPECT_EQ(shortNames.name(2), BEYOND_TEXT_MARKER);  // a short file leaves the rest unnamed
}

TEST(PickTryb, PipsShowPassedStagesAndBlinkTheNextOne) {
  auto row = [](int passed) {
    std::string s;
    for (int i = 1; i <= 10; ++i) {
      const StagePip pip = stagePip(i, passed);
      s += pip.lit ? (pip.blinking ? '?' : 'o') : (pip.blinking ? '*' : '.');
    }
    return s;
  };
  EXPECT_EQ(row(3), "ooo*......");  // three Picross stages passed: the fourth blinks
  EXPECT_EQ(row(0), "*.........");  // no Fill stage passed: the first blinks
  EXPECT_EQ(row(9), "ooooooooo*");
  EXPECT_EQ(row(10), "oooooooooo");  // all passed: nothing left to blink
}

TEST(PickTryb, PipsLabelSaysHowManyStagesAreDone) {
  EXPECT_EQ(stagesDoneLabel("{done} of {all} stages done", 3, 10), "3 of 10 stages done");
  EXPECT_EQ(stagesDoneLabel("{all}: {done}", 0, 10), "10: 0");
  EXPECT_EQ(stagesDoneLabel("no numbers", 3, 10), "no numbers");
}

// The box covers (192, 144) to (832, 624): a left press outside it, or a right press anywhere,
// closes it without a choice.
TEST(PickTryb, PressesThatCloseTheBox) {
  const struct {
    float x, y;
    bool left, right, closes;
  } cases[] = {
      {512, 384, true, false, false},   // inside: a card, the Back button or the panel
      {100, 384, true, false, true},    // left of the box
      {512, 100, true, false, true},    // above it (the logo)
      {512, 700, true, false, true},    // below it (the menu's buttons)
      {831, 623, true, false, false},   // its last pixel
      {832, 384, true, false, true},
      {512, 384, false, true, true},    // a right press closes wherever it is
      {100, 384, false, false, false},  // no press, no close
  };
  for (const auto& c : cases)
    EXPECT_EQ(closesModePick(c.x, c.y, c.left, c.right), c.closes) << c.x << "," << c.y;
}

class PopUpKeys : public testing::Test {
 protected:
  void SetUp() override {
    drawtest::openCanvas();
    sys::setFixedStep(true);
    clock.SetFPS(60);
    deltaTime = &clock;
    box.setup();
    popUp = &box;
  }
  void TearDown() override {
    gfx::setFrameHook(nullptr);
    popUp = nullptr;
    deltaTime = nullptr;
    sys::setFixedStep(false);
  }
  CurrentFolder dataRoot{NONARIA_DATA_ROOT};
  TDeltaTime clock;
  TPopUp box;
};

TEST_F(PopUpKeys, EnterAnswersYesAndEscapeNoWhileTheBoxStillFadesIn) {
  const struct {
    int key;
    int answer;
  } cases[] = {{input::KEY_ENTER, 1}, {input::KEY_ESCAPE, 0}, {input::KEY_ENTER, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The key is hit once the box shows its first frame: a key hit before it opened is dropped.
    bool hit = false;
    gfx::setFrameHook([&] {
      if (hit) return;
      hit = true;
      input::injectKey(c.key, true);
      input::injectKey(c.key, false);
    });
    const long long before = gfx::framesShown();
    const int answer = askPopUp("Do you really want to quit?", nullptr);
    gfx::setFrameHook(nullptr);
    EXPECT_EQ(answer, c.answer);
    // Fading in takes 14 frames; the answer came on the second and the box closed at once.
    EXPECT_LT(gfx::framesShown() - before, 14);
    EXPECT_EQ(box.alpha, 0.0f);
  }
}

}  // namespace
