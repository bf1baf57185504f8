// The puzzle shelf played as a player would: reached from the menu, a puzzle picked and won,
// refused files told, and a file given to the game put on the shelf.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "trace_reading.h"

namespace {

const std::vector<std::string> kHeart = {".#.#.", "#####", "#####", ".###.", "..#.."};
const std::string kHeartFile = "title \"Heart\"\nwidth 5\nheight 5\ngoal \"0101011111111110111000100\"\n";
const std::string kDot = "width 1\nheight 1\ngoal \"1\"\n";

// Uncovers every filled cell with the hand, one click each.
std::string uncoverAll(const std::vector<std::string>& picture) {
  std::ostringstream s;
  for (std::size_t r = 0; r < picture.size(); ++r)
    for (std::size_t c = 0; c < picture[r].size(); ++c)
      if (picture[r][c] == '#') s << "tile " << r << " " << c << "\npress left\nframes 1\nrelease left\nframes 3\n";
  return s.str();
}

std::string puzzles(const GameFolder& folder) { return folder.path("xdg/Nonaria/Puzzles"); }

}  // namespace

TEST(ShelfPlay, APuzzlePickedWithThePadIsWonAndTheShelfKeepsItsRecord) {
  GameFolder folder;
  std::filesystem::create_directories(puzzles(folder));
  // Seven small puzzles fill the first page; the heart is the first row of the second.
  for (int i = 1; i <= 7; ++i) folder.write("xdg/Nonaria/Puzzles/a" + std::to_string(i) + ".non", kDot);
  folder.write("xdg/Nonaria/Puzzles/heart.non", kHeartFile);
  std::string script = kToMainMenu + "frames 90\nkey tab\nkey enter\nwaitscreen shelf 200\nframes 30\n";
  for (int step = 0; step < 9; ++step) script += "pad dpdown\n";  // past the rows, Back and New to the next page's arrow
  script += "pad a\nframes 10\npad a\nwaitscreen mainGame 300\nframes 30\n" + uncoverAll(kHeart) +
            "waitscreen shelf 600\nframes 30\nkey escape\nwaitscreen mainMenu 200\n";
  const GameRun run = folder.play(script, {"--window-size", "256x192"});
  ASSERT_EQ(run.status, 0) << run.err << run.trace;
  EXPECT_TRUE(contains(run.trace, R"("event":"focus","screen":"mainMenu","name":"SHELF")")) << run.trace;
  EXPECT_TRUE(contains(run.trace, R"("event":"focus","screen":"shelf","name":"NEXT")")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"path\":\"" + puzzles(folder) + "/heart.non\"")) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"message\"")) << run.trace;
  // After the win the flow is back on the shelf, its focus on the puzzle just won.
  const std::size_t won = run.trace.find("\"event\":\"win\"");
  ASSERT_NE(won, std::string::npos);
  const std::string after = run.trace.substr(won);
  EXPECT_TRUE(contains(after, R"("event":"flow","where":"SHELF")")) << after;
  EXPECT_TRUE(contains(after, R"("event":"focus","screen":"shelf","name":"ROW0")")) << after;
  EXPECT_TRUE(contains(after.substr(after.find(R"("where":"SHELF")")), R"("where":"MAIN-MENU")")) << after;  // Escape
  // Its record: the time of the win and no mistakes.
  const std::string time = after.substr(after.find("\"time\":") + 7, after.find('}') - after.find("\"time\":") - 7);
  EXPECT_EQ(folder.read("xdg/Nonaria/Data/shelf.dat"), time + " 0 heart.non\n");
}

TEST(ShelfPlay, ALostPuzzleLeftFromTheLoseBoxGoesBackToTheShelfWithoutARecord) {
  GameFolder folder;
  std::filesystem::create_directories(puzzles(folder));
  folder.write("xdg/Nonaria/Puzzles/heart.non", kHeartFile);
  // Six empty cells uncovered: one mistake past the five allowed.
  std::string script = kToMainMenu + "frames 60\nclickobj shelf\nwaitscreen shelf 200\nframes 30\nclickobj row0\n"
                                     "waitscreen mainGame 300\nframes 30\n";
  for (const char* cell : {"0 0", "0 2", "0 4", "3 0", "3 4", "4 0"})
    script += std::string("tile ") + cell + "\npress left\nframes 1\nrelease left\nframes 40\n";
  script += "waitscreen loseScreen 600\nframes 60\nclickobj mainmenu\nwaitscreen shelf 600\nframes 10\n";
  const GameRun run = folder.play(script, {"--window-size", "256x192"});
  ASSERT_EQ(run.status, 0) << run.err << run.trace;
  const std::size_t lost = run.trace.find("\"event\":\"lose\"");
  ASSERT_NE(lost, std::string::npos) << run.trace;
  const std::string after = run.trace.substr(lost);
  EXPECT_TRUE(contains(after, R"("event":"flow","where":"SHELF")")) << after;
  EXPECT_FALSE(contains(after, R"("where":"MAIN-MENU")")) << after;
  EXPECT_FALSE(std::filesystem::exists(folder.path("xdg/Nonaria/Data/shelf.dat")));
}

TEST(ShelfPlay, AFileThatCannotBePlayedIsToldAndNotPlayed) {
  struct Case {
    const char* name;
    std::string text;  // "" for a link to a file that is gone
    std::string message, reason;
  };
  const std::vector<Case> cases = {
      {"two.non", "width 2\nheight 2\ngoal \"1001\"\n", "The puzzle two.non cannot be played: ",
       "the puzzle has more than one solution"},
      {"broken.xml", "<puzzleset>\n<puzzle>\n", "The puzzle broken.xml cannot be played: ", "line 3: not readable as XML"},
      {"gone.non", "", "The puzzle file gone.non is no longer there.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    std::filesystem::create_directories(puzzles(folder));
    const std::string path = puzzles(folder) + "/" + c.name;
    if (c.text.empty()) std::filesystem::create_symlink(folder.path("nowhere.non"), path);
    else folder.write("xdg/Nonaria/Puzzles/" + std::string(c.name), c.text);
    // Whether the shelf has judged the file by the click or the game judges it as it opens
    // it, the player is told the same.
    const GameRun run = folder.play(kToMainMenu + "frames 60\nclickobj shelf\nwaitscreen shelf 200\nframes 120\n"
                                    "clickobj row0\nframes 60\n", {"--window-size", "256x192"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.trace, c.message)) << run.trace;
    EXPECT_TRUE(contains(run.trace, c.reason)) << run.trace;
    EXPECT_FALSE(contains(run.trace, "\"event\":\"level\"")) << run.trace;
  }
}

TEST(ShelfPlay, AFileGivenToTheGameIsCopiedOntoTheShelfWhichOpensOnIt) {
  GameFolder folder;
  folder.write("heart.non", kHeartFile);
  const std::string toShelf = "frames 32\nclick left 512 384\nwaitscreen shelf 400\nframes 30\n";
  const GameRun first = folder.play(toShelf, {"heart.non", "--window-size", "256x192"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(folder.read("xdg/Nonaria/Puzzles/heart.non"), kHeartFile);
  EXPECT_TRUE(contains(first.trace, R"("event":"shelf-import","name":"heart.non")")) << first.trace;
  // The flow starts on the shelf, not on the menu.
  EXPECT_LT(first.trace.find(R"("where":"SHELF")"), first.trace.size());
  EXPECT_FALSE(contains(first.trace, R"("where":"MAIN-MENU")")) << first.trace;

  // Another puzzle of the same name keeps the first and gets a name of its own, on whose row
  // the shelf opens: "a.non", "heart (2).non", "heart.non".
  folder.write("heart.non", kDot);
  folder.write("xdg/Nonaria/Puzzles/a.non", kDot);
  const GameRun second = folder.play(toShelf, {"heart.non", "--window-size", "256x192"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(folder.read("xdg/Nonaria/Puzzles/heart.non"), kHeartFile);
  EXPECT_EQ(folder.read("xdg/Nonaria/Puzzles/heart (2).non"), kDot);
  EXPECT_TRUE(contains(second.trace, R"("event":"focus","screen":"shelf","name":"ROW1")")) << second.trace;

  // What is no puzzle file is told, and the shelf opens all the same.
  folder.write("notes.txt", "hello");
  const GameRun refused = folder.play(toShelf, {"notes.txt", "--window-size", "256x192"});
  ASSERT_EQ(refused.status, 0) << refused.err;
  EXPECT_TRUE(contains(refused.trace, "notes.txt is not a puzzle file")) << refused.trace;
  EXPECT_FALSE(std::filesystem::exists(folder.path("xdg/Nonaria/Puzzles/notes.txt")));
}
