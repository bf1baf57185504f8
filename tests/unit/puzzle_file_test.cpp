/*
 * Runs tables of inputs through the two puzzle-file readers. Each result from readNonText or
 * readPbnXml is checked in one of two ways: expectRead compares it with a Good (size, row and
 * column clues, goal, title, author), and expectRefused compares it with a Bad (error line and a
 * piece of the reason). The goal is compared as text through goalRows, so each case writes its
 * expected solution as rows of '#' and '.'. The last test goes through readPuzzleFile, which picks
 * the reader by the file name and refuses missing or oversized files with fixed reasons.
 */
#include "puzzle/puzzle_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nonogram::Clue;

namespace {

// Writes the goal row by row, '#' for filled and '.' otherwise, each row ended by '/'. For
// example, a 2 x 3 goal of 110 over 101 gives "##./#.#/".
std::string goalRows(const nonogram::Grid& g) {
  std::string s;
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.cols; ++c) s += g.at(r, c) == nonogram::Cell::Filled ? '#' : '.';
    s += '/';
  }
  return s;
}

// What a file must give: the size, some clues and, when there is one, the goal as rows
// of '#' and '.' ended by '/'.
struct Good {
  const char* what;
  std::string text;
  int rows, cols;
  std::vector<Clue> rowClues, colClues;
  std::string goal;  // "" when the file has none
  // Empty by default, so cases without credits can leave them out.
  std::string title = "", author = "";
};

// A refusal: the line (0 for none) and a piece of the reason.
struct Bad {
  const char* what;
  std::string text;
  int line;
  std::string reason;
};

// ASSERT_TRUE returns from this helper only, so a file that fails to read stops its own checks
// while the next case still runs.
void expectRead(const nonogram::PuzzleFileRead& read, const Good& c) {
  ASSERT_TRUE(read.file) << c.what << ": " << read.error.text();
  const auto& f = *read.file;
  EXPECT_EQ(f.puzzle.rows, c.rows) << c.what;
  EXPECT_EQ(f.puzzle.cols, c.cols) << c.what;
  EXPECT_EQ(f.puzzle.rowClues, c.rowClues) << c.what;
  EXPECT_EQ(f.puzzle.colClues, c.colClues) << c.what;
  EXPECT_EQ(f.goal ? goalRows(*f.goal) : "", c.goal) << c.what;
  EXPECT_EQ(f.title, c.title) << c.what;
  EXPECT_EQ(f.author, c.author) << c.what;
}

// The reason is matched as a substring, so a case names only the part that matters.
void expectRefused(const nonogram::PuzzleFileRead& read, const Bad& c) {
  ASSERT_FALSE(read.file) << c.what;
  EXPECT_EQ(read.error.line, c.line) << c.what << ": " << read.error.text();
  EXPECT_NE(read.error.reason.find(c.reason), std::string::npos) << c.what << ": " << read.error.text();
}

// The goal is read three cells to a row, giving 110 and 101. These fit the row clues 2 and 1,1 and
// the column clues 2, 1, 1.
const std::string kSmallNon =
    "catalogue \"test\"\n"
    "title \"Corner\"\n"
    "by \"Ann\"\n"
    "copyright \"(c) Ann\"\n"
    "license CC-BY-SA-4.0\n"
    "width 3\n"
    "height 2\n"
    "\n"
    "rows\n"
    "2\n"
    "1,1\n"
    "\n"
    "columns\n"
    "2\n"
    "1\n"
    "1\n"
    "\n"
    "goal \"110101\"\n";

}  // namespace

TEST(NonFile, ReadsCluesGoalAndCredits) {
  // Clues and sizes can come from different places. With no width or height, the block lengths
  // give the size: two row lines and one column line make 2 x 1. With only a goal, 1001 at width
  // 2, the clues are derived from it.
  const std::vector<Good> cases = {
      {"every field", kSmallNon, 2, 3, {{2}, {1, 1}}, {{2}, {1}, {1}}, "##./#.#/", "Corner", "Ann"},
      {"windows line ends, unknown lines, spaces between runs",
       "width 3\r\nheight 2\r\nfoo bar\r\nrows\r\n2\r\n1 1\r\ncolumns\r\n2\r\n1\r\n1\r\n", 2, 3,
       {{2}, {1, 1}}, {{2}, {1}, {1}}, ""},
      {"a zero and a blank line are lines without runs", "width 2\nheight 3\nrows\n0\n\n2\ncolumns\n1\n1\n", 3, 2,
       {{}, {}, {2}}, {{1}, {1}}, ""},
      {"blank lines around a block when it has too many", "width 1\nheight 1\nrows\n\n1\n\n\ncolumns\n1\n", 1, 1,
       {{1}}, {{1}}, ""},
      {"sizes taken from the blocks", "rows\n1\n1\ncolumns\n2\n", 2, 1, {{1}, {1}}, {{2}}, ""},
      {"clues from the goal alone", "width 2\nheight 2\ngoal 1001\n", 2, 2, {{1}, {1}}, {{1}, {1}}, "#./.#/"},
      {"a byte-order mark and keywords in capitals", "\xEF\xBB\xBFWIDTH 1\nHeight 1\nRows\n1\nColumns\n1\n", 1, 1,
       {{1}}, {{1}}, ""},
  };
  for (const auto& c : cases) expectRead(nonogram::readNonText(c.text), c);
}

TEST(NonFile, RefusesWithTheLineAndTheReason) {
  const std::vector<Bad> cases = {
      {"empty", "", 0, "neither clues nor a goal"},
      {"no columns", "width 1\nheight 1\nrows\n1\n", 0, "column clues are missing"},
      {"width not a number", "width ten\n", 1, "is not a size"},
      {"width zero", "width 0\n", 1, "is not a size"},
      {"too wide", "height 1\nwidth 201\n", 2, "more than 200"},
      {"too many rows from the blocks", [] {
         std::string s = "rows\n";
         for (int r = 0; r < 201; ++r) s += "1\n";
         return s + "columns\n1\n";
       }(), 1, "the grid is 1 x 201, more than 200 x 200"},
      {"junk in a clue line", "width 2\nheight 1\nrows\n1,x\ncolumns\n1\n0\n", 4, "\"x\" is not a run length"},
      {"a run longer than any grid", "width 2\nheight 1\nrows\n99999\ncolumns\n1\n0\n", 4, "longer than any grid"},
      {"runs that do not fit their row", "width 3\nheight 1\nrows\n2,2\ncolumns\n1\n1\n1\n", 4, "row 1: the runs 2 2 need 5 cells"},
      {"a block with too few lines", "width 2\nheight 3\nrows\n1\n1\ncolumns\n1\n1\n", 3, "rows: 2 lines of clues for 3 rows"},
      {"a second rows block", "width 1\nheight 1\nrows\n1\nrows\n1\n", 5, "a second \"rows\" block"},
      {"goal of other digits", "width 2\nheight 1\ngoal 12\n", 3, "the goal holds '2'"},
      {"goal of the wrong length", "width 2\nheight 2\ngoal 101\n", 3, "not whole rows of 2"},
      {"goal without width", "goal 1\n", 1, "without the width"},
      {"goal against the clues", "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal 01\n", 8, "does not match the clues of column 1"},
      {"colour runs", "width 2\nheight 1\nrows\n1a,1b\ncolumns\n1a\n1b\n", 4, "colour nonograms are not supported yet"},
      {"colour table", "color a red\ncolor b blue\ncolor c white\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\n", 0,
       "colour nonograms are not supported yet"},
  };
  for (const auto& c : cases) expectRefused(nonogram::readNonText(c.text), c);
  const std::string huge(nonogram::kMaxFileBytes + 1, '\n');
  expectRefused(nonogram::readNonText(huge), {"over a megabyte", "", 0, "larger than 1 MB"});
}

namespace {

std::string pbn(const std::string& puzzleBody, const std::string& attributes = "") {
  return "<?xml version=\"1.0\"?>\n"
         "<!DOCTYPE pbn SYSTEM \"http://example.org/pbn-0.3.dtd\">\n"
         "<puzzleset>\n"
         "<puzzle type=\"grid\"" + attributes + ">\n" + puzzleBody + "</puzzle>\n</puzzleset>\n";
}

const std::string kSmallClues =
    "<clues type=\"columns\">\n"
    "<line><count>2</count></line>\n"
    "<line><count>1</count></line>\n"
    "<line><count>1</count></line>\n"
    "</clues>\n"
    "<clues type=\"rows\">\n"
    "<line><count>2</count></line>\n"
    "<line><count>1</count><count>1</count></line>\n"
    "</clues>\n";

// X marks a filled cell and '.' an empty one, between bars; the picture equals kSmallNon's goal.
const std::string kSmallImage =
    "<solution type=\"goal\"><image>\n"
    "|XX.|\n"
    "|X.X|\n"
    "</image></solution>\n";

}  // namespace

// Entities in the text are resolved in the title, a solution typed saved does not count as the
// goal, and a lone puzzle element with no set around it is still read.
TEST(PbnXmlFile, ReadsCluesImageAndCredits) {
  const std::vector<Good> cases = {
      {"clues, image and credits",
       pbn("<title>Corner &amp; more</title>\n<author>Ann</author>\n<copyright>(c) Ann</copyright>\n" + kSmallClues +
           kSmallImage),
       2, 3, {{2}, {1, 1}}, {{2}, {1}, {1}}, "##./#.#/", "Corner & more", "Ann"},
      {"clues alone, an empty line", pbn("<clues type=\"rows\"><line/><line><count>1</count></line></clues>\n"
                                         "<clues type=\"columns\"><line><count>1</count></line></clues>\n"),
       2, 1, {{}, {1}}, {{1}}, ""},
      {"image alone with colours of its own",
       pbn("<color name=\"paper\" char=\"-\">fff</color><color name=\"ink\" char=\"#\">000</color>\n"
           "<solution><image>|#-|\n|-#|</image></solution>\n",
           " defaultcolor=\"ink\" backgroundcolor=\"paper\""),
       2, 2, {{1}, {1}}, {{1}, {1}}, "#./.#/"},
      {"a player's saved progress is not the goal",
       pbn(kSmallClues + "<solution type=\"saved\"><image>|...|\n|...|</image></solution>\n"), 2, 3,
       {{2}, {1, 1}}, {{2}, {1}, {1}}, ""},
      {"a bare puzzle element", "<puzzle>" + kSmallClues + "</puzzle>", 2, 3, {{2}, {1, 1}}, {{2}, {1}, {1}}, ""},
  };
  for (const auto& c : cases) expectRead(nonogram::readPbnXml(c.text), c);
}

TEST(PbnXmlFile, RefusesWithTheLineAndTheReason) {
  const std::vector<Bad> cases = {
      {"empty", "", 1, "not readable as XML"},
      {"not closed", "<puzzleset>\n<puzzle>\n", 3, "not readable as XML"},
      {"another document", "<html/>", 1, "<html> is not a puzzle set"},
      {"no puzzle", "<puzzleset>\n</puzzleset>", 1, "holds no puzzle"},
      {"two puzzles", "<puzzleset>\n<puzzle/>\n<puzzle/>\n</puzzleset>", 3, "holds 2 puzzles"},
      {"not a grid", pbn("", "").replace(pbn("").find("grid"), 4, "hex"), 4, "is not a grid"},
      {"three colours", pbn("<color name=\"white\" char=\".\">fff</color>\n<color name=\"black\" char=\"X\">000</color>\n"
                            "<color name=\"red\" char=\"r\">f00</color>\n" + kSmallClues),
       7, "colour nonograms are not supported yet"},
      {"a count of another colour",
       pbn("<clues type=\"rows\">\n<line><count color=\"red\">1</count></line>\n</clues>\n"), 6,
       "colour nonograms are not supported yet"},
      {"a count that is not a number", pbn("<clues type=\"rows\">\n<line><count>x</count></line>\n</clues>\n"), 6,
       "the count \"x\""},
      {"a count of zero", pbn("<clues type=\"rows\">\n<line><count>0</count></line>\n</clues>\n"), 6, "the count \"0\""},
      {"clues of no known kind", pbn("<clues type=\"diagonal\"/>\n"), 5, "clues of type \"diagonal\""},
      {"twice the rows", pbn(kSmallClues + "<clues type=\"rows\"/>\n"), 14, "a second block of rows"},
      {"an unknown mark", pbn("<solution><image>\n|X?|\n</image></solution>\n"), 6, "leaves cells undecided"},
      {"a mark of no colour", pbn("<solution><image>\n|Xo|\n</image></solution>\n"), 6, "'o', which no colour has"},
      {"a solution without an image", pbn("<solution/>\n"), 5, "without an image"},
      {"image against the clues",
       pbn(kSmallClues + "<solution><image>\n|XX.|\n|XX.|\n</image></solution>\n"), 14,
       "does not match the clues of row 2"},
      {"image rows of two lengths", pbn("<solution><image>\n|XX|\n|X|\n</image></solution>\n"), 5, "the goal has 3 cells"},
      {"entities declared",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE p [\n<!ENTITY a \"aaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;\">\n]>\n<p>&b;</p>", 3,
       "declares entities"},
      {"nested without end", std::string(20000, '<').replace(0, 0, ""), 1, "not readable as XML"},
      {"nested too deep", [] {
         // One hundred opened elements, past the depth of 64 that the reason names.
         std::string s;
         for (int i = 0; i < 100; ++i) s += "<a>";
         return s;
       }(), 1, "nested more than 64 deep"},
      {"a grid too large", pbn("<solution><image>\n|" + std::string(201, 'X') + "|\n</image></solution>\n"), 6,
       "larger than 200 x 200"},
  };
  for (const auto& c : cases) expectRefused(nonogram::readPbnXml(c.text), c);
}

// The reader is picked by the extension, upper case included; a missing file and an empty path
// share one reason.
TEST(PuzzleFile, ReadsByTheNameAndRefusesWhatIsNotThere) {
  TempFolder folder;
  folder.write("corner.NON", kSmallNon);
  folder.write("corner.xml", pbn(kSmallClues));
  // Only one byte over the limit, showing that the size is checked on a file read from disk too.
  folder.write("big.non", std::string(nonogram::kMaxFileBytes + 1, '\n'));
  EXPECT_TRUE(nonogram::readPuzzleFile(folder.path("corner.NON")).file);
  EXPECT_TRUE(nonogram::readPuzzleFile(folder.path("corner.xml")).file);
  EXPECT_EQ(nonogram::readPuzzleFile(folder.path("big.non")).error.reason, "the file is larger than 1 MB");
  EXPECT_EQ(nonogram::readPuzzleFile(folder.path("none.non")).error.reason, "the file cannot be read");
  EXPECT_EQ(nonogram::readPuzzleFile(folder.path("")).error.reason, "the file cannot be read");
  // isPuzzleFileName ignores case in the extension and rejects .lvl.
  EXPECT_TRUE(nonogram::isPuzzleFileName("a/b.Xml"));
  EXPECT_FALSE(nonogram::isPuzzleFileName("a/b.lvl"));
}
