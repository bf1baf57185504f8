/*
 * Parses the picture text format into a PictureSource line by line: lines are trimmed, blank and
 * '#' lines are skipped, 'name: value' settings come first, then a colours section and a picture
 * section entered by their marker lines. Any failure returns nothing with 'line N: what' in the
 * error, so the first bad line stops the parse. Integers and colour specs go through helpers that
 * reject trailing text.
 */
#include "tools/levels/picture_source.h"

#include <cctype>
#include <sstream>

namespace levelc {

namespace {

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Accepts only a whole integer: "5" gives 5, but "5x" fails because text remains after the number.
bool toInt(const std::string& s, int& out) {
  std::istringstream in(s);
  int v;
  if (!(in >> v)) return false;
  std::string rest;
  if (in >> rest) return false;
  out = v;
  return true;
}

bool parseColour(const std::string& spec, ColourRef& out) {
  std::istringstream in(spec);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  // A single word not starting with a digit is a palette name; otherwise exactly three integers
  // from 0 to 255 are needed, so "78 170" or "300 0 0" fails.
  if (words.size() == 1 && !std::isdigit(static_cast<unsigned char>(words[0][0]))) {
    out.paletteName = words[0];
    return true;
  }
  if (words.size() != 3) return false;
  int v[3];
  for (int i = 0; i < 3; ++i)
    if (!toInt(words[i], v[i]) || v[i] < 0 || v[i] > 255) return false;
  out.rgb = {v[0], v[1], v[2]};
  return true;
}

}  // namespace

std::optional<PictureSource> parsePicture(const std::string& text, const std::string& path, std::string& error) {
  PictureSource pic;
  pic.path = path;
  enum class Section { Header, Colours, Picture } section = Section::Header;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    // Picture rows are trimmed too, and a row starting with '#' is taken as a comment.
    if (line.empty() || line[0] == '#') continue;
    if (line == "colours:") {
      section = Section::Colours;
      continue;
    }
    if (line == "picture:") {
      section = Section::Picture;
      continue;
    }
    if (section == Section::Picture) {
      // Every row must match the first row's length, and each character must already be declared,
      // so the colours section has to come before the picture.
      if (!pic.rows.empty() && line.size() != pic.rows[0].size()) return fail("picture rows differ in length");
      for (char ch : line)
        if (ch != '.' && !pic.colours.count(ch)) return fail(std::string("character '") + ch + "' has no colour");
      pic.rows.push_back(line);
      continue;
    }
    if (section == Section::Colours) {
      // The character, one blank, then the colour; '.' is kept for empty cells, and a repeated
      // character overwrites its earlier colour.
      if (line.size() < 3 || !std::isspace(static_cast<unsigned char>(line[1])) || line[0] == '.')
        return fail("expected a character, a blank and a colour");
      ColourRef ref;
      if (!parseColour(line.substr(2), ref)) return fail("bad colour '" + line.substr(2) + "'");
      pic.colours[line[0]] = ref;
      continue;
    }
    // Settings are read only before the first marker line; later lines belong to the current
    // section.
    size_t colon = line.find(':');
    if (colon == std::string::npos) return fail("expected 'name: value'");
    std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
    bool ok = true;
    if (key == "title") {
      pic.title = value;
      ok = !value.empty();
    } else if (key == "background") {
      int n = 0;
      pic.background = value;
      ok = value == "A" || (toInt(value, n) && n >= 1 && n <= 9);  // background 10 is written A
    } else if (key == "maxMistakes") {
      ok = toInt(value, pic.maxMistakes) && pic.maxMistakes >= 1;
    } else if (key == "hints") {
      ok = toInt(value, pic.hints) && pic.hints >= 0 && pic.hints <= 9;
    } else if (key == "size") {
      int s = 0;
      ok = toInt(value, s) && s >= 0 && s <= 4;
      if (ok) pic.size = s;
    } else if (key == "music") {
      ok = toInt(value, pic.music) && pic.music >= 0;
    } else if (key == "difficulty") {
      std::istringstream v(value);
      double d = -1;
      std::string rest;
      ok = static_cast<bool>(v >> d) && !(v >> rest) && d >= 0 && d <= 1;
      if (ok) pic.difficulty = d;
    } else if (key == "numbers") {
      ok = value == "all";
      pic.allNumbers = ok;
    } else if (key == "by") {
      pic.author = value;
    } else if (key == "license") {
      pic.license = value;
    } else if (key == "modXY") {
      std::istringstream v(value);
      ok = static_cast<bool>(v >> pic.modDown >> pic.modRight);
    } else {
      return fail("unknown setting '" + key + "'");
    }
    if (!ok) return fail("bad value for '" + key + "'");
  }
  // Checked after the last line, so the error carries the final line number.
  if (pic.title.empty()) return fail("no title");
  if (pic.rows.empty()) return fail("no picture");
  return pic;
}

}  // namespace levelc
