#pragma once
// Colour pictures for the Fill tests and benchmarks: '.' is an empty tile, '2'..'9' colour ids.

#include <cmath>
#include <string>
#include <vector>

#include "puzzle/fill_puzzle.h"

namespace fill::testing {

inline Picture pictureFromRows(const std::vector<std::string>& rows) {
  Picture picture;
  picture.rows = static_cast<int>(rows.size());
  picture.cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& row : rows)
    for (char ch : row) picture.cells.push_back(ch == '.' ? kEmpty : ch - '0');
  return picture;
}

// A landscape of `size` x `size`: sun, a two-colour ball, a striped floor, a flagpole. Large
// shapes like an authored picture, drawn at any size.
inline Picture landscape(int size) {
  Picture picture{size, size, std::vector<int>(static_cast<size_t>(size * size), kEmpty)};
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      const double dr = r - size * 0.4;
      const double dc = c - size * 0.45;
      const double distance = std::sqrt(dr * dr + dc * dc);
      int colour = kEmpty;
      if (distance < size * 0.3) colour = 2;
      if (distance < size * 0.15) colour = 3;
      if (r > size * 0.8) colour = (c % 5 == 0) ? 5 : 4;
      if (c < size * 0.15 && r < size * 0.3) colour = 6;
      picture.cells[static_cast<size_t>(r * size + c)] = colour;
    }
  }
  return picture;
}

}  // namespace fill::testing
