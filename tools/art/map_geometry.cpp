/*
 * Reads the stage list: each line that is not blank and does not start with '#' must give an id,
 * x, y and a theme word, and extra words after these are ignored. A malformed line, an off-map
 * point or a list with no stages throws runtime_error naming the file.
 */
#include "map_geometry.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art::map {

std::vector<StagePlace> readStagePlaces(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<StagePlace> places;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    StagePlace p;
    if (!(words >> p.id >> p.at.x >> p.at.y >> p.theme)) throw std::runtime_error(path + ": bad line: " + line);
    // The bounds are inclusive, so x = 1024 or y = 768 still passes.
    if (p.at.x < 0 || p.at.x > W || p.at.y < 0 || p.at.y > H) throw std::runtime_error(path + ": off the map: " + line);
    places.push_back(p);
  }
  if (places.empty()) throw std::runtime_error(path + ": no stages");
  return places;
}

}  // namespace art::map
