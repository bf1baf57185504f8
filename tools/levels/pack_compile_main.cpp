// The bundled puzzle pack: authored pictures become the puzzle files a player could have
// brought. Pictures in a folder named "picross" become .non files with their goal, judged to
// have exactly one solution; pictures in a folder named "fill" become .fill files, made a level
// by the generator the game uses when it opens one. A picture that fails stops the build with
// its name. The index lists the written files, one name a line, in the order given.
//
//   pack_compiler --fill-palette FILE [--out DIR] [--by NAME] [--license ID] PICTURE...
//
// --by and --license are the credits of pictures that name none of their own; Fill pictures that
// name no difficulty go from gentle to hard (0.1 to 0.8) in the order given. Without --out it only
// checks and reports.

#include "puzzle/fill_file.h"
#include "puzzle/fill_level_setup.h"
#include "puzzle/nonogram_judge.h"
#include "puzzle/puzzle_file.h"
#include "tools/levels/compiler_io.h"
#include "tools/levels/fill_level.h"
#include "tools/levels/picross_picture.h"
#include "tools/levels/picture_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kLargestPicross = 50;  // the largest grid the game plays
constexpr std::chrono::milliseconds kJudgeLimit{20000};
constexpr double kEasiestFill = 0.1, kHardestFill = 0.8;

struct Credits {
  std::string author, license;
};

struct Made {
  std::string fileName;  // "" when the picture failed
  std::string text;
  std::string report;
};

std::string picrossFile(const levelc::PictureSource& pic, const Credits& credits, std::string& report, std::string& error) {
  if (pic.rowCount() > kLargestPicross || pic.colCount() > kLargestPicross) {
    error = "the grid is larger than " + std::to_string(kLargestPicross) + " x " + std::to_string(kLargestPicross);
    return "";
  }
  nonogram::PuzzleFile file;
  file.puzzle = levelc::puzzleOf(pic);
  file.title = pic.title;
  file.author = credits.author;
  file.license = credits.license;
  file.goal = nonogram::Grid(pic.rowCount(), pic.colCount());
  for (int r = 0; r < pic.rowCount(); ++r)
    for (int c = 0; c < pic.colCount(); ++c)
      file.goal->at(r, c) = pic.filled(r, c) ? nonogram::Cell::Filled : nonogram::Cell::Empty;
  const auto judged = nonogram::judgePuzzle(file.puzzle, kJudgeLimit);
  if (judged.judgement != nonogram::Judgement::LineSolvable && judged.judgement != nonogram::Judgement::NeedsSearch) {
    error = std::string("the judge finds it ") + nonogram::judgementWord(judged.judgement) + levelc::openCellsOf(file.puzzle);
    return "";
  }
  char line[160];
  std::snprintf(line, sizeof line, "%2dx%-2d %-13s %6.0f ms", pic.rowCount(), pic.colCount(),
                nonogram::judgementWord(judged.judgement), judged.milliseconds);
  report = line;
  return nonogram::writeNonText(file);
}

std::string fillFile(const levelc::PictureSource& pic, const std::vector<levelc::PaletteEntry>& palette,
                     const Credits& credits, double difficulty, std::string& report, std::string& error) {
  const auto picture = levelc::fillPictureOf(pic, palette, error);
  if (!picture) return "";
  if (!fill::chooseLayout(picture->rows, picture->cols, std::nullopt, error)) return "";
  fill::FillFile file;
  file.picture = *picture;
  file.title = pic.title;
  file.author = credits.author;
  file.license = credits.license;
  file.difficulty = pic.difficulty.value_or(difficulty);
  const auto started = std::chrono::steady_clock::now();
  const auto level = fill::generateLevel(file.picture, fill::generatorOptionsFor(file));
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (!level.ok) {
    error = level.error;
    return "";
  }
  const std::string text = fill::writeFillText(file);
  const auto again = fill::readFillText(text);
  if (!again.file || !(*again.file == file)) {
    error = "the written file does not read back the same: " + again.error.text();
    return "";
  }
  char line[160];
  std::snprintf(line, sizeof line, "%2dx%-2d colours %zu  difficulty %.2f  shown %3d/%-3d %6.0f ms", picture->rows,
                picture->cols, level.puzzle.palette.size(), *file.difficulty, level.shownCount,
                picture->rows * picture->cols, ms);
  report = line;
  return text;
}

Made make(const std::string& path, const std::vector<levelc::PaletteEntry>& palette, const Credits& defaults,
          double fillDifficulty, std::string& error) {
  Made made;
  std::string text;
  if (!levelc::readFile(path, text)) {
    error = "cannot read the file";
    return made;
  }
  const auto pic = levelc::parsePicture(text, path, error);
  if (!pic) return made;
  const Credits credits{pic->author.empty() ? defaults.author : pic->author,
                        pic->license.empty() ? defaults.license : pic->license};
  const std::string folder = fs::path(path).parent_path().filename().string();
  const std::string stem = fs::path(path).stem().string();
  std::string report;
  if (folder == "picross") {
    made.text = picrossFile(*pic, credits, report, error);
    made.fileName = stem + ".non";
  } else if (folder == "fill") {
    made.text = fillFile(*pic, palette, credits, fillDifficulty, report, error);
    made.fileName = stem + ".fill";
  } else {
    error = "the picture is in neither a \"picross\" nor a \"fill\" folder";
  }
  if (!error.empty()) made.fileName.clear();
  made.report = report + "  " + pic->title;
  return made;
}

bool writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  std::string palettePath, outDir;
  Credits defaults;
  std::vector<std::string> pictures;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--fill-palette" && i + 1 < argc) palettePath = argv[++i];
    else if (a == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (a == "--by" && i + 1 < argc) defaults.author = argv[++i];
    else if (a == "--license" && i + 1 < argc) defaults.license = argv[++i];
    else pictures.push_back(a);
  }
  const auto palette = levelc::loadPaletteFile(palettePath);
  if (!palette) return 1;

  // Fill puzzles that name no difficulty of their own grow harder along the order given.
  const auto isFill = [](const std::string& path) { return fs::path(path).parent_path().filename() == "fill"; };
  const auto fillCount = std::count_if(pictures.begin(), pictures.end(), isFill);
  int fillPosition = 0;

  int failures = 0;
  std::vector<Made> written;
  for (const auto& path : pictures) {
    const double share = fillCount > 1 ? double(fillPosition) / double(fillCount - 1) : 0.0;
    const double difficulty = std::round((kEasiestFill + share * (kHardestFill - kEasiestFill)) * 100) / 100;
    if (isFill(path)) ++fillPosition;
    std::string error;
    Made made = make(path, *palette, defaults, difficulty, error);
    if (made.fileName.empty()) {
      std::fprintf(stderr, "%s: error: %s\n", path.c_str(), error.c_str());
      ++failures;
      continue;
    }
    std::printf("%-44s %s\n", path.c_str(), made.report.c_str());
    written.push_back(std::move(made));
  }
  if (failures) return 1;
  if (outDir.empty()) return 0;

  std::error_code ignored;
  fs::remove_all(outDir, ignored);  // a renamed or removed picture leaves no file behind
  fs::create_directories(outDir, ignored);
  std::string index;
  for (const auto& made : written) {
    if (!writeText(fs::path(outDir) / made.fileName, made.text)) {
      std::fprintf(stderr, "%s: error: cannot be written\n", (fs::path(outDir) / made.fileName).c_str());
      return 1;
    }
    index += made.fileName + "\n";
  }
  if (!writeText(fs::path(outDir) / "index.txt", index)) {
    std::fprintf(stderr, "%s: error: cannot be written\n", (fs::path(outDir) / "index.txt").c_str());
    return 1;
  }
  return 0;
}
