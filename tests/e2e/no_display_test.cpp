// Started where no display can be found, the game says so and stops instead of running unseen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/game_run.h"

namespace {

TEST(NoDisplay, TheGameSaysSoAndStops) {
  GameFolder folder;
  const GameRun run = folder.run({"--windowed"}, [] {
    ::unsetenv("SDL_VIDEODRIVER");  // the tests' offscreen driver is not asked for here
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::alarm(60);  // a game that keeps running unseen fails the test instead of hanging it
  });
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("no display found"), std::string::npos) << run.err;
}

}  // namespace
