// Rocks and falling tiles on the real game screen, watched through the trace and screenshots.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

const std::string kLevel = std::string(NONARIA_DATA_ROOT) + "/data/levelSA/level-tutorial-1.lvl";

// Frame numbers of the trace lines that contain `part`, in order.
std::vector<long long> framesOf(const std::string& trace, const std::string& part) {
  std::vector<long long> frames;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(part) == std::string::npos) continue;
    const std::size_t at = line.find("\"frame\":");
    if (at != std::string::npos) frames.push_back(std::stoll(line.substr(at + 8)));
  }
  return frames;
}

// Left click with the hand on an empty tile of the diamond: a wrong move.
std::string wrongClick(int r, int c) {
  std::ostringstream s;
  s << "tile " << r << " " << c << "\npress left\nframes 1\nrelease left\nframes 3\n";
  return s.str();
}

// Pixels of the rectangle that differ between two pictures.
int changedPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int changed = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) changed += a.at(x, y) != b.at(x, y);
  return changed;
}

TEST(FlyingEffectsPlay, AWrongMovesMistakeCountsWhenItsRockArrives) {
  GameFolder folder;
  const GameRun run = folder.play("frames 30\n" + wrongClick(0, 0) + "frames 200\n", {"--level", kLevel, "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto wrong = framesOf(run.trace, "\"id\":\"wrong\"");
  const auto mistakes = framesOf(run.trace, "\"event\":\"mistake\"");
  ASSERT_EQ(wrong.size(), 1u) << run.trace;
  ASSERT_EQ(mistakes.size(), 1u) << run.trace;
  // 50 frames popping up at the tile, 100 flying to the counter.
  EXPECT_GE(mistakes[0] - wrong[0], 145) << run.trace;
  EXPECT_LE(mistakes[0] - wrong[0], 155) << run.trace;
  EXPECT_TRUE(run.trace.find("\"mistakes\":1") != std::string::npos) << run.trace;
}

TEST(FlyingEffectsPlay, ALostLevelsTilesFallAway) {
  GameFolder folder;
  std::string script = "frames 30\nscreenshot before.png\n";
  for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {1, 4}}) script += wrongClick(r, c);
  // The sixth rock lands about 150 frames after its click. The tiles then fall for at most
  // 2.25 s (the last starts 245 ms late and flies up to 2 s); the loop ends 3 s after the loss.
  script += "frames 190\nscreenshot falling.png\nframes 140\nscreenshot fallen.png\nframes 200\n";
  const GameRun run = folder.play(script, {"--level", kLevel, "--seed", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lose = framesOf(run.trace, "\"event\":\"lose\"");
  const auto mistakes = framesOf(run.trace, "\"event\":\"mistake\"");
  ASSERT_EQ(lose.size(), 1u) << run.trace;
  ASSERT_EQ(mistakes.size(), 6u) << run.trace;
  EXPECT_EQ(lose[0], mistakes.back()) << run.trace;  // lost as the sixth lands
  const auto quit = framesOf(run.trace, "\"reason\":\"menu\"");  // the lost level ends the run
  ASSERT_EQ(quit.size(), 1u) << run.trace;
  EXPECT_NEAR(static_cast<double>(quit[0] - lose[0]), 180, 3) << run.trace;

  Picture before, falling, fallen;
  ASSERT_TRUE(before.load(folder.path("before.png")));
  ASSERT_TRUE(falling.load(folder.path("falling.png")));
  ASSERT_TRUE(fallen.load(folder.path("fallen.png")));
  // The 5 x 5 grid of 50-pixel tiles sits in the middle of the play area; once fallen, its
  // place shows the background. Half way, tiles are on their way down below the grid.
  const int gridArea = 240 * 240;
  EXPECT_GT(changedPixels(before, fallen, 330, 290, 570, 530), gridArea / 2);
  EXPECT_GT(changedPixels(falling, fallen, 300, 545, 620, 768), 2000);
  EXPECT_EQ(changedPixels(before, fallen, 0, 545, 300, 768), 0);  // nothing else moved
}

}  // namespace
