// Left alone in real time (no script, no fixed step), the game draws a frame only when its
// picture changed: the menu's slow animation and a level where nothing moves cost a few
// frames, not sixty a second.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

TEST(IdleFrames, AnUntouchedMenuOrLevelDrawsFarFewerFramesThanItRuns) {
  const struct {
    std::string what;
    std::vector<std::string> args;
    std::string screen;
    long mostDrawn;  // of 300; every frame drawn would be 300
  } cases[] = {
      // The fade-in, then the paintings, portals and glow at ten steps a second.
      {"the main menu", {}, "mainMenu", 150},
      {"a 15 x 15 level", {"--level", "data/levelSA/a051-penguin.lvl"}, "mainGame", 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder folder;
    std::vector<std::string> args{"--windowed", "--bench-idle", "300"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GameRun run = folder.run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.err, found, std::regex("idle: 300 frames of (\\w+), (\\d+) drawn"))) << run.err;
    EXPECT_EQ(found[1].str(), c.screen);
    const long drawn = std::stol(found[2].str());
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, c.mostDrawn);
  }
}

}  // namespace
