#include "puzzle/nonogram_judge.h"

#include "puzzle/nonogram_propagation.h"

#include <algorithm>
#include <optional>

namespace nonogram {

const char* judgementWord(Judgement judgement) {
  switch (judgement) {
    case Judgement::LineSolvable: return "line-solvable";
    case Judgement::NeedsSearch: return "needs-search";
    case Judgement::NotUnique: return "not-unique";
    case Judgement::Contradictory: return "contradictory";
    case Judgement::Undecided: break;
  }
  return "undecided";
}

namespace {

using Clock = std::chrono::steady_clock;

bool cluesAreSound(const Puzzle& p) {
  if (p.rows < 0 || p.cols < 0 || static_cast<int>(p.rowClues.size()) != p.rows ||
      static_cast<int>(p.colClues.size()) != p.cols)
    return false;
  auto positive = [](const Clue& clue) { return std::all_of(clue.begin(), clue.end(), [](int run) { return run > 0; }); };
  return std::all_of(p.rowClues.begin(), p.rowClues.end(), positive) &&
         std::all_of(p.colClues.begin(), p.colClues.end(), positive);
}

// Past the first step, a round of probing that proves nothing in this many tries ends: on a
// wide open grid a deep search cannot afford to try every cell at every step.
constexpr int kProbesPerRound = 64;
constexpr int kMostGuessesDeep = 10000;

struct Branch {
  int cell = -1;
  Cell first = Cell::Filled;
};

class Search {
 public:
  Search(Propagator& grid, JudgeReport& report, std::optional<Clock::time_point> deadline)
      : grid_(grid),
        report_(report),
        deadline_(deadline),
        rowTouched_(static_cast<std::size_t>(grid.rows()), 1),
        colTouched_(static_cast<std::size_t>(grid.cols()), 1),
        rootMark_(grid.mark()) {}

  bool timedOut() const { return timedOut_; }
  bool enough() const { return report_.solutions.size() >= 2 || timedOut_; }

  // Explores the grid as it stands (already propagated), probing the lines touched since
  // the trail position `since`; everything it sets is taken back.
  void explore(std::size_t since) {
    if (enough()) return;
    const std::size_t start = grid_.mark();
    touchSince(since);
    std::optional<Branch> branch;
    if (probe(branch, since == rootMark_) && !enough()) {
      if (!branch) {
        keepSolution();
      } else {
        ++report_.guesses;
        const Cell second = branch->first == Cell::Filled ? Cell::Empty : Cell::Filled;
        for (Cell value : {branch->first, second}) {
          const std::size_t here = grid_.mark();
          if (grid_.assign(branch->cell, value) && grid_.propagate()) {
            // Each guess is a frame of the stack; a path this long is cut short undecided.
            if (++depth_ > kMostGuessesDeep) timedOut_ = true;
            else explore(here);
            --depth_;
          }
          grid_.undo(here);
          if (enough()) break;
        }
      }
    }
    grid_.undo(start);
  }

 private:
  // Open cells on the lines touched are tried both ways, again and again while tries prove
  // something: a try that fails proves the other value, cells that both tries set alike are
  // proven too, and a try that completes the grid is a solution. Returns false when the grid
  // has no solution; otherwise `branch` is the cell to guess on, none when the grid is
  // complete or the search must stop. Lines far from the last changes keep what their last
  // probing found, which keeps a deep search affordable on a wide open grid.
  bool probe(std::optional<Branch>& branch, bool everyCell) {
    const int cols = grid_.cols();
    while (true) {
      branch.reset();
      long long bestScore = -1;
      int tried = 0;
      const std::size_t roundStart = grid_.mark();
      const std::vector<char> rows = rowTouched_, columns = colTouched_;
      std::fill(rowTouched_.begin(), rowTouched_.end(), 0);
      std::fill(colTouched_.begin(), colTouched_.end(), 0);
      for (int cell = 0; cell < grid_.rows() * cols && grid_.unknownCells() > 0; ++cell) {
        if (grid_.at(cell) != Cell::Unknown) continue;
        if (!rows[static_cast<std::size_t>(cell / cols)] && !columns[static_cast<std::size_t>(cell % cols)]) continue;
        if (outOfTime()) return true;
        if (!everyCell && ++tried > kProbesPerRound && branch) break;
        ++report_.probes;
        const std::size_t here = grid_.mark();
        const bool filledHolds = grid_.assign(cell, Cell::Filled) && grid_.propagate();
        const long long filledGain = static_cast<long long>(grid_.mark() - here);
        if (filledHolds) {
          keepSolution();
          firstTry_.clear();
          for (std::size_t at = here + 1; at < grid_.mark(); ++at) {
            const int other = grid_.setAt(at);
            firstTry_.push_back({other, grid_.at(other)});
          }
        }
        grid_.undo(here);
        if (enough()) return true;
        const bool emptyHolds = grid_.assign(cell, Cell::Empty) && grid_.propagate();
        const long long emptyGain = static_cast<long long>(grid_.mark() - here);
        proven_.clear();
        if (emptyHolds) {
          keepSolution();
          if (filledHolds)
            for (const auto& [other, value] : firstTry_)
              if (grid_.at(other) == value) proven_.push_back({other, value});
        }
        grid_.undo(here);
        if (enough()) return true;

        if (!filledHolds && !emptyHolds) return false;
        if (!filledHolds || !emptyHolds) proven_.push_back({cell, filledHolds ? Cell::Filled : Cell::Empty});
        if (!proven_.empty()) {
          for (const auto& [other, value] : proven_)
            if (!grid_.assign(other, value)) return false;
          if (!grid_.propagate()) return false;
          tried = 0;
          continue;
        }
        // The cell whose weaker try still settles the most cells shrinks both branches.
        const long long score = std::min(filledGain, emptyGain) * 4096 + std::max(filledGain, emptyGain);
        if (score > bestScore) {
          bestScore = score;
          branch = Branch{cell, filledGain >= emptyGain ? Cell::Filled : Cell::Empty};
        }
      }
      if (grid_.unknownCells() == 0) {
        branch.reset();
        return true;
      }
      if (grid_.mark() == roundStart) break;  // nothing proven: the best try is the branch
      touchSince(roundStart);
    }
    if (!branch) branch = Branch{firstOpenCell(), Cell::Filled};
    return true;
  }

  void touchSince(std::size_t since) {
    for (std::size_t at = since; at < grid_.mark(); ++at) {
      const int cell = grid_.setAt(at);
      rowTouched_[static_cast<std::size_t>(cell / grid_.cols())] = 1;
      colTouched_[static_cast<std::size_t>(cell % grid_.cols())] = 1;
    }
  }

  int firstOpenCell() const {
    int cell = 0;
    while (grid_.at(cell) != Cell::Unknown) ++cell;
    return cell;
  }

  bool outOfTime() {
    if (!deadline_ || (++ticks_ & 31) != 0) return timedOut_;
    if (Clock::now() >= *deadline_) timedOut_ = true;
    return timedOut_;
  }

  void keepSolution() {
    if (grid_.unknownCells() != 0) return;
    Grid g = grid_.grid();
    for (const Grid& seen : report_.solutions)
      if (seen.cells == g.cells) return;
    report_.solutions.push_back(std::move(g));
  }

  Propagator& grid_;
  JudgeReport& report_;
  std::optional<Clock::time_point> deadline_;
  bool timedOut_ = false;
  unsigned ticks_ = 0;
  int depth_ = 0;
  std::vector<char> rowTouched_, colTouched_;
  std::size_t rootMark_;
  std::vector<std::pair<int, Cell>> firstTry_, proven_;
};

}  // namespace

JudgeReport judgePuzzle(const Puzzle& puzzle, std::chrono::milliseconds limit) {
  const auto started = Clock::now();
  JudgeReport report;
  auto finish = [&](Judgement judgement) {
    report.judgement = judgement;
    report.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    return report;
  };
  if (!cluesAreSound(puzzle)) return finish(Judgement::Contradictory);

  Propagator grid(puzzle);
  grid.queueAllLines();
  const bool consistent = grid.propagate();
  report.lineGrid = grid.grid();
  report.lineSolves = grid.lineSolves();
  if (!consistent) return finish(Judgement::Contradictory);
  if (grid.unknownCells() == 0) {
    report.solutions.push_back(report.lineGrid);
    return finish(Judgement::LineSolvable);
  }

  std::optional<Clock::time_point> deadline;
  if (limit.count() > 0) deadline = started + limit;
  Search search(grid, report, deadline);
  search.explore(grid.mark());
  report.lineSolves = grid.lineSolves();
  if (report.solutions.size() >= 2) return finish(Judgement::NotUnique);
  if (search.timedOut()) return finish(Judgement::Undecided);
  return finish(report.solutions.empty() ? Judgement::Contradictory : Judgement::NeedsSearch);
}

}  // namespace nonogram
