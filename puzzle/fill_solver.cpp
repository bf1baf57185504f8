/*
 * Solves Fill puzzles over per-tile domains, which are bit sets of candidate values. deduce runs
 * the propagator once on a model built with build's flag cleared and reads the fixed tiles as a
 * painting, which the game's own rules then judge. searchSolutions runs a depth-first Search: it
 * builds the model with the flag set, propagates, branches on the tile with the fewest candidates
 * and copies the domains for each candidate. It stops at the solution limit or when the node
 * budget runs out.
 */
#include "puzzle/fill_solver.h"

#include <bit>

namespace fill {

namespace {

// A tile whose domain still holds several values reads as kEmpty, the same as an unpainted tile.
std::vector<int> paintingOf(const Model& model, const std::vector<Domain>& domains) {
  std::vector<int> painting(domains.size(), kEmpty);
  for (size_t i = 0; i < domains.size(); ++i)
    if (isSingleValue(domains[i])) painting[i] = model.colourOf(domains[i]);
  return painting;
}

class Search {
 public:
  Search(const Puzzle& puzzle, int limit, long budget)
      : propagator_(Model::build(puzzle, true), Reasoning::Pairs), limit_(limit), budget_(budget) {}

  SearchResult run() {
    std::vector<Domain> domains = propagator_.model().start;
    visit(domains, -1);
    return result_;
  }

 private:
  // Every call spends one node, including branches the propagator then rejects. Running out clears
  // complete, which finished() sees, so every pending sibling stops as well.
  void visit(std::vector<Domain>& domains, int changedTile) {
    if (finished()) return;
    if (--budget_ < 0) {
      result_.complete = false;
      return;
    }
    if (!propagator_.run(domains, changedTile)) return;
    int branchTile = -1;
    int fewest = 0;
    for (size_t i = 0; i < domains.size(); ++i) {
      const int options = std::popcount(static_cast<unsigned>(domains[i]));
      // The tile with the fewest candidates above one is chosen, with the earliest tile winning
      // ties. Tiles already down to one value are never branched on.
      if (options > 1 && (branchTile < 0 || options < fewest)) {
        branchTile = static_cast<int>(i);
        fewest = options;
      }
    }
    // Propagation succeeded and no tile has a choice left, so every domain holds a single value
    // and the painting is a solution.
    if (branchTile < 0) {
      ++result_.solutions;
      result_.paintings.push_back(paintingOf(propagator_.model(), domains));
      return;
    }
    const Domain options = domains[static_cast<size_t>(branchTile)];
    // Each turn takes the lowest set bit (rest & -rest) and then clears it. Example: 0b1010
    // branches on 0b0010, then on 0b1000, then stops. Each branch works on its own copy of the
    // domains.
    for (Domain rest = options; rest != 0 && !finished(); rest &= static_cast<Domain>(rest - 1)) {
      std::vector<Domain> branch = domains;
      branch[static_cast<size_t>(branchTile)] = static_cast<Domain>(rest & -rest);
      visit(branch, branchTile);
    }
  }

  bool finished() const { return result_.solutions >= limit_ || !result_.complete; }

  Propagator propagator_;
  int limit_;
  long budget_;
  SearchResult result_;
};

}  // namespace

Deduction deduce(const Puzzle& puzzle, Reasoning reasoning) {
  const Propagator propagator(Model::build(puzzle, false), reasoning);
  std::vector<Domain> domains = propagator.model().start;
  Deduction deduction;
  // A failed propagation means the shown numbers alone contradict each other.
  if (!propagator.run(domains)) {
    deduction.contradiction = true;
    return deduction;
  }
  deduction.painting = paintingOf(propagator.model(), domains);
  for (Domain d : domains) {
    deduction.decided.push_back(isSingleValue(d));
    if (!isSingleValue(d)) ++deduction.undecidedTiles;
  }
  // Solved only if the deduced painting passes both of the game's own checks, colour totals
  // included.
  deduction.solved = paintingAllowed(puzzle, deduction.painting) && paintingWins(puzzle, deduction.painting);
  return deduction;
}

SearchResult searchSolutions(const Puzzle& puzzle, int limit, long nodeBudget) {
  return Search(puzzle, limit, nodeBudget).run();
}

}  // namespace fill
