/*
 * Finds what a data file names by cutting its text into words at blanks, quotes, '=', ',', ';' and
 * braces. Any word ending in a known extension counts as a path, and in GUI scripts so does the
 * word after "GFX =" or "LUASCRIPT". Level files add their background picture and music numbers,
 * read per line as key and first value. Words with '|' and incbin:: words are left out.
 */
#include "references.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace check {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The test is case-insensitive, and texts and scripts count as well as media, so they are required
// too.
bool namesAFile(const std::string& token) {
  const std::string l = lower(token);
  for (const char* ext : {".png", ".jpg", ".jpeg", ".ogg", ".wav", ".ttf", ".gui", ".lvl", ".dat", ".txt", ".lua"})
    if (endsWith(l, ext)) return true;
  return false;
}

bool isSeparator(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '=' || c == ',' || c == ';' || c == '{' ||
         c == '}';
}

// Words between separators; with `keepEquals`, each "=" is a word of its own.
std::vector<std::string> tokens(const std::string& text, bool keepEquals = false) {
  std::vector<std::string> out;
  std::string current;
  // Example: `gfx = "a.png", b` gives gfx, =, a.png, b with keepEquals and gfx, a.png, b without.
  for (char c : text) {
    if (isSeparator(c)) {
      if (!current.empty()) out.push_back(current);
      current.clear();
      if (keepEquals && c == '=') out.push_back("=");
    } else {
      current += c;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

// Entries "key = value, ..." of a key/value file, one line each: the key in lower case and
// the first value without quotes.
std::vector<std::pair<std::string, std::string>> firstValues(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    // The key side must be a single word; lines without '=' or without a value are skipped and
    // values after the first ignored, so `actMusicN = 3, 5` gives ("actmusicn", "3").
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const auto key = tokens(line.substr(0, eq)), values = tokens(line.substr(eq + 1));
    if (key.size() == 1 && !values.empty()) out.emplace_back(lower(key[0]), values[0]);
  }
  return out;
}

// "gfx/backgrounds/background_3.jpg" -> 3; "..._A.jpg" -> 10; 0 when there is no number.
int backgroundNumber(const std::string& path) {
  std::string stem = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find('.'));
  // The number is whatever follows the first '_' of the file name cut at its first '.'; atoi gives
  // 0 when that is not a number.
  const auto bar = stem.find('_');
  if (bar == std::string::npos) return 0;
  const std::string part = stem.substr(bar + 1);
  if (part == "A" || part == "a") return 10;
  return std::atoi(part.c_str());
}

}  // namespace

References referencesIn(const std::string& relative, const std::string& text) {
  References refs;
  const std::string ext = lower(relative.substr(relative.find_last_of('.') == std::string::npos
                                                    ? relative.size()
                                                    : relative.find_last_of('.')));
  const std::vector<std::string> words = tokens(text, true);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "=" || word.find('|') != std::string::npos || word.rfind("incbin::", 0) == 0)
      continue;  // atlas references are checked apart
    // In a GUI script, "GFX = picture" and "LUASCRIPT script" name a file whatever it looks like.
    const bool guiPath = ext == ".gui" && ((i >= 2 && words[i - 1] == "=" && lower(words[i - 2]) == "gfx") ||
                                           (i >= 1 && lower(words[i - 1]) == "luascript"));
    if (guiPath || namesAFile(word)) refs.paths.push_back(word);
  }
  // The last non-empty "background" line wins, and every "actmusicn" line adds a number, a
  // non-numeric value reading as 0. The background joins the paths unless that exact string is
  // already there, and each level gives exactly one background number.
  if (ext == ".lvl") {
    std::string background = "gfx/backgrounds/background_1.jpg";  // what an empty value means
    for (const auto& [key, value] : firstValues(text)) {
      if (key == "background" && !value.empty()) background = value;
      if (key == "actmusicn") refs.musicNumbers.push_back(std::atoi(value.c_str()));
    }
    if (std::find(refs.paths.begin(), refs.paths.end(), background) == refs.paths.end())
      refs.paths.push_back(background);
    refs.backgroundNumbers.push_back(backgroundNumber(background));
  }
  return refs;
}

}  // namespace check
