/*
 * Turns an editor picture and its credits into the text of its mode's file format, names the file
 * after the title and chooses where in a folder it goes. Picross text is built from the picture's
 * clues and its goal grid, and Fill text from its colour picture. savePuzzle ties these together:
 * it builds the text, makes the folder if it is missing, chooses the path and writes the file
 * atomically. Each failure is returned as a sentence in SaveResult.error.
 */
#include "puzzle/editor_file.h"

#include <cctype>

#include "platform/files.h"
#include "puzzle/fill_file.h"
#include "puzzle/puzzle_file.h"

namespace editor {

namespace {

// The name stops taking letters once it holds this many characters, hyphens included.
constexpr std::size_t kMaxNameLength = 40;

std::string nonText(const EditorPicture& picture, const Credits& credits) {
  nonogram::PuzzleFile file;
  file.puzzle = picture.clues();
  file.goal = picture.grid();
  file.title = credits.title;
  file.author = credits.author;
  file.license = credits.license;
  return nonogram::writeNonText(file);
}

std::string fillText(const EditorPicture& picture, const Credits& credits) {
  fill::FillFile file;
  file.picture = picture.fillPicture();
  file.title = credits.title;
  file.author = credits.author;
  file.license = credits.license;
  return fill::writeFillText(file);
}

}  // namespace

const char* extensionOf(Mode mode) { return mode == Mode::Picross ? ".non" : ".fill"; }

std::string puzzleFileText(const EditorPicture& picture, const Credits& credits) {
  return picture.mode() == Mode::Picross ? nonText(picture, credits) : fillText(picture, credits);
}

std::string fileNameFor(const std::string& title, Mode mode) {
  std::string name;
  bool gap = false;
  // Only ASCII letters and digits are kept, in lower case. Any run of other characters becomes one
  // '-' before the next kept character, so a leading or trailing run adds nothing: "  My cat!"
  // gives "my-cat".
  for (unsigned char ch : title) {
    if (std::isalnum(ch) && ch < 128) {
      if (gap && !name.empty()) name += '-';
      gap = false;
      if (name.size() < kMaxNameLength) name += static_cast<char>(std::tolower(ch));
    } else {
      gap = true;
    }
  }
  // A title with no letters or digits gives "puzzle.non" or "puzzle.fill".
  if (name.empty()) name = "puzzle";
  return name + extensionOf(mode);
}

std::string pathToSave(const std::string& folder, const std::string& title, Mode mode, const std::string& previous) {
  const std::string name = fileNameFor(title, mode);
  // The stem drops the extension so a number can go before it: "cat.fill" has the stem "cat".
  const std::string stem = name.substr(0, name.rfind('.'));
  // This tries "cat.fill", then "cat-2.fill", "cat-3.fill" and so on, and stops at the first path
  // that is free or equals `previous`.
  for (int n = 1;; ++n) {
    const std::string path = folder + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + extensionOf(mode));
    // Matching `previous` lets a save overwrite the file it made before instead of making a
    // numbered copy.
    if (path == previous || files::kind(path) == files::Kind::NOTHING) return path;
  }
}

SaveResult savePuzzle(const std::string& folder, const EditorPicture& picture, const Credits& credits,
                      const std::string& previous) {
  SaveResult result;
  const std::string text = puzzleFileText(picture, credits);
  // The kind is checked again after creating, so a folder that could not be made, or a plain file
  // at that path, ends with the error.
  if (files::kind(folder) == files::Kind::NOTHING) files::createFolder(folder);
  if (files::kind(folder) != files::Kind::FOLDER) {
    result.error = folder + " is not a folder that can be written";
    return result;
  }
  result.path = pathToSave(folder, credits.title, picture.mode(), previous);
  result.saved = files::writeAtomic(result.path, std::vector<unsigned char>(text.begin(), text.end()));
  if (!result.saved) result.error = result.path + " cannot be written";
  return result;
}

}  // namespace editor
