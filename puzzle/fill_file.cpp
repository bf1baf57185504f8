/*
 * Reads and writes .fill text. A Reader walks the lines through three sections: the header
 * settings, the colour list and the picture rows. readFillText limits the size, drops a UTF-8 byte
 * order mark, splits the text on any line ending, trims each line and feeds it to Reader::take.
 * The first refusal returns that line's number and the reason. At the end a picture must exist and
 * pass checkPicture; either failure is reported at the "picture:" line. writeFillText writes the
 * settings, gives each palette colour a letter and writes the rows. generatorOptionsFor seeds the
 * generator with a hash of the picture.
 */
#include "puzzle/fill_file.h"

#include "platform/files.h"

#include <array>
#include <cctype>
#include <charconv>
#include <map>

namespace fill {

namespace {

// '\n' is not listed because lines are already split on it.
bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// A character as a message can show it: itself when printable, else its byte value.
std::string shown(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  // 'a' shows as "'a'"; a tab shows as "the byte 0x09", and a space as "the byte 0x20".
  if (byte > 32 && byte < 127) return std::string("'") + ch + "'";
  static const char* const kHex = "0123456789ABCDEF";
  return std::string("the byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// Characters that can stand for a colour: printable, not a blank, not the empty cell or the
// comment mark.
bool canBeColour(char ch) { return ch > 32 && ch < 127 && ch != '.' && ch != '#'; }

std::optional<double> difficultyOf(std::string_view s) {
  double value = -1;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string must be a number, so "0.5x" is refused. NaN also fails, because the range
  // comparisons are false for it.
  if (error != std::errc() || end != s.data() + s.size() || !(value >= 0 && value <= 1)) return std::nullopt;
  return value;
}

struct Reader {
  FillFile file;
  // Maps each character of the colour list to its colour id; the rows look their characters up
  // here.
  std::map<char, int> colours;
  // The line number of "picture:", or 0 while none has been read.
  int pictureLine = 0;

  enum class Section { Header, Colours, Picture } section = Section::Header;

  // "" when the line is taken, else why not.
  std::string take(std::string_view line) {
    // Empty lines and lines starting with '#' are skipped in every section; '#' cannot stand for a
    // colour, so no row needs to start with it.
    if (line.empty() || line.front() == '#') return "";
    const std::string key = lower(line);
    // Section headers match the whole trimmed line in any case, "Colors:" included.
    if (key == "colours:" || key == "colors:") {
      // The colour list can appear only once, before the picture. The picture may follow the
      // header directly, but then only rows of '.' are accepted.
      if (section != Section::Header)
        return section == Section::Colours ? "a second list of colours" : "the colours come before the picture";
      section = Section::Colours;
      return "";
    }
    if (key == "picture:") {
      if (section == Section::Picture) return "a second picture";
      section = Section::Picture;
      return "";
    }
    switch (section) {
      case Section::Header: return setting(line);
      case Section::Colours: return colour(line);
      case Section::Picture: return row(line);
    }
    return "";
  }

  std::string setting(std::string_view line) {
    // The line is split at the first colon, so a value may contain colons: "title: A: B" gives the
    // title "A: B".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return "expected \"name: value\"";
    const std::string key = lower(trim(line.substr(0, colon)));
    const std::string_view value = trim(line.substr(colon + 1));
    if (key == "title") file.title = value;
    else if (key == "by") file.author = value;
    else if (key == "license" || key == "licence") file.license = value;
    else if (key == "difficulty") {
      file.difficulty = difficultyOf(value);
      // The message quotes at most 20 characters of the value.
      if (!file.difficulty) return "the difficulty \"" + std::string(value.substr(0, 20)) + "\" is not a number from 0 to 1";
    }
    // Other settings are left to later versions of the game.
    return "";
  }

  std::string colour(std::string_view line) {
    // The line is already trimmed, so "r 2" is the shortest form accepted: a character, a blank,
    // then the id.
    if (line.size() < 3 || !isBlank(line[1])) return "expected a character, a blank and a colour id";
    const char ch = line[0];
    if (!canBeColour(ch)) return shown(ch) + " cannot stand for a colour";
    if (colours.count(ch)) return shown(ch) + " is given a colour twice";
    const std::string_view id = trim(line.substr(2));
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The id must be the whole rest of the line and lie strictly between kCrossColour and
    // kColourIdLimit; a negative id parses but fails the range test.
    if (error != std::errc() || end != id.data() + id.size() || value <= kCrossColour || value >= kColourIdLimit)
      return "the colour \"" + std::string(id.substr(0, 20)) + "\" of " + shown(ch) + " is not a colour id from " +
             std::to_string(kCrossColour + 1) + " to " + std::to_string(kColourIdLimit - 1);
    colours[ch] = value;
    return "";
  }

  std::string row(std::string_view line) {
    Picture& picture = file.picture;
    // The row count is taken before this row is added, so reaching the maximum means this row
    // would be one too many.
    if (line.size() > static_cast<std::size_t>(nonogram::kMaxFileSide))
      return "the picture is more than " + std::to_string(nonogram::kMaxFileSide) + " tiles wide";
    if (picture.rows == nonogram::kMaxFileSide)
      return "the picture has more than " + std::to_string(nonogram::kMaxFileSide) + " rows";
    const int width = static_cast<int>(line.size());
    // The first row fixes the width: a first row of 5 tiles and then a row of 4 gives "this row
    // has 4 tiles, the first 5".
    if (picture.rows > 0 && width != picture.cols)
      return "this row has " + std::to_string(width) + " tiles, the first " + std::to_string(picture.cols);
    for (char ch : line) {
      if (ch == '.') {
        picture.cells.push_back(kEmpty);
        continue;
      }
      const auto found = colours.find(ch);
      if (found == colours.end()) return shown(ch) + " has no colour";
      picture.cells.push_back(found->second);
    }
    picture.cols = width;
    ++picture.rows;
    return "";
  }
};

FillFileRead refuse(int line, std::string reason) {
  FillFileRead read;
  read.error = {line, std::move(reason)};
  return read;
}

}  // namespace

bool FillFile::operator==(const FillFile& other) const {
  return picture.rows == other.picture.rows && picture.cols == other.picture.cols &&
         picture.cells == other.picture.cells && title == other.title && author == other.author &&
         license == other.license && difficulty == other.difficulty;
}

FillFileRead readFillText(std::string_view text) {
  // The size is checked before any parsing.
  if (text.size() > nonogram::kMaxFileBytes) return refuse(0, "the file is larger than 1 MB");
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Reader reader;
  // Lines end in "\n", "\r\n" or a lone "\r".
  for (int number = 1;; ++number) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = trim(text.substr(0, end));
    // The number is recorded before take, and only outside the Picture section, so a second
    // "picture:" does not move it.
    if (reader.section != Reader::Section::Picture && lower(line) == "picture:") reader.pictureLine = number;
    const std::string why = reader.take(line);
    if (!why.empty()) return refuse(number, why);
    if (end == std::string_view::npos) break;
    // "\r\n" counts as one line ending, so "a\r\nb" is two lines, not three.
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  if (reader.file.picture.rows == 0) return refuse(reader.pictureLine, "the file has no picture");
  const std::string why = checkPicture(reader.file.picture);
  if (!why.empty()) return refuse(reader.pictureLine, why);
  FillFileRead read;
  read.file = std::move(reader.file);
  return read;
}

FillFileRead readFillFile(const std::string& path) {
  std::string text;
  const nonogram::ReadError error = nonogram::readCappedFile(path, text);
  if (!error.reason.empty()) return refuse(error.line, error.reason);
  return readFillText(text);
}

namespace {

// Each value is cut at its first line break and trimmed, so it stays on its own line of the file.
std::string oneLine(const std::string& text) { return std::string(trim(text.substr(0, text.find_first_of("\r\n")))); }

}  // namespace

std::string writeFillText(const FillFile& file) {
  std::string text;
  if (!file.title.empty()) text += "title: " + oneLine(file.title) + "\n";
  if (!file.author.empty()) text += "by: " + oneLine(file.author) + "\n";
  if (!file.license.empty()) text += "license: " + oneLine(file.license) + "\n";
  if (file.difficulty) {
    std::array<char, 32> number{};
    // to_chars with no format gives the shortest text that reads back to the same double, so the
    // difficulty survives a round trip.
    const auto end = std::to_chars(number.data(), number.data() + number.size(), *file.difficulty).ptr;
    text += "difficulty: " + std::string(number.data(), end) + "\n";
  }
  static const std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::map<int, char> letters;
  text += "colours:\n";
  for (int id : paletteOf(file.picture)) {
    // Letters come in palette order, at most 62 of them. A colour past the 62nd gets no letter,
    // and its cells are written as '?'.
    if (letters.size() == kLetters.size()) break;
    const char letter = kLetters[letters.size()];
    letters[id] = letter;
    text += std::string(1, letter) + " " + std::to_string(id) + "\n";
  }
  text += "picture:\n";
  for (int r = 0; r < file.picture.rows; ++r) {
    for (int c = 0; c < file.picture.cols; ++c) {
      const int id = file.picture.at(r, c);
      text += id == kEmpty ? '.' : letters.count(id) ? letters[id] : '?';
    }
    text += '\n';
  }
  return text;
}

GeneratorOptions generatorOptionsFor(const FillFile& file) {
  // Uses the 32-bit FNV-1a constants, applied to whole ints rather than bytes. The seed depends on
  // both sides and every cell, and a file without a difficulty uses the default of 0.5.
  std::uint32_t hash = 2166136261u;
  auto mix = [&](int value) { hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u; };
  mix(file.picture.rows);
  mix(file.picture.cols);
  for (int id : file.picture.cells) mix(id);
  return optionsForDifficulty(file.difficulty.value_or(kDefaultFileDifficulty), hash);
}

}  // namespace fill
