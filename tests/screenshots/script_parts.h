#pragma once
// Pieces of the scripts with which the game takes pictures of itself.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The bot's moves up to `numerator / denominator` of its clicks and drags, cut after a
// finished one, so the picture is under way and no button is held.
inline std::string partOfMoves(const std::string& moves, std::size_t numerator, std::size_t denominator) {
  std::vector<std::string> lines;
  std::istringstream in(moves);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::size_t> releases;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("release ", 0) == 0) releases.push_back(i);
  if (releases.empty()) throw std::runtime_error("the bot made no move");
  const std::size_t end = releases[releases.size() * numerator / denominator];
  std::string part;
  for (std::size_t i = 0; i <= end; ++i) part += lines[i] + "\n";
  return part;
}

// Lets the picture settle for `settle` frames, then writes it to FOLDER/NAME.
inline std::string shot(const std::string& folder, const std::string& name, int settle) {
  return "frames " + std::to_string(settle) + "\nscreenshot " + folder + "/" + name + "\n";
}

inline void writeScript(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}
