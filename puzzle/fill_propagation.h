#pragma once
// Constraint propagation for Fill puzzles. Every tile holds the set of paints still possible
// (a bit mask over "values": 0 is unpainted, 1 + i is the i-th palette colour), and every rule
// says "exactly `count` of these tiles take this value". Propagation narrows the sets until
// nothing more follows; it never guesses, so whatever it removes is truly impossible.

#include <cstdint>
#include <vector>

#include "puzzle/fill_puzzle.h"

namespace fill {

using Domain = std::uint16_t;

// How far the propagation looks: one rule at a time, or also two overlapping rules of one
// colour together (what a player does when two numbers share part of their blocks).
enum class Reasoning { Single, Pairs };

struct CountRule {
  std::vector<int> tiles;
  int value = 0;
  int count = 0;
};

struct Model {
  std::vector<int> valueColour;    // value -> colour id (value 0 -> kEmpty)
  std::vector<Domain> start;       // per tile, from the game's painting rules
  std::vector<CountRule> rules;
  std::vector<std::vector<int>> rulesOfTile;
  bool impossible = false;         // a shown number that no painting can satisfy

  // The shown numbers always; with `withTotals` also the colour totals of the win test,
  // which the player never sees.
  static Model build(const Puzzle& puzzle, bool withTotals);

  Domain bit(int value) const { return static_cast<Domain>(1u << value); }
  int colourOf(Domain single) const;  // colour of a one-value domain
};

class Propagator {
 public:
  Propagator(Model model, Reasoning reasoning);

  const Model& model() const { return model_; }

  // Narrows `domains` to a fixed point; false when some rule can no longer be met. When the
  // domains were at a fixed point before `changedTile` was narrowed, pass it to save work.
  bool run(std::vector<Domain>& domains, int changedTile = -1) const;

 private:
  struct Work;
  bool applyRule(size_t rule, Work& work) const;
  bool applyPair(size_t a, size_t b, Work& work) const;

  Model model_;
  Reasoning reasoning_;
  std::vector<std::pair<size_t, size_t>> pairs_;  // overlapping number blocks of one value
};

inline bool isSingleValue(Domain d) { return d != 0 && (d & (d - 1)) == 0; }

}  // namespace fill
