/*
 * Drives the game from its main menu through the intro by script and checks the trace it writes.
 * traceLines keeps the lines holding a substring, field reads a number after a quoted key, screens
 * turns each screen event into a name and time, and first finds the earliest visit. Both tests
 * build on startNewGame, then compare the intro-to-mainGame gap, the first level event's file and
 * tryb, and the absence of message events.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

// The intro as a new player meets it: after the mode pick it plays its seven scenes (or is
// skipped with a click) and the first tutorial level of the chosen mode follows.

namespace {

std::vector<std::string> traceLines(const std::string& trace, const std::string& part) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

// The value of a numeric field of one trace line.
long field(const std::string& line, const std::string& name) {
  // The offset name.size() + 3 steps past both quotes and the colon, so stol reads the digits and
  // stops at the next comma. For example, in {"ms":1500,...} with name "ms" the digits start at at
  // + 5, giving 1500. A missing key gives -1.
  const std::size_t at = line.find("\"" + name + "\":");
  return at == std::string::npos ? -1 : std::stol(line.substr(at + name.size() + 3));
}

struct Visit {
  std::string name;
  long ms;
};

std::vector<Visit> screens(const std::string& trace) {
  std::vector<Visit> out;
  for (const std::string& line : traceLines(trace, "\"event\":\"screen\"")) {
    // The 8 is the length of "name":" and the name runs to the next quote.
    const std::size_t at = line.find("\"name\":\"") + 8;
    out.push_back({line.substr(at, line.find('"', at) - at), field(line, "ms")});
  }
  return out;
}

// The pointer aims into `visits`, so it is only valid while that vector lives.
const Visit* first(const std::vector<Visit>& visits, const std::string& name) {
  for (const Visit& v : visits)
    if (v.name == name) return &v;
  return nullptr;
}

// A small window: the software driver fills far fewer pixels, and the scenes run the same.
const std::vector<std::string> kSmallWindow = {"--window-size", "256x192"};

std::string startNewGame(const std::string& mode) {
  return "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj " + mode +
         "\nwaitscreen intro 120\n";
}

TEST(StoryPlay, TheWholeIntroLeadsToTheFirstTutorialLevel) {
  GameFolder folder;
  // 95 s of scenes are 5700 frames; the fade-out follows.
  const GameRun run =
      folder.play(startNewGame("arizona") + "frames 5700\nwaitscreen mainGame 120\nframes 10\n", kSmallWindow);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<Visit> shown = screens(run.trace);
  const Visit* intro = first(shown, "intro");
  const Visit* game = first(shown, "mainGame");
  ASSERT_TRUE(intro && game);
  // At 60 frames a second the 5700 frames are 95000 ms, so the gap must reach that but stay under
  // 97000 ms with the fade-out included.
  EXPECT_GE(game->ms - intro->ms, 95000) << "the intro ran to its end";
  EXPECT_LT(game->ms - intro->ms, 97000);
  const std::vector<std::string> levels = traceLines(run.trace, "\"event\":\"level\"");
  ASSERT_FALSE(levels.empty());
  EXPECT_NE(levels.front().find("level-tutorial-1.lvl"), std::string::npos) << levels.front();
  EXPECT_EQ(field(levels.front(), "tryb"), 1);
  EXPECT_FALSE(traceLines(run.trace, "\"id\":\"intro\"").empty()) << "the intro's music";
  EXPECT_GE(traceLines(run.trace, "\"id\":\"piorun").size(), 3u) << "thunder in the storm";
  EXPECT_TRUE(traceLines(run.trace, "\"event\":\"message\"").empty()) << run.trace;
}

TEST(StoryPlay, AClickSkipsTheIntroToTheChosenModesFirstLevel) {
  const struct {
    const char* mode;
    const char* level;
    int tryb;
  } cases[] = {{"arizona", "level-tutorial-1.lvl", 1}, {"normal", "l-tutorial1.lvl", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    GameFolder folder;
    const GameRun run =
        folder.play(startNewGame(c.mode) + "frames 200\nclick left 512 384\nwaitscreen mainGame 40\n", kSmallWindow);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Visit> shown = screens(run.trace);
    const Visit* intro = first(shown, "intro");
    const Visit* game = first(shown, "mainGame");
    ASSERT_TRUE(intro && game);
    EXPECT_LT(game->ms - intro->ms, 5000) << "skipped";
    const std::vector<std::string> levels = traceLines(run.trace, "\"event\":\"level\"");
    ASSERT_FALSE(levels.empty());
    EXPECT_NE(levels.front().find(c.level), std::string::npos) << levels.front();
    EXPECT_EQ(field(levels.front(), "tryb"), c.tryb);
    EXPECT_TRUE(traceLines(run.trace, "\"event\":\"message\"").empty()) << run.trace;
  }
}

}  // namespace
