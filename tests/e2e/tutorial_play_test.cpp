#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"

// The first tutorial level of each mode played by script from a fresh player: the tips come
// one after another as the player does what they ask, the level is won, and a later run that
// continues the saved quest does not bring back the tips that have ended.

namespace {

using Cells = std::vector<std::pair<int, int>>;

std::string clickTiles(const Cells& tiles, const char* button = "left") {
  std::ostringstream s;
  for (const auto& [r, c] : tiles)
    s << "tile " << r << " " << c << "\npress " << button << "\nframes 1\nrelease " << button << "\nframes 3\n";
  return s.str();
}

// A click beside the board, for tips that wait for one; then time for the next tip to fade in.
const std::string kClickOn = "click left 420 720\nframes 50\n";

std::string startQuest(const char* mode) {
  return std::string("waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj ") + mode +
         "\nwaitscreen mainGame 3000\nframes 60\n";
}

// The tip events of a trace as "ID start" / "ID end", in order.
std::vector<std::string> tipEvents(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"event\":\"tip\"") == std::string::npos) continue;
    const std::size_t id = line.find("\"id\":\"") + 6, state = line.find("\"state\":\"") + 9;
    out.push_back(line.substr(id, line.find('"', id) - id) + " " + line.substr(state, line.find('"', state) - state));
  }
  return out;
}

std::vector<std::string> startedAndEnded(const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const std::string& id : ids) {
    out.push_back(id + " start");
    out.push_back(id + " end");
  }
  return out;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The saved profile of the only player.
std::string savedProfile(const GameFolder& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path("xdg/Nonaria/Profiles"), ec))
    if (entry.path().filename() == "profile.dat") return folder.read(entry.path().string().substr(folder.path("").size()));
  return "";
}

// True when the band's text colour (247, 222, 113) shows in the band at the top of the picture.
bool tipTextShown(const std::string& png) {
  Picture picture;
  if (!picture.load(png)) return false;
  int hits = 0;
  for (int y = 35; y < 110; ++y)
    for (int x = 100; x < 740; ++x) {
      const std::uint32_t p = picture.at(x, y);
      if (std::abs(gfx::red(p) - 247) < 12 && std::abs(gfx::green(p) - 222) < 12 && std::abs(gfx::blue(p) - 113) < 12) ++hits;
    }
  return hits > 200;
}

// The diamond of Picross lesson 1: the clues, then row 2 uncovered, the top row's empty tiles
// broken, and the rest of the picture uncovered.
const std::string kPicrossLesson1 = "screenshot welcome.png\n" + kClickOn + "screenshot clues.png\n" + kClickOn +
                                    "screenshot hand.png\n" + clickTiles({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}) +
                                    "frames 50\nscreenshot break.png\n" +
                                    clickTiles({{0, 0}, {0, 1}, {0, 3}, {0, 4}}, "right") + "frames 50\n" +
                                    clickTiles({{0, 2}, {1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 2}}) +
                                    "waitscreen levelSummary 900\nframes 60\nclickobj play\nwaitscreen mainGame 300\nframes 90\n";

TEST(TutorialPlay, PicrossLessonOneTeachesTipByTipAndAContinuedQuestDoesNotRepeatThem) {
  GameFolder folder;
  const GameRun first = folder.play(startQuest("arizona") + kPicrossLesson1);
  ASSERT_EQ(first.status, 0) << first.err;
  std::vector<std::string> expected = startedAndEnded({"P1-WELCOME", "P1-CLUES", "P1-HAND", "P1-BREAK", "P1-FINISH"});
  expected.push_back("P2-PICK start");  // the next level's first tip
  EXPECT_EQ(tipEvents(first.trace), expected) << first.trace;
  EXPECT_EQ(count(first.trace, "\"event\":\"win\""), 1);
  EXPECT_EQ(count(first.trace, "\"event\":\"mistake\""), 0) << first.trace;
  EXPECT_EQ(count(first.trace, "\"event\":\"message\""), 0) << first.trace;
  for (const char* shot : {"welcome.png", "clues.png", "hand.png", "break.png"})
    EXPECT_TRUE(tipTextShown(folder.path(shot))) << shot;

  const std::string saved = savedProfile(folder);
  EXPECT_NE(saved.find("P2-PICK"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("P1-"), std::string::npos) << saved;

  const GameRun second = folder.play(
      "waitscreen mainMenu\nframes 90\nclickobj play\nwaitscreen pickTryb\nframes 20\nclickobj arizona\n"
      "waitscreen questContinue\nframes 30\nclickobj resume\nwaitscreen mainGame 300\nframes 90\n");
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(tipEvents(second.trace), (std::vector<std::string>{"P2-PICK start"})) << second.trace;
}

// Fill lesson 1: red is in hand; the top-left numbers first, then the rest of the diamond.
const std::string kFillLesson1 = "screenshot welcome.png\n" + kClickOn + "screenshot numbers.png\n" + kClickOn +
                                 "screenshot paint.png\n" +
                                 clickTiles({{0, 2}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}) +
                                 "frames 50\nscreenshot finish.png\n" + clickTiles({{1, 3}, {2, 3}, {2, 4}, {3, 3}, {4, 2}}) +
                                 "waitscreen levelSummary 900\nframes 30\n";

TEST(TutorialPlay, FillLessonOneTeachesTipByTip) {
  GameFolder folder;
  const GameRun run = folder.play(startQuest("normal") + kFillLesson1);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(tipEvents(run.trace), startedAndEnded({"F1-WELCOME", "F1-NUMBERS", "F1-PAINT", "F1-FINISH"})) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1);
  EXPECT_EQ(count(run.trace, "\"event\":\"message\""), 0) << run.trace;
  for (const char* shot : {"welcome.png", "numbers.png", "paint.png", "finish.png"})
    EXPECT_TRUE(tipTextShown(folder.path(shot))) << shot;
}

}  // namespace
