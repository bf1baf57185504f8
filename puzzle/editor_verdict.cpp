/*
 * Judges an editor picture and stamps the verdict with the picture's revision and mode, so a
 * caller can drop a verdict once the picture has changed. Picross is refused at once when empty;
 * otherwise the nonogram judge runs within the time limit, and the cells its line logic leaves
 * Unknown become the doubt. Fill first checks that the grid fits a screen layout, then runs the
 * level generator with the options a saved file would get. When the generator succeeds the verdict
 * records the numbers it shows. When it refuses, deduction runs again with every number shown, to
 * mark the tiles in doubt.
 */
#include "puzzle/editor_verdict.h"

#include <algorithm>
#include <cctype>

#include "puzzle/fill_file.h"
#include "puzzle/fill_generator.h"
#include "puzzle/fill_level_setup.h"
#include "puzzle/fill_solver.h"
#include "puzzle/nonogram_judge.h"
#include "puzzle/puzzle_file_level.h"

namespace editor {

namespace {

static_assert(kMaxSide <= kLargestPlayedSide, "every Picross grid the editor makes can be played");

void judgePicross(const EditorPicture& picture, std::chrono::milliseconds limit, EditorVerdict& verdict) {
  if (picture.empty()) {
    verdict.word = "empty";
    verdict.detail = "Draw a picture: an empty grid is no puzzle.";
    return;
  }
  const nonogram::JudgeReport report = nonogram::judgePuzzle(picture.clues(), limit);
  verdict.word = nonogram::judgementWord(report.judgement);
  verdict.milliseconds = report.milliseconds;
  // Only the two judgements that have exactly one solution count as playable.
  verdict.playable = report.judgement == nonogram::Judgement::LineSolvable ||
                     report.judgement == nonogram::Judgement::NeedsSearch;
  verdict.doubt.resize(report.lineGrid.cells.size());
  for (std::size_t i = 0; i < verdict.doubt.size(); ++i)
    verdict.doubt[i] = report.lineGrid.cells[i] == nonogram::Cell::Unknown;
  // This counts the doubt cells for the sentences below; with 3 Unknown cells the text reads
  // "stops with 3 cells open".
  const auto open = std::count(verdict.doubt.begin(), verdict.doubt.end(), true);
  switch (report.judgement) {
    case nonogram::Judgement::LineSolvable: verdict.detail = "One solution, found by line logic alone."; break;
    case nonogram::Judgement::NeedsSearch:
      verdict.detail = "One solution, but line logic stops with " + std::to_string(open) + " cells open: players must guess.";
      break;
    case nonogram::Judgement::NotUnique:
      verdict.detail = "More than one picture fits the clues; line logic leaves " + std::to_string(open) + " cells open.";
      break;
    case nonogram::Judgement::Contradictory: verdict.detail = "No picture fits the clues."; break;
    case nonogram::Judgement::Undecided: verdict.detail = "The judge ran out of time."; break;
  }
}

void judgeFill(const EditorPicture& picture, EditorVerdict& verdict) {
  const auto start = std::chrono::steady_clock::now();
  // The compiler takes seconds on the largest grids: a grid that cannot be played is not compiled.
  std::string why;
  // On failure chooseLayout fills `why`, which is quoted in the sentence. This early return leaves
  // milliseconds at 0.
  if (!fill::chooseLayout(picture.height(), picture.width(), std::nullopt, why)) {
    verdict.word = "too large";
    verdict.detail = "The grid is too large for the game screen: " + why + ".";
    return;
  }
  const fill::Picture colours = picture.fillPicture();
  // The options the saved file will be played with, so the numbers are those the player sees.
  fill::FillFile file;
  file.picture = colours;
  // savePuzzle writes no difficulty either, so both the verdict and the saved file use the default
  // difficulty and the same seed taken from the picture.
  const fill::GeneratorOptions options = fill::generatorOptionsFor(file);
  const fill::GeneratedLevel level = fill::generateLevel(colours, options);
  verdict.playable = level.ok;
  verdict.word = level.ok ? "ok" : "refused";
  if (level.ok) {
    // Tiles whose number is hidden keep a default Number.
    verdict.shown.assign(level.numbers.size(), fill::Number{});
    for (std::size_t i = 0; i < level.numbers.size(); ++i)
      if (level.shown[i]) verdict.shown[i] = level.numbers[i];
    verdict.shownCount = level.shownCount;
    verdict.detail = std::to_string(level.shownCount) + " of " + std::to_string(level.numbers.size()) + " numbers shown.";
  } else {
    verdict.detail = level.error + ".";
    // The generator's reason is turned into a sentence: a full stop is added and the first letter
    // is made upper case.
    verdict.detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(verdict.detail[0])));
    // With every number shown, the tiles reasoning still cannot settle are those in doubt.
    if (!level.numbers.empty()) {
      const std::vector<bool> every(level.numbers.size(), true);
      // Deduction runs on the same picture and numbers with every number visible, using the
      // generator's reasoning options.
      const fill::Deduction deduction = fill::deduce(fill::makePuzzle(colours, level.numbers, every), options.reasoning);
      verdict.doubt.resize(deduction.decided.size());
      for (std::size_t i = 0; i < deduction.decided.size(); ++i) verdict.doubt[i] = !deduction.decided[i];
    }
  }
  // This is wall-clock time for the whole Fill path, generator and deduction included.
  verdict.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

EditorVerdict judgePicture(const EditorPicture& picture, std::chrono::milliseconds limit) {
  EditorVerdict verdict;
  verdict.revision = picture.revision();
  verdict.mode = picture.mode();
  if (picture.mode() == Mode::Picross) judgePicross(picture, limit, verdict);
  else judgeFill(picture, verdict);
  return verdict;
}

}  // namespace editor
