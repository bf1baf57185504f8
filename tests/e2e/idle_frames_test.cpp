// Left alone in real time (no script, no fixed step), the game draws a frame only when its
// picture changed: the menu's slow animation and a level where nothing moves cost a few
// frames, not sixty a second.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

// How many frames may be drawn depends on how long the 300 frames took: the menu's animation
// steps ten times a second of real time, so a slow machine sees more of its steps. A loop that
// draws every frame exceeds these bounds unless the 300 frames take far longer than the five
// seconds they are meant to.
TEST(IdleFrames, AnUntouchedMenuOrLevelDrawsFarFewerFramesThanItRuns) {
  const struct {
    std::string what;
    std::vector<std::string> args;
    std::string screen;
    double fixedFrames, framesPerSecond;  // the most drawn: fixedFrames + framesPerSecond * seconds
  } cases[] = {
      // The fade-in, then the paintings, portals and glow at ten steps a second.
      {"the main menu", {}, "mainMenu", 40, 12},
      {"a 15 x 15 level", {"--level", "data/levelSA/a051-penguin.lvl"}, "mainGame", 30, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder folder;
    std::vector<std::string> args{"--windowed", "--bench-idle", "300"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GameRun run = folder.run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        run.err, found, std::regex("idle: 300 frames of (\\w+), (\\d+) drawn, [0-9.]+ s of processor time, ([0-9.]+) s in all")))
        << run.err;
    EXPECT_EQ(found[1].str(), c.screen);
    const long drawn = std::stol(found[2].str());
    const double seconds = std::stod(found[3].str());
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, c.fixedFrames + c.framesPerSecond * seconds) << "in " << seconds << " s";
  }
}

}  // namespace
