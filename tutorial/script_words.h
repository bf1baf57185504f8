#pragma once
// One line of a tip's script (a start condition, an action or an erase condition) as the
// words between single spaces: two spaces in a row make an empty word, a trailing space none.

#include <cstddef>
#include <string>
#include <vector>

using TWords = std::vector<std::string>;

TWords splitScriptLine(const std::string& line);
// Word i upper-cased; "" past the end.
std::string upperWord(const TWords& words, std::size_t i);
// Word i as an integer (leading blanks and a sign allowed); 0 past the end or for no number.
int numberWord(const TWords& words, std::size_t i);
// The line again, for messages.
std::string joinWords(const TWords& words);
