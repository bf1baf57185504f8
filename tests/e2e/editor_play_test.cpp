// A puzzle made in the editor with the mouse and the keys, saved, then played from its file or
// from the shelf the editor was opened from.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

#include "game_run.h"
#include "trace_reading.h"
#include "play_scripts.h"

namespace {

// Whether a line of the trace holds every one of `parts`.
bool traced(const std::string& trace, std::initializer_list<std::string> parts) {
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);)
    if (std::all_of(parts.begin(), parts.end(), [&](const std::string& part) { return contains(line, part); })) return true;
  return false;
}

std::string repeat(const std::string& lines, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += lines;
  return out;
}

std::string drag(int row, int fromColumn, int toColumn) {
  return "tile " + std::to_string(row) + " " + std::to_string(fromColumn) + "\npress left\nframes 2\ntile " +
         std::to_string(row) + " " + std::to_string(toColumn) + "\nframes 2\nrelease left\nframes 2\n";
}

const std::string kTo5x5 = "frames 20\n" + repeat("clickobj widthMinus\nframes 2\nclickobj heightMinus\nframes 2\n", 10);
const std::string kRetitle = "clickobj title\nframes 2\n" + repeat("key backspace\n", 8);

// The heart below, drawn on a 15 x 15 grid made 5 x 5: the top row with the keys, the
// middle rows as drag lines, the point with a click, and a slip erased with the right button.
//   .#.#.
//   #####
//   #####
//   .###.
//   ..#..
std::string drawHeart() {
  std::ostringstream s;
  s << kTo5x5;
  s << "key right\nkey right\nkey space\nkey right\nkey right\nkey space\nframes 2\n";
  s << drag(1, 0, 4) << drag(2, 4, 0) << drag(3, 1, 3) << clickTile(4, 2);
  s << clickTile(4, 4) << clickTile(4, 4, "right");
  s << kRetitle << "type Heart\nkey enter\nframes 30\n";
  return s.str();
}

// Uncovers every filled cell of the heart with the hand.
const std::string kPlayHeart = [] {
  const char* heart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};
  std::ostringstream s;
  s << "frames 30\n";
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (heart[r][c] == '#') s << clickTile(r, c);
  s << "frames 200\n";
  return s.str();
}();

}  // namespace

TEST(EditorPlay, APicrossPuzzleMadeInTheEditorIsSavedAndWon) {
  GameFolder folder;
  const GameRun made = folder.play(drawHeart() + "waitscreen editor\nframes 120\nclickobj save\nframes 10\nclickobj back\nframes 60\n",
                                   {"--editor", "--window-size", "256x192"});
  ASSERT_EQ(made.status, 0) << made.err << made.trace;
  EXPECT_TRUE(traced(made.trace, {"\"event\":\"editor-verdict\"", "\"word\":\"line-solvable\"", "\"playable\":true"}))
      << made.trace;
  const std::string saved = folder.path("xdg/Nonaria/Puzzles/heart.non");
  EXPECT_TRUE(traced(made.trace, {"\"event\":\"editor-saved\"", saved, "\"playable\":true"})) << made.trace;
  const std::string text = folder.read("xdg/Nonaria/Puzzles/heart.non");
  EXPECT_TRUE(contains(text, "title \"Heart\"")) << text;
  EXPECT_TRUE(contains(text, "goal \"0101011111111110111000100\"")) << text;

  const GameRun played = folder.play(kPlayHeart, {"--level", saved, "--window-size", "256x192"});
  ASSERT_EQ(played.status, 0) << played.err << played.trace;
  EXPECT_TRUE(contains(played.trace, "\"event\":\"win\"")) << played.trace;
  EXPECT_FALSE(contains(played.trace, "\"event\":\"mistake\"")) << played.trace;
}

// Two squares in red (2) and blue (3), painted in the editor, saved as a .fill file and
// painted again in play: red first in both palettes, as it comes first in the picture.
//   22...
//   22...
//   .....
//   ...33
//   ...33
TEST(EditorPlay, AFillPuzzleMadeInTheEditorIsSavedAndWon) {
  const std::vector<std::pair<int, int>> red = {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, blue = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};
  std::ostringstream make;
  make << kTo5x5 << "clickobj fill\nframes 2\nclickobj colour2\nframes 2\n" << drag(0, 0, 1) << drag(1, 0, 1);
  make << "clickobj colour3\nframes 2\n" << drag(3, 3, 4) << drag(4, 3, 4);
  make << kRetitle << "type Squares\nkey enter\nframes 30\nwaitscreen editor\nframes 120\nclickobj save\nframes 10\n";
  make << "clickobj back\nframes 60\n";
  GameFolder folder;
  const GameRun made = folder.play(make.str(), {"--editor", "--window-size", "256x192"});
  ASSERT_EQ(made.status, 0) << made.err << made.trace;
  const std::string saved = folder.path("xdg/Nonaria/Puzzles/squares.fill");
  EXPECT_TRUE(traced(made.trace, {"\"event\":\"editor-saved\"", saved, "\"word\":\"ok\"", "\"playable\":true"}))
      << made.trace;
  const std::string text = folder.read("xdg/Nonaria/Puzzles/squares.fill");
  EXPECT_TRUE(contains(text, "title: Squares")) << text;

  const std::string play = "frames 90\n" + pickEntry(1) + clickTiles(red) + pickEntry(2) + clickTiles(blue) + "frames 200\n";
  const GameRun played = folder.play(play, {"--level", saved, "--seed", "3"});
  ASSERT_EQ(played.status, 0) << played.err << played.trace;
  EXPECT_TRUE(contains(played.trace, "\"tryb\":0")) << played.trace;
  EXPECT_TRUE(contains(played.trace, "\"event\":\"win\"")) << played.trace;
}

TEST(EditorPlay, APuzzleMadeFromTheShelfIsFoundThereAndWon) {
  GameFolder folder;
  const std::string script = kToMainMenu + "frames 60\nclickobj shelf\nwaitscreen shelf 200\nframes 30\nclickobj new\n" +
                             "waitscreen editor 200\n" + drawHeart() + "frames 120\nclickobj save\nframes 10\nclickobj back\n" +
                             "waitscreen shelf 200\nframes 30\nclickobj row0\nwaitscreen mainGame 300\n" + kPlayHeart +
                             "waitscreen shelf 600\nframes 30\n";
  const GameRun run = folder.play(script, {"--window-size", "256x192"});
  ASSERT_EQ(run.status, 0) << run.err << run.trace;
  const std::string saved = folder.path("xdg/Nonaria/Puzzles/heart.non");
  EXPECT_TRUE(traced(run.trace, {"\"event\":\"editor-saved\"", saved, "\"playable\":true"})) << run.trace;
  const std::size_t won = run.trace.find("\"event\":\"win\"");
  ASSERT_NE(won, std::string::npos) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"mistake\"")) << run.trace;
  EXPECT_TRUE(contains(run.trace.substr(won), R"("event":"flow","where":"SHELF")")) << run.trace;
  EXPECT_TRUE(contains(folder.read("xdg/Nonaria/Data/shelf.dat"), " 0 heart.non\n"));
}

// The same heart made with the keys alone: Tab and Enter for the buttons, the arrows and Space
// for the cells, typing for the title.
TEST(EditorPlay, APuzzleIsMadeAndSavedWithTheKeysAlone) {
  const char* heart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};
  std::ostringstream s;
  s << "frames 20\nkey tab\nkey tab\nkey tab\n" << repeat("key enter\n", 10);  // the width's -
  s << "key tab\nkey tab\n" << repeat("key enter\n", 10);                      // the height's -
  s << "key right\n";  // shows the cursor on the top-left cell
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) s << (heart[r][c] == '#' ? "key space\n" : "") << (c < 4 ? "key right\n" : "");
    s << "key down\n" << repeat("key left\n", 4);
  }
  // The title typed with the cursor on the heart's point, which its x must not erase; Tab ends
  // the typing and goes on to the author.
  s << "key right\nkey right\nkey tab\nkey tab\nkey enter\n" << repeat("key backspace\n", 8) << "type Heart\nkey x\ntype x\nkey backspace\n";
  s << "key tab\nkey tab\nkey tab\nkey tab\nkey enter\nframes 10\nkey escape\nframes 60\n";
  GameFolder folder;
  const GameRun made = folder.play(s.str(), {"--editor", "--window-size", "256x192"});
  ASSERT_EQ(made.status, 0) << made.err << made.trace;
  EXPECT_TRUE(traced(made.trace, {"\"event\":\"editor-saved\"", folder.path("xdg/Nonaria/Puzzles/heart.non")}))
      << made.trace;
  const std::string text = folder.read("xdg/Nonaria/Puzzles/heart.non");
  EXPECT_TRUE(contains(text, "title \"Heart\"")) << text;
  EXPECT_TRUE(contains(text, "goal \"0101011111111110111000100\"")) << text;
}
