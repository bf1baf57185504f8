// Hints used in the real game: a Picross slot sends two flying hints that resolve tiles,
// a used slot charges again from the pick-ups of right moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "fill_fixture_level.h"
#include "game_run.h"

namespace {

const std::string kShippedLevel = std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl";
constexpr int kSlot1X = 884, kSlot1Y = 470, kSlot2X = 940;

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string sound(const std::string& id) { return "\"event\":\"sound\",\"id\":\"" + id + "\""; }

std::string clickAt(int x, int y) {
  std::ostringstream s;
  s << "move " << x << " " << y << "\npress left\nframes 1\nrelease left\nframes 3\n";
  return s.str();
}

std::string clickTile(int r, int c) {
  std::ostringstream s;
  s << "tile " << r << " " << c << "\npress left\nframes 1\nrelease left\nframes 3\n";
  return s.str();
}

// A Picross level of rows x cols picture tiles only, with `slots` available hint slots.
std::string picrossLevel(int rows, int cols, int slots) {
  std::ostringstream s;
  s << "level {\n data {\n  scale = 1\n  size = 0\n  position = 250, 250\n  maxMistakes = 5\n"
    << "  background = \"gfx/backgrounds/background_1.jpg\"\n  dims = " << rows << ", " << cols << "\n"
    << "  hints = " << slots << ", " << slots << "\n  tryb = 1\n  modXY = 25, 25\n }\n tiles {\n";
  for (int r = 0; r < rows; ++r) {
    s << "  row" << r << " = ";
    for (int c = 0; c < cols; ++c) s << (c ? ", " : "") << "\"25|0|0\"";
    s << "\n";
  }
  s << " }\n}\n";
  return s.str();
}

// Sum of the picture's brightness over a square around (x, y).
long long patch(const Picture& p, int x, int y, int half = 12) {
  long long sum = 0;
  for (int yy = y - half; yy <= y + half; ++yy)
    for (int xx = x - half; xx <= x + half; ++xx) sum += p.brightness(xx, yy);
  return sum;
}

TEST(HintsPlay, PicrossHintResolvesTwoTilesAndEmptiesItsSlot) {
  GameFolder folder;
  std::string script = "frames 30\nmove 600 700\nframes 2\nscreenshot before.png\n";
  script += clickAt(kSlot1X, kSlot1Y);
  script += "frames 200\nmove 600 700\nframes 2\nscreenshot after.png\n";
  script += clickAt(kSlot1X, kSlot1Y);  // used: nothing more flies
  script += "frames 200\n";
  const GameRun run = folder.play(script, {"--level", kShippedLevel, "--seed", "7"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, sound("hint")), 1) << run.trace;
  // Hinted tiles resolve the right way: picture tiles uncovered, empty ones broken, both
  // with the "good" sound and never a mistake.
  EXPECT_EQ(count(run.trace, sound("good")), 2) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 0) << run.trace;

  Picture before, after;
  ASSERT_TRUE(before.load(folder.path("before.png")));
  ASSERT_TRUE(after.load(folder.path("after.png")));
  const long long usedChange = std::llabs(patch(after, kSlot1X, kSlot1Y) - patch(before, kSlot1X, kSlot1Y));
  EXPECT_GT(usedChange, 2000) << "the used slot looks empty";
  EXPECT_EQ(patch(after, kSlot2X, kSlot1Y), patch(before, kSlot2X, kSlot1Y)) << "the other slot is unchanged";
}

TEST(HintsPlay, OneHintWinsATwoTileLevelWithoutATileClicked) {
  GameFolder folder;
  folder.write("two.lvl", picrossLevel(1, 2, 1));
  const GameRun run = folder.play("frames 30\n" + clickAt(kSlot1X, kSlot1Y) + "frames 400\n",
                                  {"--level", folder.path("two.lvl"), "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, sound("hint")), 1) << run.trace;
  EXPECT_EQ(count(run.trace, sound("good")), 2) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"reason\":\"menu\""), 1) << "the won level ends the run\n" << run.trace;
}

TEST(HintsPlay, RightMovesRechargeAUsedSlot) {
  GameFolder folder;
  folder.write("wide.lvl", picrossLevel(3, 5, 1));
  std::string script = "frames 30\n" + clickAt(kSlot1X, kSlot1Y) + "frames 160\n";
  script += clickAt(kSlot1X, kSlot1Y);  // still charging
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) script += clickTile(r, c);
  script += "frames 300\n";  // the pick-ups reach the slot
  script += clickAt(kSlot1X, kSlot1Y);
  script += "frames 200\n";
  const GameRun run = folder.play(script, {"--level", folder.path("wide.lvl"), "--seed", "11"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(count(run.trace, sound("hint")), 2) << "used, recharged, used again\n" << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  // Two hints and ten clicks leave at least one of the 15 tiles unresolved. (The "good"
  // sounds cannot be counted here: a fixed-step run outpaces the sounds' real time, so
  // quick clicks find every channel of the sound busy.)
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 0) << run.trace;
}

TEST(HintsPlay, FillHintAimedAtATileRevealsItsBlock) {
  struct Case {
    const char* name;
    std::string beforeAiming;  // how the slot is used and given back first, if at all
  };
  const std::string useSlot = clickAt(kSlot1X, kSlot1Y);
  const std::string rightClickTile = "tile 1 1\npress right\nframes 1\nrelease right\nframes 3\n";
  const Case cases[] = {
      {"aimed at once", ""},
      {"cancelled with the right button first", useSlot + rightClickTile},
      {"cancelled on the slot first", useSlot + useSlot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.write("fill.lvl", fillFixtureLevel(1));
    // Red is in hand; the hint paints the red block of (0, 0) and crosses its empty tile,
    // so painting the blue tiles wins.
    std::string script = "frames 90\nmove 600 700\nframes 2\nscreenshot playing.png\n" + c.beforeAiming;
    script += useSlot + "move 600 700\nframes 2\nscreenshot aiming.png\n";
    script += "tile 0 0\nframes 2\npress left\nframes 1\nrelease left\nframes 5\n";
    script += "click left 969 266\nframes 2\n";  // blue
    for (auto [r, col] : {std::pair{1, 3}, {2, 2}, {2, 3}, {3, 3}}) {
      std::ostringstream tile;
      tile << "tile " << r << " " << col << "\npress left\nframes 1\nrelease left\nframes 2\n";
      script += tile.str();
    }
    script += "frames 200\n";
    const GameRun run = folder.play(script, {"--level", folder.path("fill.lvl"), "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count(run.trace, sound("hint")), 1) << "a Fill hint sounds when it is placed\n" << run.trace;
    EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;

    Picture playing, aiming;
    ASSERT_TRUE(playing.load(folder.path("playing.png")));
    ASSERT_TRUE(aiming.load(folder.path("aiming.png")));
    // While aiming, a dark strip runs across the top with the aiming text.
    EXPECT_LT(patch(aiming, 60, 50, 8), patch(playing, 60, 50, 8) * 3 / 4);
  }
}

}  // namespace
