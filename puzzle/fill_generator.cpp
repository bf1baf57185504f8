/*
 * Generates a Fill level from a picture. It first picks one number per tile, trying other colours
 * on empty tiles until deduction can decide the whole picture. It then hides numbers in a seeded
 * random order, each only while the level stays solvable with the chosen reasoning, and gives back
 * a share of the hidden ones. verifyLevel rechecks any level on its own: every shown number fits
 * the picture, a search finds exactly one painting, and propagation alone reaches it. tileString
 * writes one tile in the level-file text format.
 */
#include "puzzle/fill_generator.h"

#include <algorithm>
#include <cmath>

#include "puzzle/fill_solver.h"

namespace fill {

namespace {

// Our own generator and shuffle: the standard distributions differ between libraries, and a
// level must come out the same on every machine.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}

  // Each call advances the state by a fixed step and mixes it with shifts and multiplications, so
  // equal seeds always give equal sequences.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    // Walks from the back: position i-1 swaps with an index drawn from 0..i-1, so n items take n-1
    // draws. Empty and one-item vectors are left unchanged.
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[next() % i]);
  }

 private:
  std::uint64_t state_;
};

std::string tileName(const Picture& picture, int tile) {
  // Tiles are row-major: with 5 columns, tile 12 is row 2, column 2.
  return "row " + std::to_string(tile / picture.cols) + ", column " + std::to_string(tile % picture.cols);
}

std::string colourName(int id) { return id == kEmpty ? "unpainted" : "colour " + std::to_string(id); }

std::string reasoningName(Reasoning reasoning) {
  return reasoning == Reasoning::Pairs ? "pairs of numbers" : "single numbers";
}

std::string guessNeeded(Reasoning reasoning) {
  return "a player would have to guess (reasoning with " + reasoningName(reasoning) + ")";
}

// "" when the search proves exactly one winning painting, else what it found.
std::string uniquenessProblem(const Picture& picture, const Puzzle& puzzle) {
  // Asking for at most two solutions is enough, because two prove ambiguity and their paintings
  // show a tile where they differ.
  const SearchResult search = searchSolutions(puzzle, 2);
  if (search.solutions >= 2) {
    const std::vector<int>& a = search.paintings[0];
    const std::vector<int>& b = search.paintings[1];
    // The first index where the two paintings disagree; for a = {1,0,2} and b = {1,2,2} it is 1.
    const auto differs = static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
    return tileName(picture, static_cast<int>(differs)) + " may be " + colourName(a[differs]) + " or " +
           colourName(b[differs]);
  }
  // The order matters. A second solution is reported even when the search was cut short, and an
  // incomplete search with one solution is never taken as proof.
  if (!search.complete) return "the search gave up before proving the painting unique";
  if (search.solutions == 0) return "no painting fits the numbers";
  return "";
}

// Why a picture whose every number is shown still cannot be solved by reasoning.
std::string explainFailure(const Picture& picture, const Puzzle& everything, Reasoning reasoning) {
  // First asks whether all the numbers together pin down one painting; if they do, what fell short
  // must be the reasoning.
  const std::string problem = uniquenessProblem(picture, everything);
  if (!problem.empty()) return "the picture cannot be made unique, even with every number shown: " + problem;
  return "the picture is unique with every number shown, but " + guessNeeded(reasoning);
}

// True when any in-grid tile of the 3x3 block centred on (r, c) is still undecided; positions off
// the grid are skipped.
bool blockHasUndecided(const Picture& picture, const Deduction& deduction, int r, int c) {
  for (int rr = r - 1; rr <= r + 1; ++rr)
    for (int cc = c - 1; cc <= c + 1; ++cc)
      if (picture.inside(rr, cc) && !deduction.decided[static_cast<size_t>(rr * picture.cols + cc)]) return true;
  return false;
}

// Every palette colour as a candidate number for the block at (r, c), with its true count. Colours
// present in the block come first, then the zero-count ones, each group in palette order.
std::vector<Number> alternativeNumbers(const Picture& picture, const std::vector<int>& palette, int r, int c) {
  std::vector<Number> found, absent;
  for (int id : palette) {
    const Number number{id, countInBlock(picture, r, c, id)};
    (number.count > 0 ? found : absent).push_back(number);
  }
  found.insert(found.end(), absent.begin(), absent.end());
  return found;
}

// An empty tile may carry a number in any colour. The first choice (the colour with most
// tiles) can leave part of the picture in doubt where another colour would settle it, so
// other colours are tried on empty tiles next to what stayed open: first those found in the
// block, then those that count zero there (such a number rules its colour out of the block).
std::vector<Number> chooseNumbers(const Picture& picture, Reasoning reasoning) {
  // Starts from allNumbers' first choice for every tile and measures it with a deduction over the
  // full set of numbers.
  std::vector<Number> numbers = allNumbers(picture);
  const std::vector<bool> everything(numbers.size(), true);
  const std::vector<int> palette = paletteOf(picture);
  Deduction best = deduce(makePuzzle(picture, numbers, everything), reasoning);
  constexpr int kPasses = 3;
  // At most three sweeps. A sweep keeps any swap that solves the puzzle or leaves fewer undecided
  // tiles. It stops early when a sweep improves nothing, or when the deduction is solved or
  // contradicts itself.
  for (int pass = 0; pass < kPasses && !best.solved && !best.contradiction; ++pass) {
    bool improved = false;
    for (int r = 0; r < picture.rows && !best.solved; ++r) {
      for (int c = 0; c < picture.cols && !best.solved; ++c) {
        // Only empty tiles are tried, and only where their block still holds an undecided tile,
        // which keeps the trials near what remains open.
        if (picture.at(r, c) != kEmpty || !blockHasUndecided(picture, best, r, c)) continue;
        const size_t tile = static_cast<size_t>(r * picture.cols + c);
        for (const Number& other : alternativeNumbers(picture, palette, r, c)) {
          // The first alternative that helps is kept and ends this tile's trials; otherwise the
          // tile's number is restored before the next alternative.
          if (other == numbers[tile]) continue;
          const Number kept = numbers[tile];
          numbers[tile] = other;
          Deduction trial = deduce(makePuzzle(picture, numbers, everything), reasoning);
          if (trial.solved || trial.undecidedTiles < best.undecidedTiles) {
            best = std::move(trial);
            improved = true;
            break;
          }
          numbers[tile] = kept;
        }
      }
    }
    if (!improved) break;
  }
  return numbers;
}

bool solvable(const Picture& picture, const std::vector<Number>& numbers, const std::vector<bool>& shown,
              Reasoning reasoning) {
  return deduce(makePuzzle(picture, numbers, shown), reasoning).solved;
}

}  // namespace

GeneratorOptions optionsForDifficulty(double difficulty, std::uint32_t seed) {
  const double d = std::clamp(difficulty, 0.0, 1.0);
  GeneratorOptions options;
  options.seed = seed;
  options.reasoning = d < 0.5 ? Reasoning::Single : Reasoning::Pairs;
  // Within each reasoning level, the gentler end keeps some of the redundant numbers.
  const double within = d < 0.5 ? d * 2.0 : (d - 0.5) * 2.0;
  options.extraNumbers = 0.4 * (1.0 - within);
  return options;
}

GeneratedLevel generateLevel(const Picture& picture, const GeneratorOptions& options) {
  GeneratedLevel level;
  level.picture = picture;
  // An invalid picture is returned with ok still false and checkPicture's message as the error.
  level.error = checkPicture(picture);
  if (!level.error.empty()) return level;

  level.numbers = chooseNumbers(picture, options.reasoning);
  level.shown.assign(level.numbers.size(), true);
  // If the level cannot be reasoned through even with every number shown, hiding numbers could not
  // help, so the picture is rejected here.
  if (!solvable(picture, level.numbers, level.shown, options.reasoning)) {
    level.error = explainFailure(picture, makePuzzle(picture, level.numbers, level.shown), options.reasoning);
    return level;
  }

  Random random(options.seed);
  // Tiles are tried for hiding in a shuffled order fixed by the seed. Each stays hidden only if
  // the level is still solvable without it, so which numbers end up hidden depends on this order.
  std::vector<int> order(level.numbers.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  random.shuffle(order);

  std::vector<int> hidden;
  for (int tile : order) {
    level.shown[static_cast<size_t>(tile)] = false;
    if (solvable(picture, level.numbers, level.shown, options.reasoning)) hidden.push_back(tile);
    else level.shown[static_cast<size_t>(tile)] = true;
  }

  // Showing more numbers never takes a deduction away, so the level stays solvable.
  random.shuffle(hidden);
  const double share = std::clamp(options.extraNumbers, 0.0, 1.0);
  // The share is rounded over the hidden tiles: with 0.2 and 12 hidden, lround(2.4) gives back 2.
  // Because hidden was shuffled, these are random ones.
  const auto giveBack = static_cast<size_t>(std::lround(share * static_cast<double>(hidden.size())));
  for (size_t i = 0; i < giveBack; ++i) level.shown[static_cast<size_t>(hidden[i])] = true;

  level.puzzle = makePuzzle(picture, level.numbers, level.shown);
  level.shownCount = static_cast<int>(std::count(level.shown.begin(), level.shown.end(), true));

  // The built level is checked again with verifyLevel, which searches and deduces on its own. A
  // failure means the steps above disagree with that check.
  const std::string problem = verifyLevel(picture, level.puzzle.shown, options.reasoning);
  if (!problem.empty()) {
    level.error = "internal check failed: " + problem;
    return level;
  }
  level.ok = true;
  return level;
}

// `shown` must have the picture's length. Each present number is checked against the picture
// before the costlier search and deduction run.
std::string verifyLevel(const Picture& solution, const std::vector<Number>& shown, Reasoning reasoning) {
  const std::string pictureProblem = checkPicture(solution);
  if (!pictureProblem.empty()) return pictureProblem;
  if (shown.size() != solution.cells.size()) return "the numbers do not match the picture's size";
  for (int r = 0; r < solution.rows; ++r) {
    for (int c = 0; c < solution.cols; ++c) {
      const Number& number = shown[static_cast<size_t>(r * solution.cols + c)];
      if (number.present() && !numberFits(solution, r, c, number))
        return "the number at " + tileName(solution, r * solution.cols + c) + " (" + colourName(number.colour) +
               ", " + std::to_string(number.count) + ") does not match the picture";
    }
  }
  // Every entry is marked shown because tiles without a number already hold no number in `shown`.
  const Puzzle puzzle = makePuzzle(solution, shown, std::vector<bool>(shown.size(), true));
  const std::string problem = uniquenessProblem(solution, puzzle);
  if (!problem.empty()) return problem;
  if (!deduce(puzzle, reasoning).solved) return guessNeeded(reasoning);
  return "";
}

std::string tileString(const GeneratedLevel& level, int r, int c) {
  const size_t tile = static_cast<size_t>(r * level.picture.cols + c);
  const int colour = level.picture.cells[tile];
  const std::string solution = colour == kEmpty ? "" : std::to_string(colour);
  // Hidden tiles and tiles without a number get count 0 and an empty number part, keeping only the
  // solution colour. An unpainted solution is written as nothing.
  if (!level.shown[tile] || !level.numbers[tile].present()) return "0 0 0||" + solution + "||";
  const Number& number = level.numbers[tile];
  // For example, a shown count of 3 in colour 2 over a tile painted 5 gives "3 1 0|2|5||".
  return std::to_string(number.count) + " 1 0|" + std::to_string(number.colour) + "|" + solution + "||";
}

}  // namespace fill
