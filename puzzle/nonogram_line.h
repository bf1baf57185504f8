#pragma once
// Complete line logic for one line of a one-colour nonogram: every cell that all placements
// of the clue agree on, given the cells already known. Keeps its tables between calls, so a
// search that solves millions of lines does not allocate for each.

#include "puzzle/nonogram_solver.h"

#include <vector>

namespace nonogram {

class LineSolver {
 public:
  // Updates cells[0 .. n) in place; returns false when no placement of the clue (runs[0 .. k))
  // fits the cells already known. A line that fails is left partly updated.
  bool solve(const int* runs, int k, Cell* cells, int n);

 private:
  int n_ = 0, k_ = 0;
  std::vector<char> left_, right_;    // (n + 1) x (k + 1): see the .cpp
  std::vector<int> emptyBefore_;      // known empty cells among the first i
  std::vector<int> need_, remain_;    // cells runs 0..j-1 need at least; cells runs j..k-1 need
  std::vector<int> lowest_, highest_;  // per cell, the runs worth looking at there
  std::vector<char> canEmpty_;
  std::vector<int> fillCover_;
  char& left(int i, int j) { return left_[static_cast<std::size_t>(i) * (k_ + 1) + j]; }
  char& right(int i, int j) { return right_[static_cast<std::size_t>(i) * (k_ + 1) + j]; }
};

}  // namespace nonogram
