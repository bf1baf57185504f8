// A puzzle made in the editor with the mouse and the keys, saved, then played from its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

#include "game_run.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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

std::string click(const std::string& button, int row, int column) {
  return "tile " + std::to_string(row) + " " + std::to_string(column) + "\npress " + button + "\nframes 1\nrelease " +
         button + "\nframes 2\n";
}

std::string drag(int row, int fromColumn, int toColumn) {
  return "tile " + std::to_string(row) + " " + std::to_string(fromColumn) + "\npress left\nframes 2\ntile " +
         std::to_string(row) + " " + std::to_string(toColumn) + "\nframes 2\nrelease left\nframes 2\n";
}

// The heart below, drawn on a 15 x 15 grid made 5 x 5: the top row with the keys, the
// middle rows as drag lines, the point with a click, and a slip erased with the right button.
//   .#.#.
//   #####
//   #####
//   .###.
//   ..#..
std::string drawHeart() {
  std::ostringstream s;
  s << "frames 20\n" << repeat("clickobj widthMinus\nframes 2\nclickobj heightMinus\nframes 2\n", 10);
  s << "key right\nkey right\nkey space\nkey right\nkey right\nkey space\nframes 2\n";
  s << drag(1, 0, 4) << drag(2, 4, 0) << drag(3, 1, 3) << click("left", 4, 2);
  s << click("left", 4, 4) << click("right", 4, 4);
  s << "clickobj title\nframes 2\n" << repeat("key backspace\n", 8) << "type Heart\nkey enter\nframes 30\n";
  return s.str();
}

// Uncovers every filled cell of the heart with the hand.
const std::string kPlayHeart = [] {
  const char* heart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};
  std::ostringstream s;
  s << "frames 30\n";
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (heart[r][c] == '#') s << click("left", r, c);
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
