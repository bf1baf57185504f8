/*
 * Builds the rule model of a Fill puzzle and narrows each tile's set of possible values to a fixed
 * point. Model::build turns each shown number into a count rule over its 3x3 block. On request it
 * adds one whole-grid rule per colour total and one for unpainted tiles, and it indexes rules by
 * tile. Propagator lists overlapping same-value block pairs. run applies single rules from a queue
 * until the queue drains; with Pairs reasoning it then examines pairs that involve changed rules,
 * repeating while they produce new work. Any rule that can no longer be met ends the run with
 * false.
 */
#include "puzzle/fill_propagation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <deque>
#include <span>

namespace fill {

namespace {

// Pairs are formed between numbers' blocks only: pairing a block with a whole-grid colour
// total costs a grid-sized scan and teaches little.
constexpr size_t kBlockTiles = 9;

// The in-grid tiles of the 3x3 block centred on (r, c), row-major: 9 inside the grid, 6 on an
// edge, 4 at a corner.
std::vector<int> blockTiles(const Puzzle& puzzle, int r, int c) {
  std::vector<int> tiles;
  for (int rr = std::max(0, r - 1); rr <= std::min(puzzle.rows - 1, r + 1); ++rr)
    for (int cc = std::max(0, c - 1); cc <= std::min(puzzle.cols - 1, c + 1); ++cc)
      tiles.push_back(rr * puzzle.cols + cc);
  return tiles;
}

}  // namespace

Model Model::build(const Puzzle& puzzle, bool withTotals) {
  Model model;
  // Value 0 is unpainted and palette colour i is value i + 1. valueOf searches from value 1, so it
  // returns -1 for kEmpty and for any colour outside the palette.
  model.valueColour.push_back(kEmpty);
  for (int id : puzzle.palette) model.valueColour.push_back(id);
  const auto valueOf = [&](int colour) {
    const auto it = std::find(model.valueColour.begin() + 1, model.valueColour.end(), colour);
    return it == model.valueColour.end() ? -1 : static_cast<int>(it - model.valueColour.begin());
  };

  const int tiles = puzzle.tileCount();
  // Every value is allowed at first: 3 palette colours give 4 values and a full mask of 0b1111. A
  // 16-bit Domain holds at most 16 values.
  const Domain full = static_cast<Domain>((1u << model.valueColour.size()) - 1);
  model.start.assign(static_cast<size_t>(tiles), full);
  // A shown list of the wrong length marks the model impossible before any rule is built.
  if (puzzle.shown.size() != static_cast<size_t>(tiles)) {
    model.impossible = true;
    return model;
  }

  for (int r = 0; r < puzzle.rows; ++r) {
    for (int c = 0; c < puzzle.cols; ++c) {
      const int tile = r * puzzle.cols + c;
      const Number& number = puzzle.shown[static_cast<size_t>(tile)];
      if (!number.present()) continue;
      if (number.colour == kCrossColour) {
        // The game crosses out the whole block of a zero and never counts anything for it.
        if (number.count != 0) model.impossible = true;
        for (int t : blockTiles(puzzle, r, c)) model.start[static_cast<size_t>(t)] &= model.bit(0);
        continue;
      }
      const int value = valueOf(number.colour);
      if (value < 0) {
        // A colour missing from the palette can never be painted, so it only counts zero.
        if (number.count != 0) model.impossible = true;
        model.start[static_cast<size_t>(tile)] &= model.bit(0);
        continue;
      }
      // The numbered tile itself is limited to unpainted or its number's colour; the count rule
      // then covers its whole block.
      model.start[static_cast<size_t>(tile)] &= static_cast<Domain>(model.bit(0) | model.bit(value));
      model.rules.push_back({blockTiles(puzzle, r, c), value, number.count});
    }
  }

  if (withTotals) {
    std::vector<int> all(static_cast<size_t>(tiles));
    for (int t = 0; t < tiles; ++t) all[static_cast<size_t>(t)] = t;
    int painted = 0;
    // Totals are read for every colour id from kCrossColour up to kColourIdLimit, and ids outside
    // the palette must total zero. The unpainted rule takes what the colours leave: 100 tiles with
    // totals 30 and 20 give 50 unpainted.
    for (int id = kCrossColour; id < kColourIdLimit; ++id) {
      const int total = puzzle.totals[static_cast<size_t>(id)];
      const int value = valueOf(id);
      if (value < 0) {
        if (total != 0) model.impossible = true;
        continue;
      }
      painted += total;
      model.rules.push_back({all, value, total});
    }
    model.rules.push_back({all, 0, tiles - painted});
  }

  // For each tile, the indices of the rules that cover it, in rule order; whole-grid rules appear
  // in every tile's list.
  model.rulesOfTile.assign(static_cast<size_t>(tiles), {});
  for (size_t i = 0; i < model.rules.size(); ++i)
    for (int t : model.rules[i].tiles) model.rulesOfTile[static_cast<size_t>(t)].push_back(static_cast<int>(i));
  return model;
}

int Model::colourOf(Domain single) const {
  // The index of the lowest set bit is the value: 0b0100 is value 2.
  return valueColour[static_cast<size_t>(std::countr_zero(static_cast<unsigned>(single)))];
}

Propagator::Propagator(Model model, Reasoning reasoning)
    : model_(std::move(model)), reasoning_(reasoning) {
  // Pairs are listed only between block-sized rules of the same value that share at least one
  // tile, each pair once with a < b.
  if (reasoning_ != Reasoning::Pairs) return;
  for (size_t a = 0; a < model_.rules.size(); ++a) {
    if (model_.rules[a].tiles.size() > kBlockTiles) continue;
    std::vector<size_t> partners;
    for (int t : model_.rules[a].tiles)
      for (int b : model_.rulesOfTile[static_cast<size_t>(t)])
        if (static_cast<size_t>(b) > a && model_.rules[static_cast<size_t>(b)].value == model_.rules[a].value &&
            model_.rules[static_cast<size_t>(b)].tiles.size() <= kBlockTiles)
          partners.push_back(static_cast<size_t>(b));
    // Sorting and removing duplicates keeps each partner once even when the two blocks share
    // several tiles.
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (size_t b : partners) pairs_.emplace_back(a, b);
  }
}

// `domains` is the caller's vector, narrowed in place.
struct Propagator::Work {
  std::vector<Domain>& domains;
  const Model& model;
  std::deque<size_t> queue;
  std::vector<char> queued;
  std::vector<char> touched;  // rules whose tiles changed since their pairs were last looked at

  void narrow(int tile, Domain to) {
    Domain& d = domains[static_cast<size_t>(tile)];
    // An unchanged domain queues nothing, which is what lets the queue drain.
    if (d == to) return;
    d = to;
    for (int rule : model.rulesOfTile[static_cast<size_t>(tile)]) {
      touched[static_cast<size_t>(rule)] = 1;
      // queued keeps each rule in the queue at most once; touched stays set until the pair phase
      // reads it.
      if (!queued[static_cast<size_t>(rule)]) {
        queued[static_cast<size_t>(rule)] = 1;
        queue.push_back(static_cast<size_t>(rule));
      }
    }
  }

  // All candidates of `value` among `tiles` take it (on) or lose it (off).
  template <typename Tiles>
  void settle(const Tiles& tiles, Domain bit, bool on) {
    for (int t : tiles) {
      const Domain d = domains[static_cast<size_t>(t)];
      // Only tiles still undecided about the value are narrowed; tiles that exclude it or are
      // already fixed to it stay as they are.
      if ((d & bit) && d != bit) narrow(t, on ? bit : static_cast<Domain>(d & ~bit));
    }
  }
};

bool Propagator::applyRule(size_t index, Work& work) const {
  const CountRule& rule = model_.rules[index];
  const Domain bit = model_.bit(rule.value);
  // must counts tiles fixed to the value and can counts those still allowing it. The rule fails
  // when must exceeds count or can falls short of it. If can equals count, every candidate takes
  // the value; if must equals count, the rest lose it. For example, count 2 with can 2 and must 1
  // fixes the other candidate.
  int must = 0;
  int can = 0;
  for (int t : rule.tiles) {
    const Domain d = work.domains[static_cast<size_t>(t)];
    if (d & bit) ++can;
    if (d == bit) ++must;
  }
  if (must > rule.count || can < rule.count) return false;
  if (must == can) return true;
  if (can == rule.count) work.settle(rule.tiles, bit, true);
  else if (must == rule.count) work.settle(rule.tiles, bit, false);
  return true;
}

// Two rules of one value: the shared tiles hold some x of it, bounded by both counts; what
// that bound leaves for each rule's own tiles and for the shared ones may settle them.
bool Propagator::applyPair(size_t a, size_t b, Work& work) const {
  const CountRule& ruleA = model_.rules[a];
  const CountRule& ruleB = model_.rules[b];
  const Domain bit = model_.bit(ruleA.value);
  struct Region {
    std::array<int, kBlockTiles> tiles{};
    size_t size = 0;
    int must = 0;
    int can = 0;
    void add(int t, Domain d, Domain bit) {
      tiles[size++] = t;
      if (d & bit) ++can;
      if (d == bit) ++must;
    }
    std::span<const int> list() const { return {tiles.data(), size}; }
  } onlyA, onlyB, shared;
  for (int t : ruleA.tiles) {
    const bool inB = std::find(ruleB.tiles.begin(), ruleB.tiles.end(), t) != ruleB.tiles.end();
    (inB ? shared : onlyA).add(t, work.domains[static_cast<size_t>(t)], bit);
  }
  for (int t : ruleB.tiles)
    if (std::find(ruleA.tiles.begin(), ruleA.tiles.end(), t) == ruleA.tiles.end())
      onlyB.add(t, work.domains[static_cast<size_t>(t)], bit);

  // low and high bound how many of the value the shared tiles hold. For example, if A needs 3 with
  // 1 candidate of its own, shared holds at least 2. If B needs 2 with 1 own tile already fixed,
  // shared holds at most 1, so the pair contradicts.
  const int low = std::max({shared.must, ruleA.count - onlyA.can, ruleB.count - onlyB.can});
  const int high = std::min({shared.can, ruleA.count - onlyA.must, ruleB.count - onlyB.must});
  if (low > high) return false;

  // A region is settled in full when even its least amount fills all its candidates, or its most
  // is no more than what is already fixed.
  const auto settleRange = [&](const Region& region, int least, int most) {
    if (region.must == region.can) return;
    if (least >= region.can) work.settle(region.list(), bit, true);
    else if (most <= region.must) work.settle(region.list(), bit, false);
  };
  settleRange(shared, low, high);
  // Each rule's own tiles hold count minus the shared amount, so the shared high gives their lower
  // bound and the shared low their upper bound.
  settleRange(onlyA, ruleA.count - high, ruleA.count - low);
  settleRange(onlyB, ruleB.count - high, ruleB.count - low);
  return true;
}

bool Propagator::run(std::vector<Domain>& domains, int changedTile) const {
  // An empty domain anywhere means a contradiction already exists.
  if (model_.impossible || domains.size() != model_.start.size()) return false;
  for (Domain d : domains)
    if (d == 0) return false;
  const size_t ruleCount = model_.rules.size();
  // A changedTile outside the grid, including the default -1, queues every rule.
  const bool everything = changedTile < 0 || static_cast<size_t>(changedTile) >= domains.size();
  Work work{domains, model_, {}, std::vector<char>(ruleCount, everything), std::vector<char>(ruleCount, everything)};
  if (everything) {
    for (size_t i = 0; i < ruleCount; ++i) work.queue.push_back(i);
  } else {
    for (int rule : model_.rulesOfTile[static_cast<size_t>(changedTile)]) {
      work.queued[static_cast<size_t>(rule)] = work.touched[static_cast<size_t>(rule)] = 1;
      work.queue.push_back(static_cast<size_t>(rule));
    }
  }

  while (true) {
    while (!work.queue.empty()) {
      const size_t rule = work.queue.front();
      work.queue.pop_front();
      work.queued[rule] = 0;
      if (!applyRule(rule, work)) return false;
    }
    if (reasoning_ != Reasoning::Pairs) return true;
    // touched is taken and reset before the pairs run, so changes the pairs make are looked at in
    // the next round.
    const std::vector<char> look = std::move(work.touched);
    work.touched.assign(ruleCount, 0);
    bool looked = false;
    for (const auto& [a, b] : pairs_) {
      if (!look[a] && !look[b]) continue;
      looked = true;
      if (!applyPair(a, b, work)) return false;
    }
    // Stops when no pair involved a changed rule, or when the pairs narrowed nothing and queued no
    // rule; otherwise the single rules run again.
    if (!looked || work.queue.empty()) return true;
  }
}

}  // namespace fill
