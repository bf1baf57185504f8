/*
 * Tries the names .damaged, then .damaged2 up to .damaged9, in order. A regular file there with
 * the same bytes is returned, any other taken name is skipped, and the first free name gets the
 * copy. After nine names it gives "".
 */
#include "quest/damaged_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files.h"

namespace {

constexpr int kMostCopies = 9;

bool sameBytes(const std::string& a, const std::string& b) {
  std::error_code error;
  // Sizes are compared first, and an error reading either size counts as a difference.
  if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error) return false;
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second));
}

}  // namespace

std::string keepDamagedCopy(const std::string& path) {
  if (files::kind(path) != files::Kind::FILE) return "";
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string copy = path + ".damaged" + (n == 1 ? "" : std::to_string(n));
    if (files::kind(copy) == files::Kind::FILE && sameBytes(path, copy)) return copy;
    if (files::kind(copy) != files::Kind::NOTHING) continue;
    std::error_code error;
    std::filesystem::copy_file(path, copy, error);
    return error ? "" : copy;
  }
  return "";
}
