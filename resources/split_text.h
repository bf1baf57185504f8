#pragma once
// String splitting shared by the data formats.

#include <string>
#include <vector>

// Splits `text` at every `separator`. Characters equal to `openMark` / `closeMark` switch an
// inside-marks state and are dropped; inside marks the separator only splits when one of
// the marks is empty. Empty pieces between two separators are kept, an empty last piece is not.
std::vector<std::string> splitText(const std::string& text, const std::string& separator,
                                   const std::string& openMark, const std::string& closeMark);

// As splitText, but a separator inside double quotes never splits; the quotes are kept.
std::vector<std::string> splitValues(const std::string& text, const std::string& separator,
                                     const std::string& openMark, const std::string& closeMark);

// Removes blanks and control characters (codes up to 32) at both ends.
std::string trimText(const std::string& text);

// `text` with its "%s" marks replaced, in order, by `values`; marks left over stay as they are,
// values left over are dropped. Texts put names and numbers into a translated sentence this way.
std::string fillIn(const std::string& text, const std::vector<std::string>& values);

// Lines of a text: every line feed ends a line (kept even when empty); carriage returns stay
// part of their line; a non-empty remainder after the last line feed is the last line.
std::vector<std::string> splitLines(const std::string& text);

// The words between single blanks, trimmed, without empty ones.
std::vector<std::string> splitWords(const std::string& text);

// The integer at the start of `text`: leading blanks, an optional sign, digits; 0 when there
// are none. False (and the value saturated) when the digits overflow a long long.
bool leadingInteger(const std::string& text, long long& value);
// The same as an int, clamped to the int range.
int textToInt(const std::string& text);

// Number of bytes of the UTF-8 character starting at `pos` (1 for a stray byte).
std::size_t utf8CharLength(const std::string& text, std::size_t pos);
