#pragma once
// Nonograms from files a player brings: the common text format (.non) and the XML of the
// public puzzle collections, black and white only. The files are untrusted: whatever they
// hold, a reader returns the puzzle or the line and the reason it was refused.

#include "puzzle/nonogram_solver.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nonogram {

constexpr int kMaxFileSide = 200;                 // rows or columns a file may have
constexpr std::size_t kMaxFileBytes = 1u << 20;  // larger files are not read

struct PuzzleFile {
  Puzzle puzzle;
  std::optional<Grid> goal;  // the picture, when the file gives one (it matches the clues)
  std::string title, author, copyright, license;
};

struct ReadError {
  int line = 0;  // 0 when the reason is not on one line
  std::string reason;
  std::string text() const;  // "line 7: reason", or the reason alone
};

struct PuzzleFileRead {
  std::optional<PuzzleFile> file;
  ReadError error;  // when there is no file
};

PuzzleFileRead readNonText(std::string_view text);
// The .non text readNonText reads back as `file`: its credits (each cut at its first line
// break), its size, its clues and, when it has one, its goal.
std::string writeNonText(const PuzzleFile& file);
PuzzleFileRead readPbnXml(std::string_view bytes);

// What a puzzle file holds, by its name (any case): a nonogram (".non", ".xml"), a Fill
// puzzle (".fill", fill_file.h), or nothing the game reads.
enum class PuzzleFileKind { None, Nonogram, Fill };
PuzzleFileKind puzzleFileKind(const std::string& path);
bool isPuzzleFileName(const std::string& path);  // any kind but None
// Reads a nonogram file of either kind, chosen by its name, at most kMaxFileBytes of it.
PuzzleFileRead readPuzzleFile(const std::string& path);

// The whole file into `text` when it is no larger than kMaxFileBytes; else the reason.
ReadError readCappedFile(const std::string& path, std::string& text);

extern const char* const kColourRefusal;  // "colour nonograms are not supported yet"

// What both readers hand over before the common checks (puzzle_file.cpp).
struct ClueLine {
  Clue runs;
  int line = 0;
};
struct PuzzleDraft {
  int width = 0, height = 0;  // 0 when the file does not say
  int widthLine = 0, heightLine = 0;
  std::optional<std::vector<ClueLine>> rows, columns;
  int rowsLine = 0, columnsLine = 0;
  std::optional<std::vector<std::string>> goal;  // rows of '0' / '1'
  int goalLine = 0;
  std::string title, author, copyright, license;
};
// Sizes, runs and the goal agree with each other and the limits, or the first reason why not.
PuzzleFileRead finishDraft(PuzzleDraft draft);

}  // namespace nonogram
