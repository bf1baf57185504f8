/*
 * Loads localized text files as lists of lines and resolves bracketed references to a single line.
 * A line number or reference that is out of range or malformed yields BEYOND_TEXT_MARKER, while a
 * file that cannot be read stops the program.
 */
#include "resources/txt_file.h"

#include <cstdlib>
#include <iostream>

#include "resources/data_location.h"
#include "platform/files.h"
#include "platform/system.h"
#include "resources/split_text.h"

const std::string BEYOND_TEXT_MARKER = "(BEYOND TEXT ARRAY LENGTH!)";

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // Searching resumes after the inserted text, so a replacement that contains `from` is not
  // scanned again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::shared_ptr<TTxtFile> loadTxt(const std::string& path) {
  std::string real = replaceAll(path, "#LANG#", language);
  std::optional<std::string> text;
  if (files::kind(real) == files::Kind::FILE) text = files::readText(real);
  if (!text) {
    std::string message = "Cannot read the text file " + real + " (" + files::absolutePath(real) +
                          "). The game's files are incomplete; please reinstall the game.";
    std::cerr << message << std::endl;
    sys::messageBox(message);
    std::exit(1);
  }
  auto file = std::make_shared<TTxtFile>();
  file->txt = splitLines(*text);
  return file;
}

std::string getLine(const TTxtFile& file, int n) {
  if (n < 1 || n > file.lines()) return BEYOND_TEXT_MARKER;
  return file.txt[n - 1];
}

std::string getTextRef(const std::string& ref) {
  if (ref.size() < 2) return BEYOND_TEXT_MARKER;
  std::size_t first = utf8CharLength(ref, 0), last = ref.size() - 1;
  while (last > first && (static_cast<unsigned char>(ref[last]) & 0xC0) == 0x80) --last;
  std::vector<std::string> parts = splitText(ref.substr(first, last - first), "|", "", "");
  if (parts.size() < 2) return BEYOND_TEXT_MARKER;
  // The file is loaded again on each call. A line number that does not parse reads as 0, which
  // gives the marker.
  return getLine(*loadTxt(dataPrefix + parts[0]), textToInt(parts[1]));
}
