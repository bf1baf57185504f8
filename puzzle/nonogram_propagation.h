#pragma once
// A nonogram grid under line logic, with a trail so that a search can try a cell and take
// back everything that followed from it. Lines are solved again only when a crossing line
// changed one of their cells.

#include "puzzle/nonogram_line.h"
#include "puzzle/nonogram_solver.h"

#include <cstddef>
#include <vector>

namespace nonogram {

class Propagator {
 public:
  explicit Propagator(const Puzzle& puzzle);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  Cell at(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
  int unknownCells() const { return unknown_; }
  Grid grid() const;

  // Sets an unknown cell (false if it is known otherwise); its two lines wait for propagate().
  bool assign(int cell, Cell value);
  // Every line waits for propagate() (the start of a solve).
  void queueAllLines();
  // Line logic until nothing changes; false when a line cannot be satisfied.
  bool propagate();

  std::size_t mark() const { return trail_.size(); }
  // The cell that became known at trail position `at` (mark() before it was set).
  int setAt(std::size_t at) const { return trail_[at]; }
  // Forgets every cell set since `mark`.
  void undo(std::size_t mark);

  long long lineSolves() const { return lineSolves_; }

 private:
  void set(int cell, Cell value);
  void queueLine(int line);
  void clearQueue();

  const Puzzle& puzzle_;
  int rows_, cols_;
  std::vector<Cell> cells_;
  int unknown_;
  std::vector<int> trail_;          // cells in the order they became known
  std::vector<int> queue_;          // lines waiting: rows 0..rows-1, then columns
  std::size_t head_ = 0;
  std::vector<char> queued_;
  LineSolver solver_;
  std::vector<Cell> line_;
  long long lineSolves_ = 0;
};

}  // namespace nonogram
