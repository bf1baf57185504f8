// The Picross level compiler: reads authored pictures, refuses any that a player
// could not solve by line reasoning to a single answer, and writes level files.
//
//   level_compiler --palette FILE [--data-root DIR] [--names FILE] [--stage-levels N] PICTURE...
//
// Without --data-root it only checks and reports each picture's difficulty. With
// --stage-levels it ends with a table of the catalogue levels taken N to a stage.

#include "tools/levels/compiler_io.h"
#include "tools/levels/level_writer.h"
#include "puzzle/picross_layout.h"
#include "tools/levels/palette.h"
#include "tools/levels/picross_picture.h"
#include "tools/levels/picture_source.h"
#include "tools/levels/stage_table.h"
#include "puzzle/nonogram_solver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The fraction of cells filled in the picture, or 0 when the picture has no cells.
double filledShare(const levelc::PictureSource& pic) {
  int filled = 0;
  for (int r = 0; r < pic.rowCount(); ++r)
    for (int c = 0; c < pic.colCount(); ++c) filled += pic.filled(r, c);
  const int cells = pic.rowCount() * pic.colCount();
  return cells > 0 ? double(filled) / cells : 0;
}

// Tutorial pictures are recognised by their file stem prefix. They are still checked and written,
// but they are left out of the stage table and the names file.
bool isTutorial(const std::string& path) {
  return std::filesystem::path(path).stem().string().rfind("level-tutorial-", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string palettePath, dataRoot, namesPath;
  int levelsPerStage = 0;
  std::vector<std::string> pictures;
  // Any argument that is not a flag followed by a value is treated as a picture path. That
  // includes unknown flags and a flag given as the last argument.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--palette" && i + 1 < argc) palettePath = argv[++i];
    else if (a == "--data-root" && i + 1 < argc) dataRoot = argv[++i];
    else if (a == "--names" && i + 1 < argc) namesPath = argv[++i];
    else if (a == "--stage-levels" && i + 1 < argc) levelsPerStage = std::atoi(argv[++i]);
    else pictures.push_back(a);
  }
  // These buffers are reused for every picture, and each step overwrites them before they are
  // read.
  std::string text, error;
  // Without a readable, parseable palette nothing is compiled. The loader has already printed the
  // reason.
  const auto palette = levelc::loadPaletteFile(palettePath);
  if (!palette) return 1;

  int failures = 0;
  std::vector<std::string> titles;
  std::vector<levelc::LevelFigures> figures;
  for (const auto& path : pictures) {
    // Each fault is counted and the loop moves on, so one run reports the faults of every picture.
    auto report = [&](const std::string& what) {
      std::fprintf(stderr, "%s: error: %s\n", path.c_str(), what.c_str());
      ++failures;
    };
    if (!levelc::readFile(path, text)) {
      report("cannot read the file");
      continue;
    }
    auto pic = levelc::parsePicture(text, path, error);
    if (!pic) {
      report(error);
      continue;
    }
    std::vector<int> ids;
    bool coloursOk = true;
    // Every colour is checked before giving up, so each colour missing from the palette is
    // reported. An id of 0 counts as not found.
    for (const auto& [ch, colour] : pic->colours) {
      int id = levelc::paletteIdFor(*palette, colour);
      if (id == 0) {
        report(std::string("colour of '") + ch + "' is not in the palette: " + colour.paletteName);
        coloursOk = false;
      }
    }
    if (!coloursOk) continue;
    auto puzzle = levelc::puzzleOf(*pic);
    // A picture must have one solution, then be solvable line by line, then get a layout. It is
    // rejected at the first test it fails.
    auto verdict = nonogram::judge(puzzle);
    if (!verdict.unique) {
      report("the picture has more than one solution" + levelc::openCellsOf(puzzle));
      continue;
    }
    if (!verdict.lineSolvable) {
      report("the picture cannot be solved line by line" + levelc::openCellsOf(puzzle));
      continue;
    }
    auto layout = picross::chooseLayout(puzzle, pic->size, error);
    if (!layout) {
      report(error);
      continue;
    }
    const double share = filledShare(*pic);
    std::printf("%-48s %2dx%-2d size %d  passes %2d  line solves %4d  picture tiles %3.0f %%  %s\n", path.c_str(),
                pic->rowCount(), pic->colCount(), layout->size, verdict.passes, verdict.lineSolves, share * 100,
                pic->title.c_str());
    if (!isTutorial(path)) {
      titles.push_back(pic->title);
      figures.push_back({pic->rowCount(), pic->colCount(), double(verdict.passes), share});
    }
    // Levels are written only when a data root is given, to DATA_ROOT/data/levelSA/STEM.lvl. A
    // write failure counts as a fault but does not stop the loop.
    if (!dataRoot.empty()) {
      auto out = std::filesystem::path(dataRoot) / "data" / "levelSA" /
                 (std::filesystem::path(path).stem().string() + ".lvl");
      if (!levelc::writeLevel(*pic, *palette, *layout, out.string(), error)) report(error);
    }
  }
  // Any fault ends the run with status 1 before the stage table is printed or the names file is
  // written.
  if (failures) return 1;
  if (levelsPerStage > 0)
    std::printf("\nPicross stages:\n%s",
                levelc::stageTable(figures, levelsPerStage, "line-solver passes", "picture tiles").c_str());
  // With no data root or no names path, writeNamesBelow returns true without writing.
  return levelc::writeNamesBelow(dataRoot, namesPath, titles) ? 0 : 1;
}
