#pragma once
// The puzzle shelf's files: what a folder of puzzle files holds, and what each file is once
// it has been read and judged. Listing is quick; reading and judging are left to
// ShelfVerdicts (shelf_verdicts.h), which does them away from the screen.

#include <cstdint>
#include <string>
#include <vector>

namespace shelf {

enum class Source { Player, Pack };

struct ShelfFile {
  std::string name;  // the file's name in its folder
  std::string path;
  Source source = Source::Player;
  std::uintmax_t bytes = 0;
  long long modified = 0;  // nanoseconds since the epoch, as the file system has it

  // What the records of the file are kept under: its name, and "pack/" before the names of
  // the bundled puzzles.
  std::string recordKey() const;
  bool operator==(const ShelfFile&) const = default;
};

struct FolderListing {
  std::vector<ShelfFile> files;  // sorted by name; hidden names and sub-folders left out
  std::string error;             // "" unless the folder could not be read; then why
};

FolderListing listFolder(const std::string& folder, Source source);
// The bundled pack: the files its index names, in the index's order.
std::vector<ShelfFile> listPack(const std::string& folder);

// What is known of one file.
struct PuzzleInfo {
  enum class Stage { Waiting, Read, Judged };
  Stage stage = Stage::Waiting;
  int cols = 0, rows = 0;      // 0 until read, and for a file that was refused
  std::string title, author;
  std::string word;            // the judge's word once judged; "unreadable" for a refused file
  std::string refusal;         // why it cannot be played; "" while it can, or is not judged yet
  double milliseconds = 0;     // what judging took

  bool playable() const { return stage == Stage::Judged && refusal.empty(); }
};

}  // namespace shelf
