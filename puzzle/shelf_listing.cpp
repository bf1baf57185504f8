#include "puzzle/shelf_listing.h"

#include <algorithm>
#include <filesystem>

namespace shelf {

namespace fs = std::filesystem;

std::string ShelfFile::recordKey() const { return source == Source::Pack ? "pack/" + name : name; }

FolderListing listFolder(const std::string& folder, Source source) {
  FolderListing listing;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    listing.error = error.message();
    return listing;
  }
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    if (name.empty() || name[0] == '.') continue;  // hidden, or a save's temporary
    std::error_code fileError;
    const fs::file_status status = fs::status(path, fileError);
    if (fs::is_directory(status)) continue;
    ShelfFile file;
    file.name = name;
    file.path = path.string();
    file.source = source;
    // A file that cannot be looked at (a dangling link) is still listed: its read says why.
    if (!fileError && fs::is_regular_file(status)) {
      file.bytes = fs::file_size(path, fileError);
      const auto written = fs::last_write_time(path, fileError);
      if (!fileError) file.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch()).count();
    }
    listing.files.push_back(std::move(file));
  }
  if (error) listing.error = error.message();
  std::sort(listing.files.begin(), listing.files.end(),
            [](const ShelfFile& a, const ShelfFile& b) { return a.name < b.name; });
  return listing;
}

}  // namespace shelf
