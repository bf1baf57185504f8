#pragma once
// Script lines that play a level as a player would: tile clicks and the Fill palette.

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "resources/rcm_file.h"
#include "resources/split_text.h"

// A click on tile (r, c) with `button`, then `after` frames.
inline std::string clickTile(int r, int c, const char* button = "left", int after = 2) {
  std::ostringstream s;
  s << "tile " << r << " " << c << "\npress " << button << "\nframes 1\nrelease " << button << "\nframes " << after << "\n";
  return s.str();
}

inline std::string clickTiles(const std::vector<std::pair<int, int>>& tiles, const char* button = "left") {
  std::string s;
  for (const auto& [r, c] : tiles) s += clickTile(r, c, button, 3);
  return s;
}

// Fill palette entry k (the cross is 0, then the colours in order of first appearance): three
// a row, 45 apart.
inline std::string pickEntry(int k) {
  std::ostringstream s;
  s << "click left " << 879 + 45 * (k % 3) << " " << 266 + 45 * (k / 3) << "\nframes 2\n";
  return s.str();
}

// Paints a Fill level file's own solution, once its tiles are in place: each colour picked
// from the palette in turn, then every tile of that colour clicked.
inline std::string paintSolutionOf(const std::string& path) {
  auto file = loadRCMFile(path);
  const int rows = static_cast<int>(file->getFloat("level::data::dims", 0));
  const int cols = static_cast<int>(file->getFloat("level::data::dims", 1));
  std::vector<std::vector<int>> solution(rows, std::vector<int>(cols, 0));
  std::vector<int> palette;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const auto parts = splitText(file->getString("level::tiles::row" + std::to_string(r), c), "|", "", "");
      const int id = parts.size() > 2 ? std::atoi(parts[2].c_str()) : 0;
      solution[r][c] = id;
      if (id > 0 && std::find(palette.begin(), palette.end(), id) == palette.end()) palette.push_back(id);
    }
  std::string s;
  for (std::size_t k = 0; k < palette.size(); ++k) {
    s += pickEntry(static_cast<int>(k) + 1);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        if (solution[r][c] == palette[k]) s += clickTile(r, c);
  }
  return s;
}
