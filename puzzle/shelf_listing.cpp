/*
 * Lists the puzzle files of a player folder or of the bundled pack as ShelfFile entries with name,
 * path, source, size and change time. listFolder walks one directory, skips dot-names and
 * directories, and sorts by name. listPack keeps the pack index's order instead. describe fills in
 * size and time only for regular files.
 */
#include "puzzle/shelf_listing.h"

#include <algorithm>
#include <filesystem>

#include "puzzle/puzzle_pack.h"

namespace shelf {

namespace fs = std::filesystem;

// Pack files are keyed under "pack/", so a pack "a.non" and a player "a.non" keep separate
// records.
std::string ShelfFile::recordKey() const { return source == Source::Pack ? "pack/" + name : name; }

namespace {
// A file that cannot be looked at (a dangling link) is still listed: its read says why.
ShelfFile describe(const fs::path& path, Source source) {
  ShelfFile file;
  file.name = path.filename().string();
  file.path = path.string();
  file.source = source;
  std::error_code error;
  // Links are followed here; anything that is not a regular file keeps bytes and modified at 0.
  if (!fs::is_regular_file(path, error)) return file;
  file.bytes = fs::file_size(path, error);
  const auto written = fs::last_write_time(path, error);
  // The count is since the file clock's own epoch, converted to nanoseconds; a failed read leaves
  // 0.
  if (!error) file.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count();
  return file;
}
}  // namespace

FolderListing listFolder(const std::string& folder, Source source) {
  FolderListing listing;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    listing.error = error.message();
    return listing;
  }
  // increment with an error_code does not throw. A failure stops the walk, keeps what was listed
  // so far and puts the message in error.
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    if (name.empty() || name[0] == '.') continue;  // hidden, or a save's temporary
    std::error_code fileError;
    // status follows links, so a link to a folder is skipped too. A status error does not count as
    // a directory, so that entry is still listed.
    const fs::file_status status = fs::status(path, fileError);
    if (fs::is_directory(status)) continue;
    listing.files.push_back(describe(path, source));
  }
  if (error) listing.error = error.message();
  // Names compare byte by byte, so upper-case letters sort before lower-case ones.
  std::sort(listing.files.begin(), listing.files.end(),
            [](const ShelfFile& a, const ShelfFile& b) { return a.name < b.name; });
  return listing;
}

std::vector<ShelfFile> listPack(const std::string& folder) {
  std::vector<ShelfFile> files;
  // Kept in index order, unsorted. A name the index lists but the folder lacks is still described,
  // with zero size.
  for (const std::string& path : packPuzzlePaths(folder)) files.push_back(describe(path, Source::Pack));
  return files;
}

}  // namespace shelf
