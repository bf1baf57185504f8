// The Fill level compiler: turns authored colour pictures into Fill levels whose shown
// numbers have exactly one winning painting that a player can reach without guessing, and
// refuses any picture it cannot make so.
//
//   fill_level_compiler --palette FILE [--data-root DIR] [--names FILE] [--jobs N] [--stage-levels N] PICTURE...
//
// Pictures are taken in the order given; the catalogue levels (all but "l-tutorial*") grow
// harder along it unless a picture names its own difficulty. Without --data-root it only
// checks and reports; with --stage-levels it ends with a table of the catalogue levels
// taken N to a stage.

#include "tools/levels/compiler_io.h"
#include "tools/levels/fill_level.h"
#include "tools/levels/palette.h"
#include "tools/levels/picture_source.h"
#include "tools/levels/stage_table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

bool isTutorial(const std::string& path) {
  return std::filesystem::path(path).stem().string().rfind("l-tutorial", 0) == 0;
}

// The generator's seed comes from the file name, so a level stays the same when other
// pictures are added or reordered.
std::uint32_t seedFor(const std::string& path) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char ch : std::filesystem::path(path).stem().string()) hash = (hash ^ ch) * 16777619u;
  return hash;
}

struct Job {
  std::string path;
  double difficulty = 0;  // by position, unless the picture names one
  std::string error;
  std::string report;     // the line printed for a good level
  levelc::LevelFigures figures;
  std::optional<levelc::PictureSource> pic;
  std::optional<fill::Layout> layout;
  fill::GeneratedLevel level;
};

// Generation only: the level files are written afterwards, one at a time.
void generate(Job& job, const std::vector<levelc::PaletteEntry>& palette) {
  std::string text, error;
  if (!levelc::readFile(job.path, text)) {
    job.error = "cannot read the file";
    return;
  }
  job.pic = levelc::parsePicture(text, job.path, error);
  const auto& pic = job.pic;
  if (!pic) {
    job.error = error;
    return;
  }
  const auto picture = levelc::fillPictureOf(*pic, palette, error);
  if (!picture) {
    job.error = error;
    return;
  }
  job.layout = fill::chooseLayout(picture->rows, picture->cols, pic->size, error);
  const auto& layout = job.layout;
  if (!layout) {
    job.error = error;
    return;
  }
  const double difficulty = pic->difficulty.value_or(job.difficulty);
  fill::GeneratorOptions options = fill::optionsForDifficulty(difficulty, seedFor(job.path));
  if (pic->allNumbers) options.extraNumbers = 1.0;

  const auto start = std::chrono::steady_clock::now();
  job.level = fill::generateLevel(*picture, options);
  const fill::GeneratedLevel& level = job.level;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  if (!level.ok) {
    job.error = level.error;
    return;
  }
  char line[256];
  std::snprintf(line, sizeof line, "%-44s %2dx%-2d size %d  colours %d  difficulty %.2f %-6s shown %3d/%-3d %6lld ms  %s",
                job.path.c_str(), picture->rows, picture->cols, layout->size,
                static_cast<int>(level.puzzle.palette.size()), difficulty,
                options.reasoning == fill::Reasoning::Pairs ? "pairs" : "single", level.shownCount,
                picture->rows * picture->cols, static_cast<long long>(ms.count()), pic->title.c_str());
  job.report = line;
  job.figures = {picture->rows, picture->cols, difficulty, double(level.shownCount) / (picture->rows * picture->cols)};
}

}  // namespace

int main(int argc, char** argv) {
  std::string palettePath, dataRoot, namesPath;
  int jobs = 1, levelsPerStage = 0;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--palette" && i + 1 < argc) palettePath = argv[++i];
    else if (a == "--data-root" && i + 1 < argc) dataRoot = argv[++i];
    else if (a == "--names" && i + 1 < argc) namesPath = argv[++i];
    else if (a == "--jobs" && i + 1 < argc) jobs = std::clamp(std::atoi(argv[++i]), 1, 16);
    else if (a == "--stage-levels" && i + 1 < argc) levelsPerStage = std::atoi(argv[++i]);
    else pictures.push_back(a);
  }
  const auto palette = levelc::loadPaletteFile(palettePath);
  if (!palette) return 1;
  levelc::installFillColours(*palette);

  std::vector<Job> work;
  const auto catalogueCount = std::count_if(pictures.begin(), pictures.end(), [](auto& p) { return !isTutorial(p); });
  int position = 0;
  for (const auto& path : pictures) {
    Job job;
    job.path = path;
    if (!isTutorial(path)) job.difficulty = catalogueCount > 1 ? position++ / double(catalogueCount - 1) : 0.0;
    work.push_back(job);
  }

  // Each level is independent; the results are reported in the order given.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < work.size();) generate(work[i], *palette);
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < jobs; ++t) threads.emplace_back(worker);
  worker();
  for (auto& t : threads) t.join();

  int failures = 0;
  std::vector<std::string> titles;
  std::vector<levelc::LevelFigures> figures;
  for (auto& job : work) {
    if (job.error.empty() && !dataRoot.empty()) {
      const auto out = std::filesystem::path(dataRoot) / "data" / "levels" /
                       (std::filesystem::path(job.path).stem().string() + ".lvl");
      levelc::writeFillLevel(*job.pic, job.level, *job.layout, out.string(), job.error);
    }
    if (!job.error.empty()) {
      std::fprintf(stderr, "%s: error: %s\n", job.path.c_str(), job.error.c_str());
      ++failures;
      continue;
    }
    std::printf("%s\n", job.report.c_str());
    if (!isTutorial(job.path)) {
      titles.push_back(job.pic->title);
      figures.push_back(job.figures);
    }
  }
  if (failures) return 1;
  if (levelsPerStage > 0)
    std::printf("\nFill stages:\n%s", levelc::stageTable(figures, levelsPerStage, "difficulty knob", "shown numbers").c_str());
  return levelc::writeNamesBelow(dataRoot, namesPath, titles) ? 0 : 1;
}
