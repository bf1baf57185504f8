// What a player sees from the start to the menu: the studio mark, the loading bar, the menu;
// and the ways out while they run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Splits on line breaks; a last line without a line break is still kept, and empty text gives no
// lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// The "ms" of the first trace line that contains `part`; -1 when none does.
long msOf(const std::string& trace, const std::string& part) {
  // Only the first matching line is used: if it has no ms field the result is -1, even when a
  // later line has one.
  for (const std::string& line : lines(trace)) {
    if (!contains(line, part)) continue;
    const std::size_t at = line.find("\"ms\":");
    // stol reads the leading digits and stops at the following comma or brace: for "ms":2040, it
    // gives 2040.
    return at == std::string::npos ? -1 : std::stol(line.substr(at + 5));
  }
  return -1;
}

std::vector<std::string> screensShown(const std::string& trace) {
  std::vector<std::string> names;
  const std::string key = "\"event\":\"screen\",\"name\":\"";
  for (const std::string& line : lines(trace)) {
    const std::size_t at = line.find(key);
    // The name runs up to the next quote; lines without a screen event are skipped, so names keep
    // their trace order.
    if (at != std::string::npos) names.push_back(line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size()));
  }
  return names;
}

const std::string kMenuScreen = "mainMenu";

TEST(StartUp, FreshStartShowsTheStudioMarkThenTheLoadingBarThenTheMenu) {
  GameFolder folder;
  const GameRun run = folder.play("waitscreen " + kMenuScreen + " 600\nframes 2\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> shown = screensShown(run.trace);
  // At least three screens, so that the three checks below can index the vector.
  ASSERT_GE(shown.size(), 3u) << run.trace;
  EXPECT_EQ(shown[0], "branding");
  EXPECT_EQ(shown[1], "loadingScreen");
  EXPECT_EQ(shown[2], kMenuScreen);

  std::vector<std::string> expected, seen;
  // stdout must hold exactly the lines "adp = 1" through "adp = 25", in this order, with no others
  // starting with adp.
  for (int n = 1; n <= 25; ++n) expected.push_back("adp = " + std::to_string(n));
  for (const std::string& line : lines(run.out))
    if (line.rfind("adp", 0) == 0) seen.push_back(line);
  EXPECT_EQ(seen, expected);

  EXPECT_FALSE(contains(run.trace, "\"event\":\"message\"")) << run.trace;
  // Untouched, the mark stays its two seconds and fades out before the loading starts.
  EXPECT_GE(msOf(run.trace, "\"name\":\"loadingScreen\""), 2000);
}

TEST(StartUp, AClickCutsTheStudioMarkShortOnlyAfterItsFirstHalfSecond) {
  const struct {
    int clickAtFrame;
    long loadingFromMs, loadingBeforeMs;
  } cases[] = {
      {5, 2000, 2600},   // too early: ignored
      {40, 600, 1300},   // after 500 ms: the fade-out starts at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clickAtFrame);
    GameFolder folder;
    // Each case runs in a fresh folder so its timing starts from a new launch.
    const GameRun run = folder.play("frames " + std::to_string(c.clickAtFrame) +
                                    "\nclick left 512 384\nwaitscreen loadingScreen 600\nframes 2\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const long loading = msOf(run.trace, "\"name\":\"loadingScreen\"");
    EXPECT_GE(loading, c.loadingFromMs);
    EXPECT_LT(loading, c.loadingBeforeMs);
  }
}

TEST(StartUp, ClosingDuringTheStudioMarkOrTheLoadingSavesAndEndsAtOnce) {
  const struct {
    std::string screen;
    std::string how;
  } cases[] = {
      {"branding", "close\n"},
      {"branding", "keydown lalt\nkey f4\n"},
      {"loadingScreen", "close\n"},
      {"loadingScreen", "keydown lalt\nkey f4\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen + ": " + c.how);
    GameFolder folder;
    // The screenshot after the close must never be written, which shows the run ended at the close
    // and ran no later commands.
    const GameRun run = folder.play("waitscreen " + c.screen + " 600\n" + c.how + "frames 60\nscreenshot never.png\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.trace, "\"event\":\"quit\",\"reason\":\"close\"")) << run.trace;
    // Ending at once still saves the settings to the per-user folder first.
    EXPECT_TRUE(contains(run.trace, "\"event\":\"saved\",\"path\":\"" + folder.path("xdg/Nonaria/Data/settings.dat")))
        << run.trace;
    // The menu must never appear, whichever screen was closed.
    EXPECT_FALSE(contains(run.trace, "\"name\":\"" + kMenuScreen + "\""));
    EXPECT_FALSE(std::filesystem::exists(folder.path("never.png")));
  }
}

}  // namespace

namespace {

TEST(StartUp, TheMenusMoreGamesOpensTheCarouselAndEscapeComesBack) {
  GameFolder folder;
  const GameRun run = folder.play(kToMainMenu +
                                  "frames 90\n"
                                  "clickobj more\n"
                                  "waitscreen moreGames 300\n"
                                  "frames 60\n"
                                  "key right\n"
                                  "frames 30\n"
                                  "key escape\n"
                                  "waitscreen mainMenu 300\n"
                                  "frames 30\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> shown = screensShown(run.trace);
  ASSERT_GE(shown.size(), 2u) << run.trace;
  // Only the last two screens are checked: the carousel, then the main menu after Escape.
  EXPECT_EQ(std::vector<std::string>(shown.end() - 2, shown.end()), (std::vector<std::string>{"moreGames", "mainMenu"}))
      << run.trace;
  // The move to the carousel must show up as a flow event as well as a screen event.
  EXPECT_TRUE(contains(run.trace, "\"where\":\"MORE-GAMES\"")) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"message\"")) << run.trace;
}

}  // namespace
