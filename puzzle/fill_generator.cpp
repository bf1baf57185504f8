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

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[next() % i]);
  }

 private:
  std::uint64_t state_;
};

std::string tileName(const Picture& picture, int tile) {
  return "row " + std::to_string(tile / picture.cols) + ", column " + std::to_string(tile % picture.cols);
}

std::string colourName(int id) { return id == kEmpty ? "unpainted" : "colour " + std::to_string(id); }

std::string reasoningName(Reasoning reasoning) {
  return reasoning == Reasoning::Pairs ? "pairs of numbers" : "single numbers";
}

// Why a picture whose every number is shown still cannot be solved by reasoning.
std::string explainFailure(const Picture& picture, const Puzzle& everything, Reasoning reasoning) {
  const SearchResult search = searchSolutions(everything, 2);
  if (search.solutions >= 2) {
    const std::vector<int>& a = search.paintings[0];
    const std::vector<int>& b = search.paintings[1];
    const auto differs = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
    return "the picture cannot be made unique: even with every number shown, " +
           tileName(picture, static_cast<int>(differs)) + " may be " +
           colourName(a[static_cast<size_t>(differs)]) + " or " +
           colourName(b[static_cast<size_t>(differs)]);
  }
  if (!search.complete)
    return "the picture cannot be solved by reasoning and the search gave up before proving it unique";
  if (search.solutions == 0) return "no painting fits the picture's own numbers";
  return "the picture is unique with every number shown, but a player would have to guess (reasoning with " +
         reasoningName(reasoning) + ")";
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
  level.error = checkPicture(picture);
  if (!level.error.empty()) return level;

  level.numbers = allNumbers(picture);
  level.shown.assign(level.numbers.size(), true);
  if (!solvable(picture, level.numbers, level.shown, options.reasoning)) {
    level.error = explainFailure(picture, makePuzzle(picture, level.numbers, level.shown), options.reasoning);
    return level;
  }

  Random random(options.seed);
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
  const auto giveBack = static_cast<size_t>(std::lround(share * static_cast<double>(hidden.size())));
  for (size_t i = 0; i < giveBack; ++i) level.shown[static_cast<size_t>(hidden[i])] = true;

  level.puzzle = makePuzzle(picture, level.numbers, level.shown);
  level.shownCount = static_cast<int>(std::count(level.shown.begin(), level.shown.end(), true));

  const SearchResult proof = searchSolutions(level.puzzle, 2);
  if (!proof.complete || proof.solutions != 1 || proof.paintings[0] != picture.cells) {
    level.error = "internal check failed: the chosen numbers do not pin down the picture";
    return level;
  }
  level.ok = true;
  return level;
}

std::string tileString(const GeneratedLevel& level, int r, int c) {
  const size_t tile = static_cast<size_t>(r * level.picture.cols + c);
  const int colour = level.picture.cells[tile];
  const std::string solution = colour == kEmpty ? "" : std::to_string(colour);
  if (!level.shown[tile] || !level.numbers[tile].present()) return "0 0 0||" + solution + "||";
  const Number& number = level.numbers[tile];
  return std::to_string(number.count) + " 1 0|" + std::to_string(number.colour) + "|" + solution + "||";
}

}  // namespace fill
