/*
 * Writes a puzzle file as the text format that readNonText reads: quoted credit lines, width and
 * height, a "rows" block and a "columns" block with one line of comma-separated runs per grid
 * line, then the goal as one quoted string of 1s and 0s, row by row, when the file has one.
 */
#include "puzzle/puzzle_file.h"

namespace nonogram {

namespace {

void addCredit(std::string& text, const char* keyword, const std::string& value) {
  // Only the text before the first line break is kept, because the reader takes one line per
  // keyword. An empty value writes no line at all.
  const std::string line = value.substr(0, value.find_first_of("\r\n"));
  if (!line.empty()) text += std::string(keyword) + " \"" + line + "\"\n";
}

void addBlock(std::string& text, const char* keyword, const std::vector<Clue>& clues) {
  text += std::string(keyword) + "\n";
  for (const Clue& runs : clues) {
    std::string line;
    for (int run : runs) line += (line.empty() ? "" : ",") + std::to_string(run);
    // A line without runs is written as "0", which the reader reads back as no runs.
    text += (line.empty() ? "0" : line) + "\n";
  }
}

}  // namespace

std::string writeNonText(const PuzzleFile& file) {
  std::string text;
  addCredit(text, "title", file.title);
  addCredit(text, "by", file.author);
  addCredit(text, "copyright", file.copyright);
  addCredit(text, "license", file.license);
  text += "width " + std::to_string(file.puzzle.cols) + "\nheight " + std::to_string(file.puzzle.rows) + "\n\n";
  addBlock(text, "rows", file.puzzle.rowClues);
  text += "\n";
  addBlock(text, "columns", file.puzzle.colClues);
  if (file.goal) {
    text += "\ngoal \"";
    for (int r = 0; r < file.goal->rows; ++r)
      for (int c = 0; c < file.goal->cols; ++c) text += file.goal->at(r, c) == Cell::Filled ? '1' : '0';
    text += "\"\n";
  }
  return text;
}

}  // namespace nonogram
