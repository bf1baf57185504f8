#include <gtest/gtest.h>

#include <string>

#include "game_run.h"
#include "play_scripts.h"
#include "trace_reading.h"

namespace {

// Without a display nothing paces the swap: unless the game waits for its frames, the driver
// queues them and the process grows by a fraction of a megabyte every frame.
TEST(LongRun, HeadlessRunKeepsFlatMemory) {
  if (NONARIA_SANITIZED)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, so peak memory grows by design";
  auto peakAfter = [](int frames) {
    GameFolder folder;
    const GameRun run = folder.play("frames " + std::to_string(frames) + "\n",
                                    {"--level", "data/levelSA/a070-tower.lvl", "--window-size", "320x240"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.peakRssKb;
  };
  const long shortRun = peakAfter(200);
  const long longRun = peakAfter(1200);
  ASSERT_GT(shortRun, 0);
  EXPECT_LT(longRun - shortRun, 20 * 1024) << "peak " << shortRun << " kB after 200 frames, " << longRun
                                           << " kB after 1200";
}

// Every painted tile changes the cached layer under the game screen; how that layer is drawn
// once changed must not make the driver hold more memory with every tile.
TEST(LongRun, PaintingABigFillLevelKeepsFlatMemory) {
  if (NONARIA_SANITIZED)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, so peak memory grows by design";
  const std::string level = std::string(NONARIA_DATA_ROOT) + "/data/levels/f100-unicorn.lvl";
  const std::string painting = paintSolutionOf(level);
  ASSERT_GT(count(painting, "\ntile "), 300) << "the 25 x 25 level's solution was read";
  const int paintingFrames = 3 * count(painting, "\ntile ") + 2 * count(painting, "\nclick ");
  auto play = [&](const std::string& script) {
    GameFolder folder;
    const GameRun run = folder.play("frames 90\n" + script + "frames 30\n", {"--level", level, "--window-size", "320x240"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
  };
  const long idle = play("frames " + std::to_string(paintingFrames) + "\n").peakRssKb;
  const GameRun paintedRun = play(painting);
  EXPECT_EQ(count(paintedRun.trace, "\"event\":\"win\""), 1) << paintedRun.trace;
  const long painted = paintedRun.peakRssKb;
  ASSERT_GT(idle, 0);
  EXPECT_LT(painted - idle, 40 * 1024) << "peak " << idle << " kB idle, " << painted << " kB painting the picture";
}

}  // namespace
