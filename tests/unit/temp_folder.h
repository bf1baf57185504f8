/*
 * Gives tests a private folder under the system temp directory, made unique by mkdtemp and deleted
 * with its contents when the TempFolder is destroyed. Helpers write, read and list files by paths
 * relative to that folder. CurrentFolder switches the process working folder for its lifetime and
 * restores the earlier one when destroyed.
 */
#pragma once
// A scratch folder for tests that touch the file system, removed with everything in it.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "nonaria-test-XXXXXX").string();
    // mkdtemp fills in the six X in place and creates the folder; if that fails, the whole test
    // binary aborts.
    if (!::mkdtemp(tmpl.data())) std::abort();
    // canonical gives an absolute path with links resolved, which root() and path() then build on.
    root_ = std::filesystem::canonical(tmpl).string();
  }
  ~TempFolder() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // Copying is barred, since each copy would delete the same folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& root() const { return root_; }
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }

  void write(const std::string& relative, const std::string& bytes) const {
    writeBytes(relative, std::vector<unsigned char>(bytes.begin(), bytes.end()));
  }
  void writeBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    std::filesystem::path p = path(relative);
    // Missing parent folders are created, and an existing file is overwritten.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Sorted names in a sub-folder ("" for the root).
  std::vector<std::string> names(const std::string& relative) const {
    std::vector<std::string> out;
    // directory_iterator throws if the sub-folder does not exist.
    for (const auto& e : std::filesystem::directory_iterator(relative.empty() ? root_ : path(relative)))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string root_;
};

// Changes the working folder for the life of the object.
class CurrentFolder {
 public:
  // saved_ is taken before the switch; if folder does not exist, current_path throws and the
  // working folder stays as it was.
  explicit CurrentFolder(const std::string& folder) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(saved_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path saved_;
};
