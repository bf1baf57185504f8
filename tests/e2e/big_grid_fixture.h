#pragma once
// A 40 x 40 puzzle file larger than the play area and solvable by line logic alone: a frame,
// a sun and a hillside. Played by the big-grid test and shown by the review pictures.

#include <cmath>
#include <string>
#include <vector>

inline std::vector<std::string> sunOverTheHill() {
  std::vector<std::string> picture;
  for (int r = 0; r < 40; ++r) {
    std::string row;
    for (int c = 0; c < 40; ++c) {
      const bool sun = std::hypot(r - 13, c - 24) < 8.5;
      const bool hill = r >= 25 && c <= 6 + (r - 25) * 2;
      const bool frame = r == 0 || c == 0 || r == 39 || c == 39;
      row += sun || hill || frame ? '#' : '.';
    }
    picture.push_back(row);
  }
  return picture;
}

// The picture as a .non file that gives only its goal.
inline std::string sunOverTheHillFile() {
  std::string goal;
  for (const auto& row : sunOverTheHill())
    for (char ch : row) goal += ch == '#' ? '1' : '0';
  return "title \"Sun over the hill\"\nwidth 40\nheight 40\ngoal \"" + goal + "\"\n";
}
