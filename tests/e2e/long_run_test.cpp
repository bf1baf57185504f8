#include <gtest/gtest.h>

#include <string>

#include "game_run.h"

namespace {

// Without a display nothing paces the swap: unless the game waits for its frames, the driver
// queues them and the process grows by a fraction of a megabyte every frame.
TEST(LongRun, HeadlessRunKeepsFlatMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, so peak memory grows by design";
#endif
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

}  // namespace
