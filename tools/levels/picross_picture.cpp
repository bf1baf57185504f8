/*
 * Turns a picture into a nonogram from its filled cells and reports which cells line solving
 * leaves unknown.
 */
#include "tools/levels/picross_picture.h"

#include <vector>

namespace levelc {

nonogram::Puzzle puzzleOf(const PictureSource& pic) {
  std::vector<std::vector<bool>> cells(pic.rowCount(), std::vector<bool>(pic.colCount()));
  for (int r = 0; r < pic.rowCount(); ++r)
    for (int c = 0; c < pic.colCount(); ++c) cells[r][c] = pic.filled(r, c);
  return nonogram::puzzleFromPicture(cells);
}

std::string openCellsOf(const nonogram::Puzzle& puzzle) {
  const auto solved = nonogram::solveByLines(puzzle);
  int open = 0, firstRow = -1, firstCol = -1;
  for (int r = 0; r < solved.grid.rows; ++r)
    for (int c = 0; c < solved.grid.cols; ++c)
      if (solved.grid.at(r, c) == nonogram::Cell::Unknown && open++ == 0) firstRow = r, firstCol = c;
  if (open == 0) return "";
  return " (" + std::to_string(open) + " cells stay open to line reasoning, the first at row " +
         std::to_string(firstRow + 1) + ", column " + std::to_string(firstCol + 1) + ")";
}

}  // namespace levelc
