/*
 * Reads the pack folder's index.txt line by line and turns each acceptable name into
 * "FOLDER/NAME", keeping the index order.
 */
#include "puzzle/puzzle_pack.h"

#include "platform/files.h"
#include "puzzle/puzzle_file.h"

std::vector<std::string> packPuzzlePaths(const std::string& folder) {
  std::vector<std::string> paths;
  // A missing or unreadable index gives an empty list; reading is capped at the puzzle file size
  // limit.
  const auto index = files::readText(folder + "/index.txt", nonogram::kMaxFileBytes);
  if (!index) return paths;
  std::size_t at = 0;
  while (at < index->size()) {
    std::size_t end = index->find('\n', at);
    if (end == std::string::npos) end = index->size();
    std::string name = index->substr(at, end - at);
    at = end + 1;
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.' || !nonogram::isPuzzleFileName(name))
      continue;
    paths.push_back(folder + "/" + name);
  }
  return paths;
}
