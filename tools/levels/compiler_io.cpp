#include "tools/levels/compiler_io.h"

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
  constexpr size_t kNameLines = 200;
  if (titles.size() > kNameLines) {
    error = std::to_string(titles.size()) + " levels, but the names file holds " + std::to_string(kNameLines);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream names(path, std::ios::binary);
  for (size_t i = 0; i < kNameLines; ++i) names << (i < titles.size() ? titles[i] : std::string("-")) << '\n';
  if (!names) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace levelc
