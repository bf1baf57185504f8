#pragma once
// Where and how the editor keeps a puzzle: its text in the file format of its mode, a file
// name made from its title, written atomically into the player's Puzzles folder.

#include <string>

#include "puzzle/editor_picture.h"

namespace editor {

struct Credits {
  std::string title, author, license;
};

inline constexpr const char* kDefaultLicense = "CC-BY-SA-4.0";

// ".non" for Picross, ".fill" for Fill.
const char* extensionOf(Mode mode);
// The file's whole text: .non with its goal, or .fill.
std::string puzzleFileText(const EditorPicture& picture, const Credits& credits);
// "my-cat.non" from "My cat!": letters and digits of the title, lower case, joined by '-'.
std::string fileNameFor(const std::string& title, Mode mode);

// The path in `folder` the puzzle is saved to: `previous` when it is in that folder under
// the name the title gives (saving again overwrites it), else the first name of
// "name.non", "name-2.non", ... that no file holds yet.
std::string pathToSave(const std::string& folder, const std::string& title, Mode mode, const std::string& previous);

struct SaveResult {
  bool saved = false;
  std::string path;
  std::string error;  // why not, when not saved
};
// Makes the folder when it is missing and writes the file atomically.
SaveResult savePuzzle(const std::string& folder, const EditorPicture& picture, const Credits& credits,
                      const std::string& previous);

}  // namespace editor
