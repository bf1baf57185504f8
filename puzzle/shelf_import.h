#pragma once
// A puzzle file opened from outside the game is copied into the player's puzzle folder. The
// copy is written atomically and never replaces another file: a file of the same name and
// the same bytes is taken as the copy, one with other bytes keeps its name and the copy gets
// a free one ("name (2).non").

#include <string>

namespace shelf {

struct ImportResult {
  std::string name;   // the copy's name in the folder; "" when it failed
  std::string error;  // why it failed
};

ImportResult importPuzzleFile(const std::string& source, const std::string& folder);

}  // namespace shelf
