/*
 * Checks packPuzzlePaths, which turns a folder's index.txt into full paths of puzzle files. It is
 * tested first on a hand-made index, then on the shipped pack, where each listed file is read by
 * the reader for its kind and must carry a title and a license.
 */
#include "puzzle/fill_file.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_pack.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PuzzlePack, TheIndexNamesPuzzleFilesInsideItsFolder) {
  TempFolder folder;
  // Only b.non and a.FILL survive, in index order. The blank line, notes.txt, the path out of the
  // folder, the subfolder entry and the hidden file are all dropped.
  folder.write("index.txt", "b.non\r\n\nnotes.txt\n../elsewhere.non\nsub/c.fill\n.hidden.non\na.FILL\n");
  const std::vector<std::string> expected = {folder.path("b.non"), folder.path("a.FILL")};
  EXPECT_EQ(packPuzzlePaths(folder.root()), expected);
  EXPECT_TRUE(packPuzzlePaths(folder.path("none")).empty());
}
// The pack the build makes: every file it lists reads, and there are enough of each kind.
TEST(PuzzlePack, EveryPuzzleOfTheShippedPackReads) {
  int picross = 0, fills = 0;
  for (const auto& path : packPuzzlePaths(std::string(NONARIA_DATA_ROOT) + "/" + kPackFolder)) {
    if (nonogram::puzzleFileKind(path) == nonogram::PuzzleFileKind::Fill) {
      const auto read = fill::readFillFile(path);
      ASSERT_TRUE(read.file) << path << ": " << read.error.text();
      EXPECT_FALSE(read.file->title.empty()) << path;
      EXPECT_FALSE(read.file->license.empty()) << path;
      ++fills;
    } else {
      const auto read = nonogram::readPuzzleFile(path);
      ASSERT_TRUE(read.file) << path << ": " << read.error.text();
      EXPECT_TRUE(read.file->goal) << path;
      EXPECT_FALSE(read.file->title.empty()) << path;
      EXPECT_FALSE(read.file->license.empty()) << path;
      ++picross;
    }
  }
  EXPECT_GE(picross, 30);
  EXPECT_GE(fills, 20);
}
