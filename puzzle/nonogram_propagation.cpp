/*
 * Keeps a nonogram grid under line logic, with a trail of set cells and a queue of lines to
 * re-solve. assign sets one cell and queues its row and its column; propagate pops lines, runs the
 * LineSolver on a copy of each, writes the changed cells back through set so they reach the trail,
 * and queues the crossing line of each changed cell. Lines are numbered rows first (0..rows-1),
 * then columns (rows..rows+cols-1). A caller takes mark() before assigning and calls undo(mark) to
 * return every cell set since then to Unknown.
 */
#include "puzzle/nonogram_propagation.h"

namespace nonogram {

// Every cell starts Unknown, so unknown_ starts at rows*cols; queued_ holds one flag per line,
// rows first.
Propagator::Propagator(const Puzzle& puzzle)
    : puzzle_(puzzle),
      rows_(puzzle.rows),
      cols_(puzzle.cols),
      cells_(static_cast<std::size_t>(puzzle.rows) * puzzle.cols, Cell::Unknown),
      unknown_(puzzle.rows * puzzle.cols),
      queued_(static_cast<std::size_t>(puzzle.rows + puzzle.cols), 0) {}

Grid Propagator::grid() const {
  Grid g(rows_, cols_);
  g.cells = cells_;
  return g;
}

// Callers pass only Unknown cells, since unknown_ drops unconditionally; the trail entry is what
// lets undo restore the cell.
void Propagator::set(int cell, Cell value) {
  cells_[static_cast<std::size_t>(cell)] = value;
  trail_.push_back(cell);
  --unknown_;
}

// In a grid of 5 columns, cell 7 queues row 1 and column 2, which is line rows_ + 2.
bool Propagator::assign(int cell, Cell value) {
  const Cell now = at(cell);
  if (now != Cell::Unknown) return now == value;
  set(cell, value);
  queueLine(cell / cols_);
  queueLine(rows_ + cell % cols_);
  return true;
}

// The flag keeps a line in the queue at most once, however many of its cells change.
void Propagator::queueLine(int line) {
  if (queued_[static_cast<std::size_t>(line)]) return;
  queued_[static_cast<std::size_t>(line)] = 1;
  queue_.push_back(line);
}

void Propagator::queueAllLines() {
  for (int line = 0; line < rows_ + cols_; ++line) queueLine(line);
}

// propagate clears a line's flag as it pops it, so only the entries from head_ onward still carry
// one.
void Propagator::clearQueue() {
  for (std::size_t i = head_; i < queue_.size(); ++i) queued_[static_cast<std::size_t>(queue_[i])] = 0;
  queue_.clear();
  head_ = 0;
}

bool Propagator::propagate() {
  while (head_ < queue_.size()) {
    const int line = queue_[head_++];
    queued_[static_cast<std::size_t>(line)] = 0;
    const bool isRow = line < rows_;
    const int index = isRow ? line : line - rows_;
    const int length = isRow ? cols_ : rows_;
    // Cell i of this line is cells_[first + i * step].
    const int first = isRow ? index * cols_ : index;
    const int step = isRow ? 1 : cols_;
    line_.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) line_[static_cast<std::size_t>(i)] = cells_[static_cast<std::size_t>(first + i * step)];
    const Clue& clue = isRow ? puzzle_.rowClues[static_cast<std::size_t>(index)]
                             : puzzle_.colClues[static_cast<std::size_t>(index)];
    ++lineSolves_;
    // Cells written by lines solved earlier stay set; the caller removes them with undo.
    if (!solver_.solve(clue.data(), static_cast<int>(clue.size()), line_.data(), length)) {
      clearQueue();
      return false;
    }
    // The solver changes only Unknown cells, so a differing cell is newly known. For cell i of a
    // row, the crossing line is column i (line rows_ + i); for cell i of a column, it is row i.
    for (int i = 0; i < length; ++i) {
      const int cell = first + i * step;
      if (cells_[static_cast<std::size_t>(cell)] != line_[static_cast<std::size_t>(i)]) {
        set(cell, line_[static_cast<std::size_t>(i)]);
        queueLine(isRow ? rows_ + i : i);
      }
    }
    // Resetting once every entry is popped stops queue_ from growing through a long propagation.
    if (head_ == queue_.size()) {
      queue_.clear();
      head_ = 0;
    }
  }
  return true;
}

// Cells are restored newest first, and unknown_ rises by one for each.
void Propagator::undo(std::size_t mark) {
  while (trail_.size() > mark) {
    cells_[static_cast<std::size_t>(trail_.back())] = Cell::Unknown;
    trail_.pop_back();
    ++unknown_;
  }
}

}  // namespace nonogram
