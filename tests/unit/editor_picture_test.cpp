// The editor's picture: drawing, drag lines, resizing, switching modes, the live verdict and
// the saved file read back by the game's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "puzzle/editor_file.h"
#include "puzzle/editor_picture.h"
#include "puzzle/editor_verdict.h"
#include "puzzle/fill_file.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/verdict_worker.h"
#include "temp_folder.h"

using editor::EditorPicture;
using editor::Mode;

namespace {

// '.' empty, '#' ink, a digit a Fill colour id.
int cellValue(char ch) { return ch == '.' ? 0 : ch == '#' ? editor::kInk : ch - '0'; }
// Turns a cell value back into a character for printing. In Picross mode every non-zero value
// prints as '#', so expected Picross rows say only whether a cell is inked, not which value it
// holds.
char cellChar(const EditorPicture& picture, int value) {
  if (value == 0) return '.';
  return picture.mode() == Mode::Picross ? '#' : static_cast<char>('0' + value);
}

// Width comes from the first row and height from the row count, so rows must not be empty. A
// shorter row leaves its remaining cells at 0, which the wide verdict cases rely on. Every cell
// goes through paint, even '.' cells.
EditorPicture pictureOf(Mode mode, const std::vector<std::string>& rows) {
  EditorPicture picture(mode, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) picture.paint(r, c, cellValue(rows[r][c]));
  return picture;
}

// Reads the picture back through at(), row by row, giving strings that compare directly with a
// case's expected rows.
std::vector<std::string> rowsOf(const EditorPicture& picture) {
  std::vector<std::string> rows;
  for (int r = 0; r < picture.height(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < picture.width(); ++c) rows.back() += cellChar(picture, picture.at(r, c));
  }
  return rows;
}

// The blank 5 by 5 start for the drawing cases and the empty verdicts.
const std::vector<std::string> kBlank5 = {".....", ".....", ".....", ".....", "....."};

}  // namespace

// Each case starts from a fresh blank 5 by 5 picture in its own mode, so cases never see each
// other's cells. The line from (1,0) to (2,4) moves 1 row and 4 columns; the wider change wins, so
// all of row 1 is inked and row 2 stays empty.
TEST(EditorPicture, DrawingAndDragLines) {
  struct Case {
    const char* name;
    Mode mode;
    std::function<void(EditorPicture&)> draw;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"a cell inked, another erased", Mode::Picross,
       [](EditorPicture& p) {
         p.paint(0, 0, editor::kInk);
         p.paint(1, 1, editor::kInk);
         // Painting 0 erases: the cell inked one line earlier goes back to empty.
         p.paint(1, 1, 0);
       },
       {"#....", ".....", ".....", ".....", "....."}},
      {"any colour inks a Picross cell", Mode::Picross, [](EditorPicture& p) { p.paint(2, 2, 7); },
       {".....", ".....", "..#..", ".....", "....."}},
      {"a line keeps to the row it leaves most by", Mode::Picross,
       [](EditorPicture& p) { p.paintLine(1, 0, 2, 4, editor::kInk); },
       {".....", "#####", ".....", ".....", "....."}},
      {"a line up a column, backwards", Mode::Picross,
       [](EditorPicture& p) { p.paintLine(4, 3, 1, 2, editor::kInk); },
       {".....", "...#.", "...#.", "...#.", "...#."}},
      {"cells outside are left alone", Mode::Fill, [](EditorPicture& p) {
         // Row -1 and, on a 5-wide picture, column 5 lie outside; both paints are dropped without
         // error.
         p.paint(-1, 0, 3);
         p.paint(0, 5, 3);
         // Runs from column 3 to column 9 on row 0. Only columns 3 and 4 exist, so the expected
         // row is "...44".
         p.paintLine(0, 3, 0, 9, 4);
       },
       {"...44", ".....", ".....", ".....", "....."}},
      {"a drag redrawn as the pointer moves back leaves only its last line", Mode::Fill,
       [](EditorPicture& p) {
         // Painted before the drag. The stroke never reaches column 0, so this 2 must survive it.
         p.paint(3, 0, 2);
         p.beginStroke(3, 1, 5);
         // Draws row 3 from column 1 to column 4 in colour 5.
         p.strokeTo(3, 4);
         // Measured from the stroke's start (3,1), not from (3,4): up 3 rows and across 0, so it
         // covers column 1, rows 0 to 3. Columns 2 to 4 of row 3 go back to empty, which shows the
         // previous line is undone.
         p.strokeTo(0, 1);
         p.endStroke();
       },
       {".5...", ".5...", ".5...", "25...", "....."}},
      {"an erasing drag over ink", Mode::Picross,
       [](EditorPicture& p) {
         p.paintLine(0, 0, 0, 4, editor::kInk);
         // Colour 0 makes this an erasing stroke, which starts by clearing (0,1).
         p.beginStroke(0, 1, 0);
         // From (0,1) to (1,3) is 1 row and 2 columns, so the line stays on row 0 and clears
         // columns 1 to 3, leaving "#...#".
         p.strokeTo(1, 3);
         p.endStroke();
       },
       {"#...#", ".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    EditorPicture picture = pictureOf(c.mode, kBlank5);
    c.draw(picture);
    EXPECT_EQ(rowsOf(picture), c.expected) << c.name;
  }
}

TEST(EditorPicture, RevisionChangesOnlyWithACellAndIsNeverShared) {
  EditorPicture picture(Mode::Picross, 5, 5);
  const auto start = picture.revision();
  // Painting 0 on an empty cell changes nothing: paint returns false and the revision stays the
  // same.
  EXPECT_FALSE(picture.paint(0, 0, 0));
  EXPECT_EQ(picture.revision(), start);
  // The press alone inks (0,0), so the revision moves before the pointer does.
  picture.beginStroke(0, 0, editor::kInk);
  const auto afterPress = picture.revision();
  EXPECT_NE(afterPress, start);
  picture.strokeTo(0, 0);  // the pointer did not leave the first cell
  EXPECT_EQ(picture.revision(), afterPress);
  // Reaching column 3 inks new cells, so the revision moves again.
  picture.strokeTo(0, 3);
  EXPECT_NE(picture.revision(), afterPress);
  // A new picture in the editor is never taken for an old one's verdict.
  EXPECT_NE(EditorPicture(Mode::Picross, 5, 5).revision(), EditorPicture(Mode::Picross, 5, 5).revision());
}

TEST(EditorPicture, ResizeKeepsTheSharedCellsWithinTheLimits) {
  struct Case {
    int width, height;
    int expectWidth, expectHeight;
    std::vector<std::string> expected;  // checked when not empty
  };
  // Every case starts from the 5 by 5 diagonal. Growing to 7 by 6 keeps the diagonal and adds
  // empty cells. Asking for 2 by 80 gives 5 by 50, and 51 by 4 gives 50 by 5, so each side is held
  // between 5 and 50.
  const std::vector<Case> cases = {
      {7, 6, 7, 6, {"#......", ".#.....", "..#....", "...#...", "....#..", "......."}},
      {5, 5, 5, 5, {"#....", ".#...", "..#..", "...#.", "....#"}},
      {2, 80, 5, 50, {}},
      {51, 4, 50, 5, {}},
  };
  for (const Case& c : cases) {
    EditorPicture picture = pictureOf(Mode::Picross, {"#....", ".#...", "..#..", "...#.", "....#"});
    picture.resize(c.width, c.height);
    EXPECT_EQ(picture.width(), c.expectWidth) << c.width << "x" << c.height;
    EXPECT_EQ(picture.height(), c.expectHeight) << c.width << "x" << c.height;
    if (!c.expected.empty()) {
      EXPECT_EQ(rowsOf(picture), c.expected);
    }
  }
  // (49,49) is inked at 50 by 50, cut off at 5 by 5, and does not come back when the size grows
  // again. (4,4) lies inside both sizes and keeps its ink.
  EditorPicture shrunk = pictureOf(Mode::Picross, {"#....", ".#...", "..#..", "...#.", "....#"});
  shrunk.resize(50, 50);
  shrunk.paint(49, 49, editor::kInk);
  shrunk.resize(5, 5);
  shrunk.resize(50, 50);
  EXPECT_EQ(shrunk.at(49, 49), 0) << "cells cut off by a smaller size are gone";
  EXPECT_EQ(shrunk.at(4, 4), editor::kInk);
}

TEST(EditorPicture, SwitchingModesKeepsTheShape) {
  EditorPicture picture = pictureOf(Mode::Fill, {"23...", ".....", ".....", ".....", "....4"});
  // The three different colours all survive as inked cells in Picross.
  picture.setMode(Mode::Picross, 0);
  EXPECT_EQ(rowsOf(picture), (std::vector<std::string>{"##...", ".....", ".....", ".....", "....#"}));
  // Back in Fill, every inked cell takes colour 6, so the shape is kept but the old colours 2, 3
  // and 4 are not.
  picture.setMode(Mode::Fill, 6);
  EXPECT_EQ(rowsOf(picture), (std::vector<std::string>{"66...", ".....", ".....", ".....", "....6"}));
}

TEST(EditorVerdict, TellsWhatTheJudgeAndTheCompilerMakeOfAPicture) {
  struct Case {
    const char* name;
    Mode mode;
    std::vector<std::string> rows;
    std::string word;
    bool playable;
    bool cellsInDoubt;
  };
  // In "two crossed cells" the clues are a single 1 for rows 0 and 1 and for columns 0 and 1.
  // Cells (0,1) and (1,0) meet those clues too, so the puzzle has two answers. In "nine colours",
  // ':' minus '0' is 10, so that row gives colours 2 to 10. The wide cases take their width from
  // the first row and leave the short rows' other cells empty.
  const std::vector<Case> cases = {
      {"a heart", Mode::Picross, {".#.#.", "#####", "#####", ".###.", "..#.."}, "line-solvable", true, false},
      {"unique only by trial", Mode::Picross,
       {"....##", "..##.#", ".#..#.", "..#...", "..#...", "##.##."}, "needs-search", true, true},
      {"two crossed cells", Mode::Picross, {"#....", ".#...", ".....", ".....", "....."}, "not-unique", false, true},
      {"nothing drawn", Mode::Picross, kBlank5, "empty", false, false},
      {"a two-colour flag", Mode::Fill, {"22222", "22222", "33333", "33333", "33333"}, "ok", true, false},
      {"nine colours", Mode::Fill, {"23456", "789:.", ".....", ".....", "....."}, "refused", false, false},
      {"nothing painted", Mode::Fill, kBlank5, "refused", false, false},
      {"as wide as the editor allows", Mode::Picross, {std::string(50, '#'), std::string(50, '#'), ".....", ".....",
        "....."}, "line-solvable", true, false},
      {"fair but wider than the game screen", Mode::Fill, {std::string(40, '2'), std::string(40, '3'), ".....",
        ".....", "....."}, "too large", false, false},
  };
  for (const Case& c : cases) {
    const EditorPicture picture = pictureOf(c.mode, c.rows);
    const editor::EditorVerdict verdict = editor::judgePicture(picture);
    // The too-large case is checked only by its message and whether it is playable; its word is
    // not compared.
    if (c.word == "too large") {
      EXPECT_NE(verdict.detail.find("too large for the game screen"), std::string::npos) << c.name << ": " << verdict.detail;
      EXPECT_FALSE(verdict.playable) << c.name;
      continue;
    }
    EXPECT_EQ(verdict.word, c.word) << c.name << ": " << verdict.detail;
    EXPECT_EQ(verdict.playable, c.playable) << c.name;
    // The verdict carries the revision it was judged at, which is how a verdict is matched to the
    // picture it describes.
    EXPECT_EQ(verdict.revision, picture.revision()) << c.name;
    EXPECT_FALSE(verdict.detail.empty()) << c.name;
    // cellsInDoubt only asks whether at least one cell is flagged, not which ones.
    const bool doubt = std::find(verdict.doubt.begin(), verdict.doubt.end(), true) != verdict.doubt.end();
    EXPECT_EQ(doubt, c.cellsInDoubt) << c.name;
  }
}

TEST(EditorVerdict, FillNumbersShownAreTrueToThePicture) {
  const EditorPicture picture = pictureOf(Mode::Fill, {"22...", "22...", "..3..", "...44", "...44"});
  const editor::EditorVerdict verdict = editor::judgePicture(picture);
  ASSERT_TRUE(verdict.playable) << verdict.detail;
  // One entry per cell in row-major order, so (r,c) is at r*5+c; for example, (3,4) is entry 19.
  ASSERT_EQ(verdict.shown.size(), 25u);
  int shown = 0;
  const fill::Picture colours = picture.fillPicture();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const fill::Number& number = verdict.shown[static_cast<std::size_t>(r * 5 + c)];
      if (!number.present()) continue;
      ++shown;
      // Every number the verdict would show must fit the Fill colours of the painted picture.
      EXPECT_TRUE(fill::numberFits(colours, r, c, number)) << r << "," << c;
    }
  EXPECT_EQ(shown, verdict.shownCount);
  EXPECT_GT(shown, 0);
  // The detail text reports the count as "N of 25", where N is the number of numbers shown.
  EXPECT_NE(verdict.detail.find(std::to_string(shown) + " of 25"), std::string::npos) << verdict.detail;
}

TEST(EditorFile, APicrossPuzzleSavedIsReadBackWhole) {
  TempFolder folder;
  const std::string puzzles = folder.path("Puzzles");  // made by the first save
  EditorPicture picture = pictureOf(Mode::Picross, {"#...#", ".#.#.", ".....", ".#.#.", "#...#"});
  picture.resize(6, 5);  // a column with no runs
  // The title's quotes and comma do not appear in the file name, as the expected path below shows.
  const editor::Credits credits{"My \"cross\", new", "ANNA", editor::kDefaultLicense};
  // An empty last path means a new file, named from the title inside puzzles.
  const editor::SaveResult saved = editor::savePuzzle(puzzles, picture, credits, "");
  ASSERT_TRUE(saved.saved) << saved.error;
  EXPECT_EQ(saved.path, puzzles + "/my-cross-new.non");

  const nonogram::PuzzleFileRead read = nonogram::readPuzzleFile(saved.path);
  ASSERT_TRUE(read.file) << read.error.text();
  // These are the clues the editor derives from its picture, compared with those the game's reader
  // parses.
  const nonogram::Puzzle expected = picture.clues();
  EXPECT_EQ(read.file->puzzle.rowClues, expected.rowClues);
  EXPECT_EQ(read.file->puzzle.colClues, expected.colClues);
  ASSERT_TRUE(read.file->goal);
  // The goal grid must come back with every cell, including the empty sixth column.
  EXPECT_EQ(read.file->goal->cells, picture.grid().cells);
  EXPECT_EQ(read.file->title, credits.title);
  EXPECT_EQ(read.file->author, "ANNA");
  // kDefaultLicense is written out as this text.
  EXPECT_EQ(read.file->license, "CC-BY-SA-4.0");

  // Saved again it keeps its file; another puzzle of the same title gets a name of its own.
  EXPECT_EQ(editor::savePuzzle(puzzles, picture, credits, saved.path).path, saved.path);
  EXPECT_EQ(editor::savePuzzle(puzzles, picture, credits, "").path, puzzles + "/my-cross-new-2.non");
}

TEST(EditorFile, AFillPuzzleSavedIsReadBackWhole) {
  TempFolder folder;
  const EditorPicture picture = pictureOf(Mode::Fill, {"22...", "22...", "..3..", "...44", "...45"});
  const editor::Credits credits{"Steps", "BEN", "CC0-1.0"};
  // Saved straight into the root folder, where the name made from the title gets the Fill
  // extension.
  const editor::SaveResult saved = editor::savePuzzle(folder.root(), picture, credits, "");
  ASSERT_TRUE(saved.saved) << saved.error;
  EXPECT_EQ(saved.path, folder.path("steps.fill"));
  const fill::FillFileRead read = fill::readFillFile(saved.path);
  ASSERT_TRUE(read.file) << read.error.text();
  EXPECT_EQ(read.file->picture.cells, picture.cells());
  // Five columns are read back, matching the picture's width.
  EXPECT_EQ(read.file->picture.cols, 5);
  EXPECT_EQ(read.file->title, "Steps");
  EXPECT_EQ(read.file->author, "BEN");
  EXPECT_EQ(read.file->license, "CC0-1.0");
}

TEST(EditorFile, FileNamesComeFromTheTitle) {
  // Runs of spaces and punctuation become one hyphen and are trimmed from both ends, and letters
  // are lower-cased. Bytes outside plain ASCII are dropped. A title left with nothing becomes
  // "puzzle", and names stop at 40 characters before the extension.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Cat", "cat.non"},
      {"  A big -- Tree!  ", "a-big-tree.non"},
      {"\xC5\xBB\xC3\xB3\xC5\x82w", "w.non"},
      {"", "puzzle.non"},
      {"???", "puzzle.non"},
      {std::string(60, 'x'), std::string(40, 'x') + ".non"},
  };
  for (const auto& [title, name] : cases) EXPECT_EQ(editor::fileNameFor(title, Mode::Picross), name) << title;
  // The mode alone chooses the extension.
  EXPECT_EQ(editor::fileNameFor("Cat", Mode::Fill), "cat.fill");
}

TEST(EditorFile, AFolderThatIsAFileIsReported) {
  TempFolder folder;
  // A plain file takes the name the save needs for its folder.
  folder.write("Puzzles", "not a folder");
  const editor::SaveResult result =
      editor::savePuzzle(folder.path("Puzzles"), pictureOf(Mode::Picross, {"#...."}), {"t", "a", "l"}, "");
  EXPECT_FALSE(result.saved);
  EXPECT_NE(result.error.find("not a folder"), std::string::npos) << result.error;
}

TEST(VerdictWorker, JudgesTheNewestPictureAskedFor) {
  std::mutex gate;
  gate.lock();  // the first verdict waits until both pictures were asked for
  std::vector<std::uint64_t> judged;
  // The judge blocks on gate until the test unlocks it. It records each revision it sees and
  // returns a verdict tagged with that revision. judged is read only after the wait loop below
  // sees the worker idle.
  editor::VerdictWorker worker([&](const EditorPicture& picture) {
    std::lock_guard hold(gate);
    judged.push_back(picture.revision());
    editor::EditorVerdict verdict;
    verdict.revision = picture.revision();
    return verdict;
  });
  EditorPicture picture(Mode::Picross, 5, 5);
  // The first request starts a judge that stops at the locked gate; the loop after it waits until
  // the worker reports it is busy.
  worker.request(picture);
  while (!worker.busy()) std::this_thread::yield();
  picture.paint(0, 0, editor::kInk);
  // This request arrives while the first is still held at the gate.
  worker.request(picture);
  picture.paint(0, 1, editor::kInk);
  worker.request(picture);  // replaces the one before, not yet judged
  // Lets the first verdict finish; after that, only the newest waiting picture should be judged.
  gate.unlock();
  std::optional<editor::EditorVerdict> last;
  // Keeps taking until the worker is idle and at least one verdict has come in.
  while (worker.busy() || !last) {
    if (auto verdict = worker.take()) last = verdict;
    std::this_thread::yield();
  }
  // One more take picks up a verdict that came in after the loop's last take.
  if (auto verdict = worker.take()) last = verdict;
  ASSERT_TRUE(last);
  EXPECT_EQ(last->revision, picture.revision());
  ASSERT_GE(judged.size(), 1u);
  EXPECT_EQ(judged.back(), picture.revision());
  // At most the first picture and the newest one are judged; the middle one never is.
  EXPECT_LE(judged.size(), 2u) << "a picture replaced while waiting is never judged";
}
