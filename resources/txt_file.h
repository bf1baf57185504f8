#pragma once
// Localized text files: the lines of "txt/#LANG#/..." addressed by line number.

#include <memory>
#include <string>
#include <vector>

class TTxtFile {
 public:
  std::vector<std::string> txt;
  int lines() const { return static_cast<int>(txt.size()); }
};

// What a line outside the file reads as; it is shown on screen like any text.
extern const std::string BEYOND_TEXT_MARKER;

// Loads a text file, "#LANG#" replaced by the language. The text files are part of the
// installation: one that cannot be read ends the program with a message naming it.
std::shared_ptr<TTxtFile> loadTxt(const std::string& path);
// Line n counted from 1; BEYOND_TEXT_MARKER outside the file.
std::string getLine(const TTxtFile& file, int n);
// "[" + path + "|" + line number + "]" -> that line of dataPrefix + path.
std::string getTextRef(const std::string& ref);
