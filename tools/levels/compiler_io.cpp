/*
 * Small file helpers for the level compiler: reading a whole file, loading the palette, saving a
 * level, and writing the level-names file. Failures are returned through an error string or
 * printed to stderr.
 */
#include "tools/levels/compiler_io.h"

#include "puzzle/level.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace levelc {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool writeLevelNames(const std::string& path, const std::vector<std::string>& titles, std::string& error) {
  // The names file always has exactly this many lines, and unused lines are filled with "-". A
  // longer title list is refused instead of being cut short.
  constexpr size_t kNameLines = 200;
  if (titles.size() > kNameLines) {
    error = std::to_string(titles.size()) + " levels, but the names file holds " + std::to_string(kNameLines);
    return false;
  }
  std::error_code ec;
  // Errors from creating the directory are ignored here. A missing directory then shows up as a
  // failed write.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream names(path, std::ios::binary);
  for (size_t i = 0; i < kNameLines; ++i) names << (i < titles.size() ? titles[i] : std::string("-")) << '\n';
  if (!names) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

std::optional<std::vector<PaletteEntry>> loadPaletteFile(const std::string& path) {
  std::string text, error;
  if (path.empty() || !readFile(path, text)) {
    std::fprintf(stderr, "%s: cannot read the palette\n", path.c_str());
    return std::nullopt;
  }
  auto palette = parsePalette(text, error);
  if (!palette) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  return palette;
}

bool saveLevelFile(TLevel& level, const std::string& path, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!SaveLevel(level, path)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool writeNamesBelow(const std::string& dataRoot, const std::string& namesPath, const std::vector<std::string>& titles) {
  // Writing names is optional, so with either path empty it returns success without writing
  // anything.
  if (dataRoot.empty() || namesPath.empty()) return true;
  const auto out = (std::filesystem::path(dataRoot) / namesPath).string();
  std::string error;
  if (writeLevelNames(out, titles, error)) return true;
  std::fprintf(stderr, "%s: error: %s\n", out.c_str(), error.c_str());
  return false;
}

}  // namespace levelc
