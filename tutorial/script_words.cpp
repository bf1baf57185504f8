/*
 * Helpers for tip script lines: a line is split on single spaces, a word is read upper-cased or as
 * an integer, with "" or 0 past the end, and the words are joined back for messages.
 */
#include "tutorial/script_words.h"

#include "platform/system.h"
#include "resources/split_text.h"

TWords splitScriptLine(const std::string& line) { return splitText(line, " ", "", ""); }

std::string upperWord(const TWords& words, std::size_t i) { return i < words.size() ? sys::utf8Upper(words[i]) : ""; }

int numberWord(const TWords& words, std::size_t i) { return i < words.size() ? textToInt(words[i]) : 0; }

std::string joinWords(const TWords& words) {
  std::string line;
  // Words are joined with exactly one space between them, so an empty word from a double space
  // comes back as two spaces.
  for (std::size_t i = 0; i < words.size(); ++i) line += (i ? " " : "") + words[i];
  return line;
}
