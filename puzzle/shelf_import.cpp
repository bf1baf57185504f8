/*
 * Copies a puzzle file into a folder without overwriting anything. importPuzzleFile first checks
 * the source's name and that it is a regular file within kMaxFileBytes, then reads it whole. A
 * source already inside the folder is used in place. Otherwise candidateName's names are tried in
 * turn: a regular file with identical bytes is reused, any other existing entry is skipped, and
 * the bytes are written atomically to the first free name. The result carries either the name used
 * or an error.
 */
#include "puzzle/shelf_import.h"

#include <filesystem>

#include "platform/files.h"
#include "puzzle/puzzle_file.h"

namespace shelf {

namespace fs = std::filesystem;

namespace {
// "name.non", "name (2).non", "name (3).non", ...
std::string candidateName(const fs::path& original, int n) {
  if (n == 1) return original.filename().string();
  // For n=3 and "cat.non" this gives "cat (3).non"; a name without an extension gets the number at
  // its end.
  return original.stem().string() + " (" + std::to_string(n) + ")" + original.extension().string();
}
}  // namespace

ImportResult importPuzzleFile(const std::string& source, const std::string& folder) {
  ImportResult result;
  const fs::path from(source);
  if (!nonogram::isPuzzleFileName(source)) {
    result.error = source + " is not a puzzle file (.non, .xml or .fill)";
    return result;
  }
  std::error_code error;
  if (!fs::is_regular_file(from, error)) {
    result.error = source + " cannot be read";
    return result;
  }
  // With an error_code, file_size returns uintmax_t(-1) on failure, so a size that cannot be read
  // is reported as too large.
  if (fs::file_size(from, error) > nonogram::kMaxFileBytes) {
    result.error = source + " is larger than 1 MB";
    return result;
  }
  const auto bytes = files::readBytes(source, nonogram::kMaxFileBytes);
  if (!bytes) {
    result.error = source + " cannot be read";
    return result;
  }
  // Opened from the folder itself: there is nothing to copy.
  if (fs::equivalent(from.parent_path().empty() ? fs::path(".") : from.parent_path(), folder, error)) {
    result.name = from.filename().string();
    return result;
  }
  // At most 999 names are tried: the plain name, then "(2)" up to "(999)".
  for (int n = 1; n < 1000; ++n) {
    const std::string name = candidateName(from, n);
    const std::string target = folder + "/" + name;
    std::error_code statError;
    // symlink_status looks at a link itself, so any link, dangling or not, counts as taken. It is
    // never reused and never written through.
    const fs::file_status status = fs::symlink_status(target, statError);
    if (fs::exists(status)) {
      // Identical bytes mean the file was imported before, so its name is returned without
      // writing. Other bytes, or an entry that is not a regular file, move on to the next number.
      if (fs::is_regular_file(status) && files::readBytes(target, nonogram::kMaxFileBytes) == bytes) {
        result.name = name;
        return result;
      }
      continue;
    }
    if (!files::writeAtomic(target, *bytes)) {
      result.error = "the puzzle could not be copied into " + folder;
      return result;
    }
    result.name = name;
    return result;
  }
  // Reached only when every one of the 999 names is taken by something else.
  result.error = "the folder " + folder + " has no free name for " + from.filename().string();
  return result;
}

}  // namespace shelf
