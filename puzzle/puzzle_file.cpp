/*
 * Holds the checks both nonogram readers share and the choice of reader by file name. finishDraft
 * fills in a size the file leaves out, enforces the size limits, checks each clue block's line
 * count and that every line's runs fit, turns the goal's '0'/'1' rows into a Grid and requires its
 * clues to equal any given, filling in a missing block from it. readPuzzleFile refuses Fill files,
 * reads at most kMaxFileBytes through readCappedFile, and passes the text to the XML or the text
 * reader by extension.
 */
#include "puzzle/puzzle_file.h"

#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace nonogram {

const char* const kColourRefusal = "colour nonograms are not supported yet";

// A line of 0 leaves the reason alone, as for errors that belong to no single line.
std::string ReadError::text() const { return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason; }

namespace {

PuzzleFileRead refuse(int line, std::string reason) {
  PuzzleFileRead read;
  read.error = {line, std::move(reason)};
  return read;
}

std::string runsText(const Clue& runs) {
  std::string text;
  for (int run : runs) text += (text.empty() ? "" : " ") + std::to_string(run);
  return text;
}

// Each line's runs fit its length; a block's line count is the size it sets.
std::optional<PuzzleFileRead> checkBlock(const std::vector<ClueLine>& block, int count, int length, int blockLine,
                                         const char* lineName, const char* blockName) {
  if (static_cast<int>(block.size()) != count)
    return refuse(blockLine, std::string(blockName) + ": " + std::to_string(block.size()) + " lines of clues for " +
                                 std::to_string(count) + " " + blockName);
  for (std::size_t i = 0; i < block.size(); ++i) {
    long long need = 0;
    // Runs plus one gap before each run after the first: {3, 1, 2} needs 3, then 5, then 8 cells;
    // a line without runs needs 0.
    for (int run : block[i].runs) need += run + (need > 0 ? 1 : 0);
    if (need > length)
      return refuse(block[i].line, std::string(lineName) + " " + std::to_string(i + 1) + ": the runs " +
                                       runsText(block[i].runs) + " need " + std::to_string(need) + " cells, it has " +
                                       std::to_string(length));
  }
  return std::nullopt;
}

std::vector<Clue> runsOfBlock(const std::vector<ClueLine>& block) {
  std::vector<Clue> runs;
  for (const auto& line : block) runs.push_back(line.runs);
  return runs;
}

}  // namespace

PuzzleFileRead finishDraft(PuzzleDraft d) {
  // Sizes the file leaves out follow from its clue blocks or its goal.
  if (d.height == 0 && d.rows) d.height = static_cast<int>(d.rows->size()), d.heightLine = d.rowsLine;
  if (d.width == 0 && d.columns) d.width = static_cast<int>(d.columns->size()), d.widthLine = d.columnsLine;
  if (d.height == 0 && d.goal) d.height = static_cast<int>(d.goal->size()), d.heightLine = d.goalLine;
  if (d.width == 0 && d.goal && !d.goal->empty()) d.width = static_cast<int>((*d.goal)[0].size()), d.widthLine = d.goalLine;
  if (!d.rows && !d.columns && !d.goal) return refuse(0, "the file has neither clues nor a goal picture");
  if (d.width < 1 || d.height < 1) return refuse(0, "the size of the grid is missing");
  // The line blamed is the width's when the width is too large, else the height's.
  if (d.width > kMaxFileSide || d.height > kMaxFileSide)
    return refuse(d.width > kMaxFileSide ? d.widthLine : d.heightLine,
                  "the grid is " + std::to_string(d.width) + " x " + std::to_string(d.height) + ", more than " +
                      std::to_string(kMaxFileSide) + " x " + std::to_string(kMaxFileSide));
  // Without a goal both blocks are needed; the message names the column clues whenever the row
  // clues exist.
  if (!d.goal && (!d.rows || !d.columns))
    return refuse(0, std::string("the ") + (d.rows ? "column" : "row") + " clues are missing and there is no goal");

  PuzzleFile file;
  file.puzzle.rows = d.height;
  file.puzzle.cols = d.width;
  if (d.rows) {
    // Rows need height lines each fitting within width cells; columns the reverse.
    if (auto bad = checkBlock(*d.rows, d.height, d.width, d.rowsLine, "row", "rows")) return *bad;
    file.puzzle.rowClues = runsOfBlock(*d.rows);
  }
  if (d.columns) {
    if (auto bad = checkBlock(*d.columns, d.width, d.height, d.columnsLine, "column", "columns")) return *bad;
    file.puzzle.colClues = runsOfBlock(*d.columns);
  }
  if (d.goal) {
    const auto& rows = *d.goal;
    std::size_t cells = 0;
    for (const auto& row : rows) cells += row.size();
    // Exactly height rows, each width marks long; for a 5 wide, 3 high grid given 3 rows of 4
    // marks the message reads 12 cells against 15.
    const bool square = static_cast<int>(rows.size()) == d.height &&
                        std::all_of(rows.begin(), rows.end(), [&](const std::string& r) { return static_cast<int>(r.size()) == d.width; });
    if (!square)
      return refuse(d.goalLine, "the goal has " + std::to_string(cells) + " cells, the grid " +
                                    std::to_string(d.width * d.height));
    std::vector<std::vector<bool>> picture;
    Grid goal(d.height, d.width);
    for (int r = 0; r < d.height; ++r) {
      picture.emplace_back();
      for (int c = 0; c < d.width; ++c) {
        // Any mark other than '1' counts as empty.
        const bool filled = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '1';
        picture.back().push_back(filled);
        goal.at(r, c) = filled ? Cell::Filled : Cell::Empty;
      }
    }
    const Puzzle drawn = puzzleFromPicture(picture);
    // The clues drawn from the goal must equal each given block line by line; the first differing
    // row or column is refused at the goal's line.
    for (int r = 0; d.rows && r < d.height; ++r)
      if (drawn.rowClues[static_cast<std::size_t>(r)] != file.puzzle.rowClues[static_cast<std::size_t>(r)])
        return refuse(d.goalLine, "the goal does not match the clues of row " + std::to_string(r + 1));
    for (int c = 0; d.columns && c < d.width; ++c)
      if (drawn.colClues[static_cast<std::size_t>(c)] != file.puzzle.colClues[static_cast<std::size_t>(c)])
        return refuse(d.goalLine, "the goal does not match the clues of column " + std::to_string(c + 1));
    // A block the file leaves out is taken from the picture.
    if (!d.rows) file.puzzle.rowClues = drawn.rowClues;
    if (!d.columns) file.puzzle.colClues = drawn.colClues;
    file.goal = std::move(goal);
  }
  file.title = std::move(d.title);
  file.author = std::move(d.author);
  file.copyright = std::move(d.copyright);
  file.license = std::move(d.license);
  PuzzleFileRead read;
  read.file = std::move(file);
  return read;
}

namespace {

std::string lowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Lowered so that ".XML" and ".Non" match as well.
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext;
}

}  // namespace

PuzzleFileKind puzzleFileKind(const std::string& path) {
  const std::string ext = lowerExtension(path);
  if (ext == ".non" || ext == ".xml") return PuzzleFileKind::Nonogram;
  if (ext == ".fill") return PuzzleFileKind::Fill;
  return PuzzleFileKind::None;
}

bool isPuzzleFileName(const std::string& path) { return puzzleFileKind(path) != PuzzleFileKind::None; }

ReadError readCappedFile(const std::string& path, std::string& text) {
  if (files::kind(path) != files::Kind::FILE) return {0, "the file cannot be read"};
  std::error_code error;
  const auto size = std::filesystem::file_size(files::resolve(path), error);
  // A failed size query skips this check and leaves the limit to the capped read below.
  if (!error && size > kMaxFileBytes) return {0, "the file is larger than 1 MB"};
  const auto bytes = files::readBytes(path, kMaxFileBytes);
  if (!bytes) return {0, "the file cannot be read"};
  text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // An empty reason means success; readPuzzleFile tests exactly that.
  return {};
}

PuzzleFileRead readPuzzleFile(const std::string& path) {
  // Fill files are refused before anything is read.
  if (puzzleFileKind(path) == PuzzleFileKind::Fill) return refuse(0, "a Fill puzzle is not a nonogram");
  std::string text;
  const ReadError error = readCappedFile(path, text);
  if (!error.reason.empty()) return refuse(error.line, error.reason);
  // ".xml" goes to the XML reader; ".non" and any other name to the text reader.
  return lowerExtension(path) == ".xml" ? readPbnXml(text) : readNonText(text);
}

}  // namespace nonogram
