/*
 * Text helpers for the data formats: one scanning loop serves splitText and splitValues, advancing
 * one UTF-8 character at a time so a multi-byte character is never cut, and splitWords builds on
 * it. Trimming, line splitting, %s filling and integer reading are plain byte scans. No state is
 * kept between calls.
 */
#include "resources/split_text.h"

#include <cctype>
#include <climits>

namespace {

std::vector<std::string> split(const std::string& text, const std::string& separator, const std::string& openMark,
                               const std::string& closeMark, bool quotesProtect) {
  std::vector<std::string> pieces;
  std::string piece;
  bool insideMarks = false, insideQuotes = false;
  bool eitherMarkEmpty = openMark.empty() || closeMark.empty();
  std::size_t i = 0;
  while (i < text.size()) {
    if (quotesProtect && text[i] == '"') insideQuotes = !insideQuotes;
    bool separatorHere = !separator.empty() && text.compare(i, separator.size(), separator) == 0;
    // A separator yields the piece built so far, even an empty one: with "," the text ",a" gives
    // "" and "a".
    if (separatorHere && (!insideMarks || eitherMarkEmpty) && !insideQuotes) {
      pieces.push_back(piece);
      piece.clear();
      i += separator.size();
      continue;
    }
    // The character is compared and copied where it stands: every key lookup of a data file
    // comes through here.
    const std::size_t at = i, len = utf8CharLength(text, i);
    i += len;
    if (!openMark.empty()) {
      // A mark matches only when it is exactly one UTF-8 character. An empty closeMark never
      // matches, so marks once opened stay open, though the separator still splits then.
      const auto isMark = [&](const std::string& mark) { return mark.size() == len && text.compare(at, len, mark) == 0; };
      if (!insideMarks && isMark(openMark)) {
        insideMarks = true;
        continue;
      }
      if (isMark(closeMark)) {
        insideMarks = false;
        continue;
      }
    }
    piece.append(text, at, len);
  }
  // An empty last piece is dropped, so "a,b," gives two pieces and an empty text gives none.
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

std::size_t utf8CharLength(const std::string& text, std::size_t pos) {
  unsigned char lead = static_cast<unsigned char>(text[pos]);
  // Lead bytes below 0xC0, stray continuation bytes included, count as one byte. A longer length
  // holds only when it fits in the text and each following byte has the 10xxxxxx form. pos must be
  // below text.size().
  std::size_t len = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (pos + len > text.size()) return 1;
  for (std::size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return 1;
  return len;
}

std::vector<std::string> splitText(const std::string& text, const std::string& separator,
                                   const std::string& openMark, const std::string& closeMark) {
  return split(text, separator, openMark, closeMark, false);
}

std::vector<std::string> splitValues(const std::string& text, const std::string& separator,
                                     const std::string& openMark, const std::string& closeMark) {
  return split(text, separator, openMark, closeMark, true);
}

std::string trimText(const std::string& text) {
  std::size_t start = 0, end = text.size();
  while (start < end && static_cast<unsigned char>(text[start]) <= 32) ++start;
  while (end > start && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(start, end - start);
}

std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  std::size_t from = 0, used = 0;
  // The search resumes after the inserted value, so a "%s" inside a value stays as it is:
  // fillIn("%s of %s", {"3"}) gives "3 of %s".
  for (std::size_t mark = text.find("%s"); mark != std::string::npos && used < values.size();
       mark = text.find("%s", from)) {
    out += text.substr(from, mark - from);
    out += values[used++];
    from = mark + 2;
  }
  return out + text.substr(from);
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  for (const std::string& piece : splitText(text, " ", "", "")) {
    std::string word = trimText(piece);
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

bool leadingInteger(const std::string& text, long long& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Checked before each digit, so value * 10 + 9 can never exceed LLONG_MAX. No digits leave 0
    // and return true.
    if (value > (LLONG_MAX - 9) / 10) {
      value = negative ? LLONG_MIN : LLONG_MAX;
      return false;
    }
    value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  return true;
}

int textToInt(const std::string& text) {
  long long value = 0;
  // The overflow result is ignored and the value is clamped: "99999999999" gives INT_MAX.
  leadingInteger(text, value);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
