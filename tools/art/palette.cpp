#include "palette.h"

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
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected 'id r g b name'");
    }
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

}  // namespace art
