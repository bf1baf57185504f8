/*
 * Tests the Fill text format and what is built from it. readFillText returns either a file or an
 * error holding a line and a reason, and the tests check accepted forms and each refusal against
 * both. writeFillText output is read back and compared with what was written, and the nonogram
 * writer gets the same round trip. generatorOptionsFor is checked to take its seed from the
 * picture alone. loadPuzzleFileLevel turns a file on disk into a level whose unplayable text is
 * empty on success or starts with the reason for refusal.
 */
#include "puzzle/fill_file.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_file_level.h"
#include "puzzle/tile.h"
#include "puzzle_fixture.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The picture as rows of colour ids in hex digits, '.' for an empty cell, each row ended by '/'.
std::string rowsOf(const fill::Picture& picture) {
  std::string s;
  for (int r = 0; r < picture.rows; ++r) {
    for (int c = 0; c < picture.cols; ++c) {
      const int id = picture.at(r, c);
      // The digit string has 20 characters, so ids 0 to 19 print; for example id 4 prints '4' and
      // id 19 prints 'j'.
      s += id == fill::kEmpty ? '.' : "0123456789abcdefghij"[id];
    }
    s += '/';
  }
  return s;
}

// With r as 2 and g as 4, the rows ".g." and "rrg" read back through rowsOf as ".4./224/".
const std::string kParrot =
    "# a comment\n"
    "title: Parrot\n"
    "by: Ann\n"
    "license: CC-BY-SA-4.0\n"
    "difficulty: 0.25\n"
    "colours:\n"
    "r 2\n"
    "g 4\n"
    "picture:\n"
    ".g.\n"
    "rrg\n";

}  // namespace

TEST(FillFile, ReadsThePictureAndTheCredits) {
  struct Good {
    const char* what;
    std::string text;
    std::string rows;
    std::string title = "", author = "", license = "";
    std::optional<double> difficulty = std::nullopt;
  };
  // Fields left out default to empty credits and no difficulty, so the shorter cases also check
  // that nothing is invented. The second case shows a blank line inside the picture being skipped
  // ("x." then ".x" gives "j./.j/"). The third shows that a byte-order mark is dropped, that
  // setting names match in any case, that "LICENCE" is taken as the licence and that values are
  // trimmed.
  const std::vector<Good> cases = {
      {"every field", kParrot, ".4./224/", "Parrot", "Ann", "CC-BY-SA-4.0", 0.25},
      {"the picture alone, windows line ends, blank lines and unknown settings",
       "background: 3\r\ncolors:\r\nx 19\r\n\r\npicture:\r\nx.\r\n\r\n.x\r\n", "j./.j/"},
      {"a byte-order mark, settings in capitals, blanks around values",
       "\xEF\xBB\xBFTitle:   Two words  \nLICENCE: mine\ncolours:\nq  7 \npicture:\nq\n", "7/", "Two words", "", "mine"},
      {"difficulty at both ends", "difficulty: 1\ncolours:\na 2\npicture:\na\n", "2/", "", "", "", 1.0},
      {"old line ends: a lone carriage return ends a line", "title: Sun\rcolours:\ra 2\rpicture:\ra\r", "2/", "Sun"},
  };
  for (const auto& c : cases) {
    const auto read = fill::readFillText(c.text);
    ASSERT_TRUE(read.file) << c.what << ": " << read.error.text();
    EXPECT_EQ(rowsOf(read.file->picture), c.rows) << c.what;
    EXPECT_EQ(read.file->title, c.title) << c.what;
    EXPECT_EQ(read.file->author, c.author) << c.what;
    EXPECT_EQ(read.file->license, c.license) << c.what;
    // Difficulty is an optional double, so "no difficulty" and 0 are told apart; 0.25 and 1.0 are
    // exact in binary and can be compared directly.
    EXPECT_EQ(read.file->difficulty, c.difficulty) << c.what;
  }
}

TEST(FillFile, RefusesWithTheLineAndTheReason) {
  struct Bad {
    const char* what;
    std::string text;
    int line;
    std::string reason;
  };
  // One character past the 200-tile limit.
  const std::string wide(201, 'a');
  std::string tall = "colours:\na 2\npicture:\n";
  for (int r = 0; r < 201; ++r) tall += "a\n";
  const std::vector<Bad> cases = {
      {"empty", "", 0, "the file has no picture"},
      {"an empty picture", "colours:\na 2\npicture:\n\n", 3, "the file has no picture"},
      {"a setting without a colon", "title Parrot\n", 1, "expected \"name: value\""},
      {"difficulty not a number", "difficulty: hard\n", 1, "the difficulty \"hard\" is not a number from 0 to 1"},
      {"difficulty above one", "difficulty: 1.5\n", 1, "is not a number from 0 to 1"},
      {"difficulty not a number at all", "difficulty: nan\n", 1, "is not a number from 0 to 1"},
      {"a colour line without an id", "colours:\nr\n", 2, "expected a character, a blank and a colour id"},
      {"a colour word instead of an id", "colours:\nr red\n", 2, "the colour \"red\" of 'r' is not a colour id from 2 to 19"},
      {"the cross is not a paint colour", "colours:\nr 1\n", 2, "is not a colour id from 2 to 19"},
      {"an id past the table", "colours:\nr 20\n", 2, "is not a colour id from 2 to 19"},
      {"the empty cell as a colour", "colours:\n. 2\n", 2, "'.' cannot stand for a colour"},
      {"a byte that is no character", "colours:\n\x01 2\n", 2, "the byte 0x01 cannot stand for a colour"},
      {"a character given two colours", "colours:\nr 2\nr 3\n", 3, "'r' is given a colour twice"},
      {"two lists of colours", "colours:\nr 2\ncolours:\n", 3, "a second list of colours"},
      {"colours after the picture", "colours:\nr 2\npicture:\nr\ncolours:\n", 5, "the colours come before the picture"},
      {"a second picture", "colours:\nr 2\npicture:\nr\npicture:\n", 5, "a second picture"},
      {"a cell without a colour", "colours:\nr 2\npicture:\nrx\n", 4, "'x' has no colour"},
      {"a byte without a colour", "colours:\nr 2\npicture:\nr\xC3\xA9\n", 4, "the byte 0xC3 has no colour"},
      {"rows of two lengths", "colours:\nr 2\npicture:\nrr\nr\n", 5, "this row has 1 tiles, the first 2"},
      {"a line number after windows line ends", "colours:\r\nr 2\r\npicture:\r\nrr\r\nr\r\n", 5, "this row has 1 tiles"},
      {"too wide", "colours:\na 2\npicture:\n" + wide + "\n", 4, "more than 200 tiles wide"},
      {"too tall", tall, 204, "more than 200 rows"},
      {"no coloured tile", "colours:\na 2\npicture:\n..\n", 3, "the picture has no coloured tile"},
      {"nine colours", "colours:\na 2\nb 3\nc 4\nd 5\ne 6\nf 7\ng 8\nh 9\ni 10\npicture:\nabcdefghi\n", 11,
       "the picture uses 9 colours, at most 8"},
  };
  for (const auto& c : cases) {
    const auto read = fill::readFillText(c.text);
    ASSERT_FALSE(read.file) << c.what;
    EXPECT_EQ(read.error.line, c.line) << c.what << ": " << read.error.text();
    // The reason is matched as a substring, so a case needs only its telling words.
    EXPECT_NE(read.error.reason.find(c.reason), std::string::npos) << c.what << ": " << read.error.text();
  }
  // Only the size matters here: a file of newlines one byte over the limit is refused, and the
  // error's full text carries no line number.
  const auto huge = fill::readFillText(std::string(nonogram::kMaxFileBytes + 1, '\n'));
  ASSERT_FALSE(huge.file);
  EXPECT_EQ(huge.error.text(), "the file is larger than 1 MB");
}

TEST(FillFile, WhatIsWrittenReadsBackTheSame) {
  fill::FillFile credited = *fill::readFillText(kParrot).file;
  fill::FillFile plain;
  // Two rows of ten: colours 2 to 8 and 19 make eight distinct ids, the most a picture may use,
  // with the other cells empty.
  plain.picture = {2, 10, {2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 19}};  // eight colours, the most
  fill::FillFile odd = credited;
  odd.title = "\"Quoted\": # not a comment";
  // 0.1 + 0.2 is not exactly 0.3 as a double, so it reads back equal only if the writer prints
  // enough digits.
  odd.difficulty = 0.1 + 0.2;  // a value with no short decimal form
  for (const fill::FillFile& file : {credited, plain, odd}) {
    const std::string text = fill::writeFillText(file);
    const auto read = fill::readFillText(text);
    ASSERT_TRUE(read.file) << read.error.text() << "\n" << text;
    // The whole file is compared, credits and difficulty as well as the picture.
    EXPECT_TRUE(*read.file == file) << text;
  }
  // A credit is one line: what follows a line break is left out rather than read as a setting.
  fill::FillFile broken = credited;
  broken.author = "Ann\ndifficulty: 0.9";
  const auto read = fill::readFillText(fill::writeFillText(broken));
  ASSERT_TRUE(read.file);
  EXPECT_EQ(read.file->author, "Ann");
  // The difficulty is still the 0.25 of kParrot, which shows the line after the break was never
  // read as a setting.
  EXPECT_EQ(read.file->difficulty, 0.25);
}

TEST(FillFile, TheSamePictureGivesTheSameLevelWhateverItsCredits) {
  fill::FillFile a = *fill::readFillText(kParrot).file;
  fill::FillFile b = a;
  b.title = "Another name";
  // A change of title alone keeps the seed the same.
  EXPECT_EQ(fill::generatorOptionsFor(a).seed, fill::generatorOptionsFor(b).seed);
  // Cell 0 of kParrot is empty; painting it colour 2 changes the picture, and with it the seed.
  b.picture.cells[0] = 2;
  EXPECT_NE(fill::generatorOptionsFor(a).seed, fill::generatorOptionsFor(b).seed);
}

TEST(NonFileWriter, WhatIsWrittenReadsBackTheSame) {
  const std::string corner = "title \"Corner\"\nby \"Ann\"\ncopyright \"(c) Ann\"\nlicense CC-BY-SA-4.0\n"
                             "width 3\nheight 3\ngoal \"110101000\"\n";
  const auto withGoal = nonogram::readNonText(corner);
  ASSERT_TRUE(withGoal.file);
  nonogram::PuzzleFile cluesOnly = *withGoal.file;
  // With the goal dropped the writer has only clues to put out, so reading back must give the
  // clues and no goal.
  cluesOnly.goal.reset();
  cluesOnly.title = "Two\nlines";
  for (const nonogram::PuzzleFile& file : {*withGoal.file, cluesOnly}) {
    const std::string text = nonogram::writeNonText(file);
    const auto read = nonogram::readNonText(text);
    ASSERT_TRUE(read.file) << read.error.text() << "\n" << text;
    EXPECT_EQ(read.file->puzzle.rowClues, file.puzzle.rowClues) << text;
    EXPECT_EQ(read.file->puzzle.colClues, file.puzzle.colClues) << text;
    EXPECT_EQ(read.file->goal.has_value(), file.goal.has_value()) << text;
    if (file.goal) {
      EXPECT_EQ(read.file->goal->cells, file.goal->cells) << text;
    }
    // A title is cut at its first line break: "Two\nlines" reads back as "Two", and a title with
    // no break is kept whole, since find gives npos and substr then takes everything.
    EXPECT_EQ(read.file->title, file.title.substr(0, file.title.find('\n'))) << text;
    EXPECT_EQ(read.file->author, "Ann") << text;
    EXPECT_EQ(read.file->copyright, "(c) Ann") << text;
    EXPECT_EQ(read.file->license, "CC-BY-SA-4.0") << text;
  }
}

TEST(FillFileLevel, AFillFileIsMadeALevelOrRefusedWithItsReason) {
  puzzletest::installColourTable(19);
  puzzletest::installTileResources({50, 45, 38, 30, 24});
  TempFolder folder;
  // The upper-case extension is still taken as a Fill file.
  folder.write("parrot.FILL", kParrot);
  std::string big = "colours:\na 2\npicture:\n";
  // 40 x 40 is a readable picture but is refused as too large for the game screen.
  for (int r = 0; r < 40; ++r) big += std::string(40, 'a') + "\n";
  folder.write("big.fill", big);
  folder.write("broken.fill", "colours:\nr red\n");

  const auto level = loadPuzzleFileLevel(folder.path("parrot.FILL")).level;
  ASSERT_TRUE(level->unplayable.empty()) << level->unplayable;
  EXPECT_EQ(level->tryb, 0);
  ASSERT_EQ(level->rows, 2);
  ASSERT_EQ(level->cols, 3);
  const std::string solution = ".4./224/";
  std::string painted;
  for (int r = 0; r < 2; ++r) {
    // Each tile's colour id is printed as a digit, in the same form as rowsOf, so it can be set
    // against the file's rows.
    for (int c = 0; c < 3; ++c) painted += level->tile[r][c]->color ? "0123456789"[level->tile[r][c]->color->id] : '.';
    painted += '/';
  }
  EXPECT_EQ(painted, solution);

  struct Refusal {
    const char* name;
    std::string reason;
  };
  for (const auto& c : std::vector<Refusal>{
           {"big.fill", "the picture of 40 x 40 is too large for the game screen"},
           {"broken.fill", "unreadable: line 2: the colour \"red\" of 'r'"},
           {"missing.fill", "unreadable: the file cannot be read"},
       }) {
    const auto refused = loadPuzzleFileLevel(folder.path(c.name)).level;
    // rfind at position 0 tests that the unplayable text begins with the reason; what follows it
    // may vary.
    EXPECT_EQ(refused->unplayable.rfind(c.reason, 0), 0u) << c.name << ": " << refused->unplayable;
  }
  // The kind is taken from the extension in any case.
  EXPECT_EQ(nonogram::puzzleFileKind("a/b.Fill"), nonogram::PuzzleFileKind::Fill);
  EXPECT_EQ(nonogram::readPuzzleFile(folder.path("parrot.FILL")).error.reason, "a Fill puzzle is not a nonogram");
}
