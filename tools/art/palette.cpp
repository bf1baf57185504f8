/*
 * Parses two plain-text tables, palette entries and tile pitches. Each line loses everything from
 * '#' onward, and its words are read through istringstream. Any malformed line throws
 * runtime_error with the file and line number.
 */
#include "palette.h"

#include "generator.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace art {

std::vector<PaletteEntry> readPalette(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read palette " + path);
  std::vector<PaletteEntry> entries;
  std::set<int> ids;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    PaletteEntry e;
    if (!(words >> e.id)) {
      // A line is skipped only if it is blank once the comment is cut, which includes a lone CRLF
      // '\r'. Text without a leading integer, such as 'red 1 2 3', throws.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected 'id r g b name'");
    }
    // The name is read as one whitespace-delimited word, and anything after it on the line is
    // ignored.
    if (!(words >> e.r >> e.g >> e.b >> e.name) || e.id < 1 || e.r < 0 || e.r > 255 || e.g < 0 || e.g > 255 ||
        e.b < 0 || e.b > 255)
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected 'id r g b name' with 0..255");
    if (!ids.insert(e.id).second)
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": id " + std::to_string(e.id) + " repeated");
    e.colour = rgb8(e.r, e.g, e.b);
    entries.push_back(e);
  }
  return entries;
}

std::array<int, 5> readTilePitches(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read tile pitches " + path);
  std::array<int, 5> pitch{};
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    int size = 0, px = 0;
    if (!(words >> size)) continue;
    // A zero slot means that size is still unset, since accepted pitches are at least 8, so a
    // second line for size 2 throws. Unlike readPalette, a line with no leading integer is skipped
    // whatever else it holds.
    if (!(words >> px) || size < 0 || size >= 5 || px < 8 || px > 200 || pitch[size] != 0)
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected 'size pitch', sizes 0..4 once each");
    pitch[size] = px;
  }
  for (int s = 0; s < 5; ++s)
    if (pitch[s] == 0) throw std::runtime_error(path + ": no pitch for size " + std::to_string(s));
  return pitch;
}

}  // namespace art
