// The drawing layer's shortcuts (a kept picture of what does not change, opaque pictures
// without blending, no blends that change nothing) must not change what the player sees:
// the same moments of play, drawn with and without them, give the same pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

// One run of a level with screenshots at a few moments of play.
struct Play {
  const char* level;
  std::string script;  // takes the screenshots
  std::vector<std::string> shots;
};

std::string shot(const std::string& name) { return "screenshot " + name + ".png\n"; }

std::string clickTile(int r, int c) {
  return "tile " + std::to_string(r) + " " + std::to_string(c) + "\npress left\nframes 1\nrelease left\nframes 3\n";
}

// Uncovers the diamond of the first tutorial level and watches the won picture.
std::string winDiamond() {
  std::string s = "frames 40\n";
  for (auto [r, c] : {std::pair{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2},
                      {3, 3}})
    s += clickTile(r, c);
  s += "tile 4 2\npress left\nframes 1\nrelease left\nframes 6\n" + shot("win-tiles") + "frames 50\n" +
       shot("win-picture");
  return s;
}

const Play kPlays[] = {
    {"data/levelSA/a070-tower.lvl",
     "frames 8\n" + shot("entrance") + "frames 32\ntile 4 2\npress left\nframes 2\ntile 4 12\nframes 4\n" +
         shot("drag") + "release left\nframes 2\ntile 7 7\nframes 6\n" + shot("still"),
     {"entrance", "drag", "still"}},
    {"data/levelSA/level-tutorial-1.lvl", winDiamond(), {"win-tiles", "win-picture"}},
    {"data/levels/f087-sunset-ship.lvl",
     "frames 20\n" + shot("fill-entrance") + "frames 70\nclick left 924 266\nframes 2\ntile 10 10\nframes 5\n" +
         shot("fill-colour"),
     {"fill-entrance", "fill-colour"}},
};

int largestDifference(const Picture& a, const Picture& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      largest = std::max(largest, std::abs(static_cast<int>(a.pixels[i] >> shift & 255) -
                                           static_cast<int>(b.pixels[i] >> shift & 255)));
  return largest;
}

TEST(DrawingShortcuts, PicturesAreTheSameAsDrawnInFull) {
  for (const Play& play : kPlays) {
    SCOPED_TRACE(play.level);
    GameFolder folders[2];
    for (int plain = 0; plain < 2; ++plain) {
      std::vector<std::string> args{"--level", play.level, "--seed", "5", "--window-size", "1024x768"};
      if (plain) args.push_back("--plain-drawing");
      const GameRun run = folders[plain].play(play.script, args);
      ASSERT_EQ(run.status, 0) << run.err;
    }
    for (const std::string& name : play.shots) {
      SCOPED_TRACE(name);
      Picture pictures[2];
      for (int plain = 0; plain < 2; ++plain) ASSERT_TRUE(pictures[plain].load(folders[plain].path(name + ".png")));
      ASSERT_EQ(pictures[0].pixels.size(), pictures[1].pixels.size());
      EXPECT_LE(largestDifference(pictures[0], pictures[1]), 1);
    }
  }
}

}  // namespace
