// Puzzle files brought by a player: judged on the command line, played with --level, and
// refused with their reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bot/fill_bot.h"
#include "game_run.h"
#include "trace_reading.h"
#include "puzzle/fill_file.h"

namespace {

// Flattens the picture row by row into one string, '1' for each '#' and '0' for any other
// character; {"#.", ".#"} gives "1001".
std::string goalOf(const std::vector<std::string>& picture) {
  std::string goal;
  for (const auto& row : picture)
    for (char ch : row) goal += ch == '#' ? '1' : '0';
  return goal;
}

// A .non file giving only the goal: its clues are read from the picture.
std::string nonFile(const std::vector<std::string>& picture, const std::string& title) {
  // The width is the length of the first row, so `picture` needs at least one row, and all rows
  // are taken to be that long.
  return "title \"" + title + "\"\nwidth " + std::to_string(picture[0].size()) + "\nheight " +
         std::to_string(picture.size()) + "\ngoal \"" + goalOf(picture) + "\"\n";
}

// Each row goes between bars, 'X' for '#' and '.' otherwise. The title is always "Heart", whatever
// the picture.
std::string xmlFile(const std::vector<std::string>& picture) {
  std::string image;
  for (const auto& row : picture) {
    image += "|";
    for (char ch : row) image += ch == '#' ? 'X' : '.';
    image += "|\n";
  }
  return "<?xml version=\"1.0\"?>\n<puzzleset><puzzle type=\"grid\">\n<title>Heart</title>\n"
         "<solution type=\"goal\"><image>\n" + image + "</image></solution>\n</puzzle></puzzleset>\n";
}

// Unique, but line logic leaves 32 of its 36 cells open.
const std::vector<std::string> kNeedsSearch = {"....##", "..##.#", ".#..#.", "..#...", "..#...", "##.##."};
// Sixteen filled cells; the judge test expects this picture's XML file to be line-solvable, so it
// is not marked hard.
const std::vector<std::string> kHeart = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Uncovers every filled cell with the hand, one click each.
std::string uncoverAll(const std::vector<std::string>& picture) {
  // Rows are taken top to bottom, and cells left to right in each row. Only '#' cells get a press
  // and release, so a win needs no mistaken click; kHeart gives 16 clicks.
  std::ostringstream s;
  s << "frames 30\n";
  for (std::size_t r = 0; r < picture.size(); ++r)
    for (std::size_t c = 0; c < picture[r].size(); ++c)
      if (picture[r][c] == '#') s << "tile " << r << " " << c << "\npress left\nframes 1\nrelease left\nframes 3\n";
  s << "frames 200\n";
  return s.str();
}

}  // namespace

TEST(PuzzleFilePlay, APuzzleFileIsPlayedToAWin) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> picture;
    bool markedHard;
  };
  const std::vector<Case> cases = {
      {"needs-search.non", nonFile(kNeedsSearch, "Needs a guess"), kNeedsSearch, true},
      {"heart.xml", xmlFile(kHeart), kHeart, false},
  };
  // Each case runs in a fresh folder with seed 7 and a small window. The "rows" field must match
  // the picture's height: 6 for kNeedsSearch and 5 for kHeart.
  for (const auto& c : cases) {
    GameFolder folder;
    folder.write(c.name, c.text);
    const GameRun run =
        folder.play(uncoverAll(c.picture), {"--level", c.name, "--seed", "7", "--window-size", "256x192"});
    ASSERT_EQ(run.status, 0) << c.name << run.err;
    EXPECT_TRUE(contains(run.trace, "\"event\":\"level\"")) << run.trace;
    EXPECT_TRUE(contains(run.trace, "\"rows\":" + std::to_string(c.picture.size()))) << run.trace;
    EXPECT_EQ(count(run.trace, "\"event\":\"mistake\""), 0) << run.trace;
    EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << c.name << run.trace;
    EXPECT_FALSE(contains(run.trace, "\"event\":\"message\"")) << run.trace;
    // Only the puzzle that needs search is marked, once, as it starts.
    EXPECT_EQ(count(run.trace, "\"event\":\"notice\",\"text\":\"Hard: needs trial."), c.markedHard ? 1 : 0)
        << c.name << run.trace;
    if (c.markedHard) {
      // The notice has to come before the first tile event, so the puzzle is marked before any
      // cell is uncovered.
      EXPECT_LT(run.trace.find("\"event\":\"notice\""), run.trace.find("\"event\":\"tile\"")) << run.trace;
    }
  }
}

// A puzzle of the pack, played as its file is: the bot works out the painting from the numbers
// the game's generator shows for it.
TEST(PuzzleFilePlay, AFillFileOfThePackIsPlayedToAWin) {
  const std::string path = std::string(NONARIA_DATA_ROOT) + "/data/pack/02-lollipop.fill";
  const auto read = fill::readFillFile(path);
  ASSERT_TRUE(read.file) << read.error.text();
  const auto generated = fill::generateLevel(read.file->picture, fill::generatorOptionsFor(*read.file));
  ASSERT_TRUE(generated.ok) << generated.error;
  // Numbers the generator does not show stay default-constructed, so the bot works only from what
  // the player sees.
  std::vector<fill::Number> carried(generated.numbers.size());
  for (std::size_t i = 0; i < carried.size(); ++i)
    if (generated.shown[i]) carried[i] = generated.numbers[i];
  const bot::FillLevel level = bot::fillLevelOf(generated.picture, carried, generated.shown, 3);

  GameFolder folder;
  // The script waits out the entrance frames the bot computes for this level, then runs the bot's
  // winning clicks, then 200 more frames.
  const std::string script = "frames " + std::to_string(bot::fillEntranceFrames(level)) + "\n" +
                             bot::winFill(level, {}).script + "frames 200\n";
  const GameRun run = folder.play(script, {"--level", path, "--seed", "7", "--window-size", "256x192"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.trace, "\"tryb\":0")) << run.trace;
  EXPECT_TRUE(contains(run.trace, "\"rows\":" + std::to_string(level.rows))) << run.trace;
  EXPECT_EQ(count(run.trace, "\"event\":\"win\""), 1) << run.trace;
  EXPECT_FALSE(contains(run.trace, "\"event\":\"message\"")) << run.trace;
}

TEST(PuzzleFilePlay, APuzzleWithoutOneSolutionOrTooLargeIsRefusedWithItsReason) {
  // A 60 x 60 picture with every cell filled, larger than the 50 x 50 limit named in its reason.
  std::vector<std::string> big(60, std::string(60, '#'));
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"two.non", nonFile({"#.", ".#"}, "Diagonal"), "the puzzle has more than one solution (two of them differ at row 1, column 1)"},
      {"none.non", "width 2\nheight 2\nrows\n2\n2\ncolumns\n1\n1\n", "the clues of the puzzle admit no solution"},
      {"broken.xml", "<puzzleset>\n<puzzle>\n", "unreadable: line 3: not readable as XML"},
      {"big.non", nonFile(big, "Block"),
       "the grid of 60 x 60 is too large for the game screen, which plays grids of up to 50 x 50"},
      {"broken.fill", "colours:\nr 2\npicture:\nrx\n", "unreadable: line 4: 'x' has no colour"},
      {"big.fill", "colours:\nr 2\npicture:\n" + std::string(31, 'r') + "\n", "the picture of 31 x 1 is too large for the game screen"},
  };
  // A refused file ends the run with a nonzero status after a message. Because no level event
  // follows, the refusal comes before any level starts; five frames of script are enough.
  for (const auto& c : cases) {
    GameFolder folder;
    folder.write(c.name, c.text);
    const GameRun run = folder.play("frames 5\n", {"--level", c.name, "--window-size", "256x192"});
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_TRUE(contains(run.trace, "\"event\":\"message\"")) << c.name << run.trace;
    EXPECT_TRUE(contains(run.trace, "cannot be played: " + c.reason)) << c.name << run.trace;
    EXPECT_FALSE(contains(run.trace, "\"event\":\"level\"")) << c.name << run.trace;
  }
}

TEST(PuzzleFileJudge, PrintsTheVerdictAndTheTimeOnOneLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string word;
  };
  const std::vector<Case> cases = {
      {"heart.xml", xmlFile(kHeart), "line-solvable"},
      {"guess.non", nonFile(kNeedsSearch, "Needs a guess"), "needs-search"},
      {"two.non", nonFile({"#.", ".#"}, "Diagonal"), "not-unique"},
      {"none.non", "width 2\nheight 2\nrows\n2\n2\ncolumns\n1\n1\n", "contradictory"},
      {"broken.non", "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n", "unreadable"},
      {"missing.non", "", "unreadable"},
  };
  // "missing.non" has empty text, so no file is written, and the judge must still answer
  // "unreadable" with status 0.
  for (const auto& c : cases) {
    GameFolder folder;
    if (!c.text.empty()) folder.write(c.name, c.text);
    const GameRun run = folder.run({"--judge", c.name});
    EXPECT_EQ(run.status, 0) << c.name << run.err;
    // The verdict is read from the output's first line only; later lines may hold solutions or the
    // reason.
    const std::string first = run.out.substr(0, run.out.find('\n'));
    ASSERT_EQ(first.rfind(c.word + " ", 0), 0u) << c.name << ": " << run.out;
    // The time follows the word: digits, then " ms".
    const std::string rest = first.substr(c.word.size() + 1);
    // The index of the first non-digit is the count of leading digits. For "not-unique 12 ms",
    // `rest` is "12 ms" and `digits` is 2, where " ms" must start.
    const std::size_t digits = rest.find_first_not_of("0123456789");
    EXPECT_GT(digits, 0u) << first;
    EXPECT_EQ(rest.compare(digits, 3, " ms"), 0) << first;
  }
  // With two solutions, the judge prints each one as rows of '#' and '.' under its own heading.
  GameFolder folder;
  folder.write("two.non", nonFile({"#.", ".#"}, "Diagonal"));
  const GameRun two = folder.run({"--judge", "two.non"});
  EXPECT_TRUE(contains(two.out, "solution 1:\n")) << two.out;
  EXPECT_TRUE(contains(two.out, "solution 2:\n")) << two.out;
  EXPECT_TRUE(contains(two.out, "#.\n.#\n")) << two.out;
  EXPECT_TRUE(contains(two.out, ".#\n#.\n")) << two.out;
  folder.write("broken.non", "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n");
  EXPECT_TRUE(contains(folder.run({"--judge", "broken.non"}).out, "line 4: row 1: the runs 3 need 3 cells, it has 2"));

  // "--judge" with no file name is a usage error: status 2 and a message on stderr.
  const GameRun usage = folder.run({"--judge"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_TRUE(contains(usage.err, "--judge needs a value")) << usage.err;
}
