// The puzzle shelf's files: what a folder lists, what each file is once read and judged, the
// records of won puzzles, and a file copied in from outside.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "menus/shelf_row.h"
#include "puzzle/shelf_import.h"
#include "puzzle/shelf_listing.h"
#include "puzzle/shelf_verdicts.h"
#include "gui/gui.h"
#include "quest/lose_screen.h"
#include "quest/shelf_records.h"
#include "resources/data_location.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using shelf::PuzzleInfo;

// A 5 x 5 puzzle with a title, an author and a 25-digit goal, one digit per cell.
const std::string kHeart = "title \"Heart\"\nby \"Ann\"\nwidth 5\nheight 5\ngoal \"0101011111111110111000100\"\n";
// Unique, but line logic stalls on it.
const std::string kNeedsSearch = "width 6\nheight 6\ngoal \"000011001101010010001000001000110110\"\n";

std::string nameOf(const shelf::ShelfFile& file) { return file.name; }

// The expected listing is the case names in byte order, which is why "h-" comes before "h2-" and
// "i2-large.non" after "i-colour.xml".
TEST(ShelfListing, ListsEveryFileOfTheFolderAndSaysWhatEachIs) {
  TempFolder folder;
  // Cases without sizes or a title expect 0 and "", as for files that cannot be read.
  struct Case {
    std::string name, text;
    std::string word;     // the judge's word, or "unreadable"
    std::string refusal;  // a piece of the reason it cannot be played; "" when it can
    int cols = 0, rows = 0;
    std::string title = "";
  };
  const std::vector<Case> cases = {
      {"a-heart.non", kHeart, "line-solvable", "", 5, 5, "Heart"},
      {"b-guess.non", kNeedsSearch, "needs-search", "", 6, 6},
      {"c-two.non", "width 2\nheight 2\ngoal \"1001\"\n", "not-unique", "more than one solution", 2, 2},
      {"d-none.non", "width 2\nheight 2\nrows\n2\n2\ncolumns\n1\n1\n", "contradictory", "admit no solution", 2, 2},
      {"e-broken.xml", "<puzzleset>\n<puzzle>\n", "unreadable", "line 3: not readable as XML"},
      {"f-runs.non", "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n", "unreadable", "line 4: row 1: the runs 3 need 3 cells"},
      {"g-notes.txt", "shopping list\n", "unreadable", "not a puzzle file"},
      {"h-parrot.fill", "title: Parrot\nby: Ann\ncolours:\nr 2\ng 4\npicture:\n.g.\nrrg\n", "compiled ok", "", 3, 2, "Parrot"},
      {"h2-corner.fill", "colours:\nr 2\npicture:\nr..\n...\n", "refused", "cannot be made a fair puzzle", 3, 2},
      {"h3-broken.fill", "colours:\nr 2\npicture:\nrx\n", "unreadable", "line 4: 'x' has no colour"},
      {"i-colour.xml",
       "<puzzleset><puzzle type=\"grid\"><color name=\"white\" char=\".\">fff</color><color name=\"black\" "
       "char=\"X\">000</color><color name=\"red\" char=\"r\">f00</color></puzzle></puzzleset>",
       "unreadable", "colour nonograms are not supported yet"},
  };
  for (const Case& c : cases) folder.write(c.name, c.text);
  // Too large to play: said at once, not judged.
  folder.write("i2-large.non", "width 51\nheight 1\nrows\n51\ncolumns\n" + [] {
    std::string columns;
    for (int c = 0; c < 51; ++c) columns += "1\n";
    return columns;
  }());
  // A link to a file that does not exist is still listed, and is refused only when looked at.
  fs::create_symlink(folder.path("nowhere"), folder.path("m-dangling.non"));
  // Hidden files are left out of the listing, even when they hold a valid puzzle.
  folder.write(".hidden.non", kHeart);      // hidden: a save's temporary, say
  fs::create_directory(folder.path("sub.non"));  // folders are not puzzles

  const shelf::FolderListing listing = shelf::listFolder(folder.root(), shelf::Source::Player);
  EXPECT_EQ(listing.error, "");
  std::vector<std::string> names;
  for (const auto& file : listing.files) names.push_back(nameOf(file));
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.name);
  // Index 11 follows the eleven cases, so listing.files[i] for i below 11 still lines up with
  // cases[i] in the loop below.
  expected.insert(expected.begin() + 11, "i2-large.non");
  expected.push_back("m-dangling.non");
  EXPECT_EQ(names, expected);

  shelf::ShelfVerdicts verdicts(std::chrono::seconds(20));
  // The first look on each file starts its judging; waitUntilDone blocks until all of them are
  // judged, so every later look reports a final verdict.
  for (const auto& file : listing.files) verdicts.look(file);
  verdicts.waitUntilDone();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const PuzzleInfo info = verdicts.look(listing.files[i]);
    ASSERT_EQ(info.stage, PuzzleInfo::Stage::Judged);
    EXPECT_EQ(info.word, c.word);
    if (c.refusal.empty()) {
      EXPECT_EQ(info.refusal, "");
      EXPECT_TRUE(info.playable());
    } else {
      EXPECT_NE(info.refusal.find(c.refusal), std::string::npos) << info.refusal;
      EXPECT_FALSE(info.playable());
    }
    EXPECT_EQ(info.cols, c.cols);
    EXPECT_EQ(info.rows, c.rows);
    EXPECT_EQ(info.title, c.title);
  }
  // The oversized file carries its size and refusal, though it is never judged.
  const PuzzleInfo large = verdicts.look(listing.files[11]);
  EXPECT_EQ(large.word, "too large");
  EXPECT_EQ(large.refusal, "the game plays grids of up to 50 x 50");
  EXPECT_EQ(large.cols, 51);
  const PuzzleInfo dangling = verdicts.look(listing.files.back());
  EXPECT_EQ(dangling.refusal, "the file cannot be read");
  // The front file is a-heart.non, whose "by" line gives the author.
  EXPECT_EQ(verdicts.look(listing.files.front()).author, "Ann");
}

// The file exists when listed and is removed before judging, so the verdict must tell this apart
// from the dangling link's "cannot be read".
TEST(ShelfListing, AFileThatVanishesAfterTheListingIsToldSo) {
  TempFolder folder;
  folder.write("gone.non", kHeart);
  const shelf::FolderListing listing = shelf::listFolder(folder.root(), shelf::Source::Player);
  ASSERT_EQ(listing.files.size(), 1u);
  fs::remove(folder.path("gone.non"));
  shelf::ShelfVerdicts verdicts(std::chrono::seconds(20));
  verdicts.look(listing.files[0]);
  verdicts.waitUntilDone();
  const PuzzleInfo info = verdicts.look(listing.files[0]);
  EXPECT_EQ(info.refusal, "the file is no longer there");
  EXPECT_FALSE(info.playable());
}

// A regular file in place of the folder and a path that does not exist both give an error and an
// empty list.
TEST(ShelfListing, AFolderThatCannotBeReadGivesItsReasonAndNoFiles) {
  TempFolder folder;
  folder.write("Puzzles", "a file where the folder should be");
  for (const std::string& path : {folder.path("Puzzles"), folder.path("missing")}) {
    SCOPED_TRACE(path);
    const shelf::FolderListing listing = shelf::listFolder(path, shelf::Source::Player);
    EXPECT_NE(listing.error, "");
    EXPECT_TRUE(listing.files.empty());
  }
}

TEST(ShelfListing, AChangedFileIsJudgedAgainAndAnUnchangedOneIsNot) {
  TempFolder folder;
  folder.write("p.non", kHeart);
  shelf::ShelfVerdicts verdicts(std::chrono::seconds(20));
  const shelf::ShelfFile before = shelf::listFolder(folder.root(), shelf::Source::Player).files.at(0);
  verdicts.look(before);
  verdicts.waitUntilDone();
  EXPECT_EQ(verdicts.look(before).word, "line-solvable");

  // Other bytes and another time of change: the same name is a new puzzle.
  folder.write("p.non", "width 2\nheight 2\ngoal \"1001\"\n");
  // Moving the change time on by 5 seconds makes sure it differs even where the clock's resolution
  // would give both writes the same time; the ASSERT_NE checks it.
  fs::last_write_time(folder.path("p.non"), fs::last_write_time(folder.path("p.non")) + std::chrono::seconds(5));
  const shelf::ShelfFile after = shelf::listFolder(folder.root(), shelf::Source::Player).files.at(0);
  ASSERT_NE(after.modified, before.modified);
  // The old verdict for the same name is not reused: the changed file waits to be judged afresh.
  EXPECT_EQ(verdicts.look(after).stage, PuzzleInfo::Stage::Waiting);
  verdicts.waitUntilDone();
  EXPECT_EQ(verdicts.look(after).word, "not-unique");
}

TEST(ShelfRow, SaysWhatIsKnownOfTheFileAndItsRecords) {
  const auto text = [](int line) {
    const char* lines[] = {"", "", "", "", "", "by %s", "judging...", "cannot be played: %s", "", "pack",
                           "", "", "", "", "", "Picross", "Fill"};
    return std::string(lines[line - 1]);
  };
  TRecordsText recordsText;  // no texts loaded: each record is its bare value
  const shelf::ShelfFile mine{"heart.non", "/p/heart.non", shelf::Source::Player};
  const shelf::ShelfFile bundled{"cat.fill", "/d/cat.fill", shelf::Source::Pack};
  const shelf::ShelfFile notes{"notes.txt", "/p/notes.txt", shelf::Source::Player};
  PuzzleInfo waiting;
  PuzzleInfo read;
  read.stage = PuzzleInfo::Stage::Read;
  read.cols = 15;
  read.rows = 10;
  read.title = "Heart";
  read.author = "Ann";
  PuzzleInfo judged = read;
  judged.stage = PuzzleInfo::Stage::Judged;
  judged.word = "needs-search";
  PuzzleInfo refused;
  refused.stage = PuzzleInfo::Stage::Judged;
  refused.word = "unreadable";
  refused.refusal = "line 3: not readable as XML";
  // 75 seconds with 1 mistake is shown as "01:15, 1" in the won case.
  TLevelRecords won;
  won.bestTime = 75;
  won.bestMistakes = 1;

  const struct {
    const char* what;
    const shelf::ShelfFile& file;
    const PuzzleInfo& info;
    const TLevelRecords* won;
    TShelfRowText expected;
  } cases[] = {
      {"not read yet", mine, waiting, nullptr, {"", "Picross", "heart.non", "judging...", "", false, false}},
      {"read, being judged", mine, read, nullptr, {"15 x 10", "Picross", "Heart  by Ann", "judging...", "", false, false}},
      {"judged and won", mine, judged, &won, {"15 x 10", "Picross", "Heart  by Ann", "needs-search", "01:15, 1", false, true}},
      {"refused", mine, refused, nullptr,
       {"", "Picross", "heart.non", "cannot be played: line 3: not readable as XML", "", true, false}},
      {"no puzzle file", notes, refused, nullptr,
       {"", "", "notes.txt", "cannot be played: line 3: not readable as XML", "", true, false}},
      {"from the pack", bundled, waiting, nullptr, {"", "Fill", "cat.fill  (pack)", "judging...", "", false, false}},
  };
  // The cases show the title falls back to the file name until a title is read, the size stays
  // empty until the file is read, a pack file gets "  (pack)" after its name, a .txt file gets no
  // mode, refused follows a refusal and solved follows a record.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TShelfRowText row = shelfRowText(c.file, c.info, c.won, text, recordsText);
    EXPECT_EQ(row.size, c.expected.size);
    EXPECT_EQ(row.mode, c.expected.mode);
    EXPECT_EQ(row.title, c.expected.title);
    EXPECT_EQ(row.verdict, c.expected.verdict);
    EXPECT_EQ(row.records, c.expected.records);
    EXPECT_EQ(row.refused, c.expected.refused);
    EXPECT_EQ(row.solved, c.expected.solved);
  }
}

// No save call is made, so the second object reading the records back shows that each addWin
// writes the file itself.
TEST(ShelfRecords, KeepTheBestOfEachWinAndReadBackWhatWasWritten) {
  TempFolder folder;
  TShelfRecords records;
  records.path = folder.path("shelf.dat");
  records.load();  // no file yet: no records
  EXPECT_EQ(records.find("heart.non"), nullptr);

  // A first win has nothing earlier to better, so no new record is reported.
  EXPECT_FALSE(records.addWin("heart.non", 90, 2, true).any());  // the first win betters nothing
  // 60 s beats 90 s, but 3 mistakes do not beat 2: time and mistakes are kept as separate bests,
  // giving 60 s and 2 after reload.
  const TNewRecords faster = records.addWin("heart.non", 60, 3, true);
  EXPECT_TRUE(faster.time);
  EXPECT_FALSE(faster.mistakes);
  // A name with spaces and a slash must survive the written line format.
  records.addWin("pack/a name with spaces.non", 5, 0, true);
  records.addWin("parrot.fill", 40, 3, false);  // Fill keeps no mistakes

  TShelfRecords again;
  again.path = records.path;
  again.load();
  ASSERT_NE(again.find("heart.non"), nullptr);
  EXPECT_EQ(again.find("heart.non")->bestTime, 60);
  EXPECT_EQ(again.find("heart.non")->bestMistakes, 2);
  ASSERT_NE(again.find("pack/a name with spaces.non"), nullptr);
  EXPECT_EQ(again.find("pack/a name with spaces.non")->bestTime, 5);
  ASSERT_NE(again.find("parrot.fill"), nullptr);
  EXPECT_EQ(again.find("parrot.fill")->bestTime, 40);
  // A win recorded with mistakes not kept reads back as -1 mistakes.
  EXPECT_EQ(again.find("parrot.fill")->bestMistakes, -1);
}

TEST(ShelfRecords, LinesThatCannotBeReadAreSkipped) {
  // Each line is time, mistakes, then the rest as the name; a non-number time, a negative time or
  // mistake count, and a missing name drop the line, and a CRLF ending still reads as "good.non".
  const auto read = TShelfRecords::parse("12 1 good.non\r\nx 1 bad.non\n-4 0 negative.non\n7 -2 bad.fill\n7 0\n3 2 also good.xml\n");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.at("good.non").bestTime, 12);
  EXPECT_EQ(read.at("also good.xml").bestMistakes, 2);
}

TEST(ShelfImport, CopiesAFileInWithoutEverReplacingAnother) {
  TempFolder folder;
  fs::create_directory(folder.path("Puzzles"));
  folder.write("outside/heart.non", kHeart);
  const std::string shelfFolder = folder.path("Puzzles");

  // The first import copies the bytes unchanged under the original name.
  const shelf::ImportResult first = shelf::importPuzzleFile(folder.path("outside/heart.non"), shelfFolder);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.name, "heart.non");
  EXPECT_EQ(folder.read("Puzzles/heart.non"), kHeart);

  // The same bytes again: the copy already there is the one.
  EXPECT_EQ(shelf::importPuzzleFile(folder.path("outside/heart.non"), shelfFolder).name, "heart.non");
  EXPECT_EQ(folder.names("Puzzles"), std::vector<std::string>{"heart.non"});

  // Another puzzle of the same name gets a free name; the first one stays as it was.
  folder.write("elsewhere/heart.non", kNeedsSearch);
  // Same name, other bytes: the copy gets " (2)" before the extension, and the file already there
  // keeps its bytes.
  const shelf::ImportResult second = shelf::importPuzzleFile(folder.path("elsewhere/heart.non"), shelfFolder);
  EXPECT_EQ(second.name, "heart (2).non");
  EXPECT_EQ(folder.read("Puzzles/heart.non"), kHeart);
  EXPECT_EQ(folder.read("Puzzles/heart (2).non"), kNeedsSearch);

  // A file opened from the shelf's own folder is not copied.
  EXPECT_EQ(shelf::importPuzzleFile(folder.path("Puzzles/heart (2).non"), shelfFolder).name, "heart (2).non");
  EXPECT_EQ(folder.names("Puzzles").size(), 2u);
}

TEST(ShelfImport, RefusesWhatIsNoPuzzleFileAndCopiesNothing) {
  TempFolder folder;
  fs::create_directory(folder.path("Puzzles"));
  folder.write("notes.txt", "hello");
  // One byte over 1 MB, so the size limit is hit exactly at its edge.
  folder.write("huge.non", std::string((1u << 20) + 1, ' '));
  const struct {
    std::string path, reason;
  } cases[] = {
      {folder.path("notes.txt"), "is not a puzzle file"},
      {folder.path("missing.non"), "cannot be read"},
      {folder.path("huge.non"), "is larger than 1 MB"},
  };
  // Each refusal gives no name and an error containing the reason.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const shelf::ImportResult result = shelf::importPuzzleFile(c.path, folder.path("Puzzles"));
    EXPECT_EQ(result.name, "");
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
  EXPECT_TRUE(folder.names("Puzzles").empty());
}

}  // namespace

namespace {

// The lose box's leave button says where it leads: "Puzzles" while a shelf puzzle is played,
// its own words again afterwards.
TEST(ShelfLoseBox, TheLeaveButtonIsRelabelledAndGivenBackItsWords) {
  const std::string kept = dataPrefix;
  const fs::path keptFolder = fs::current_path();
  // The GUI file is loaded by a path under dataPrefix with the working folder at the data root;
  // both are put back at the end of the test.
  fs::current_path(NONARIA_DATA_ROOT);
  dataPrefix = std::string(NONARIA_DATA_ROOT) + "/";
  // The loader's console output is discarded.
  testing::internal::CaptureStdout();
  TLoseScreen lose;
  lose.gui = loadGui(dataPrefix + "gfx/gui/loseScreen/en/loseScreen.gui");
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(lose.gui);
  const TGuiObjectPtr leave = lose.gui->GetObject("mainMenu");
  ASSERT_TRUE(leave);
  const std::string own = leave->standardProps->txt;
  EXPECT_EQ(own, "Main menu");
  lose.setLeaveLabel("Puzzles");
  EXPECT_EQ(leave->standardProps->txt, "Puzzles");
  // An empty label gives the button back the words it was loaded with.
  lose.setLeaveLabel("");
  EXPECT_EQ(leave->standardProps->txt, own);
  fs::current_path(keptFolder);
  dataPrefix = kept;
}

}  // namespace
