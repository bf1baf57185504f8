#pragma once
// An authored picture as a nonogram, and where line reasoning gets stuck on it.

#include "puzzle/nonogram_solver.h"
#include "tools/levels/picture_source.h"

#include <string>

namespace levelc {

nonogram::Puzzle puzzleOf(const PictureSource& pic);

// "" when line reasoning settles every cell; else how many stay open and the first of them,
// so the author knows which part of the picture to redraw.
std::string openCellsOf(const nonogram::Puzzle& puzzle);

}  // namespace levelc
