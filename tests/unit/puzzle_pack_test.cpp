#include "puzzle/puzzle_pack.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PuzzlePack, TheIndexNamesPuzzleFilesInsideItsFolder) {
  TempFolder folder;
  folder.write("index.txt", "b.non\r\n\nnotes.txt\n../elsewhere.non\nsub/c.fill\n.hidden.non\na.FILL\n");
  const std::vector<std::string> expected = {folder.path("b.non"), folder.path("a.FILL")};
  EXPECT_EQ(packPuzzlePaths(folder.root()), expected);
  EXPECT_TRUE(packPuzzlePaths(folder.path("none")).empty());
}
