#pragma once
// The files and music numbers that the game's data files name: every path with a file
// extension in a key/value file (.dat, .lvl), every picture and script of a GUI script,
// and the background and music number of each level.

#include <string>
#include <vector>

namespace check {

struct References {
  std::vector<std::string> paths;       // relative to the data root, as written
  std::vector<int> musicNumbers;        // music numbers a level asks for (1-based, 0 = none)
  std::vector<int> backgroundNumbers;   // background numbers of levels (10 for "A")
};

// `relative` is the file's path under the data root; its extension says how to read it.
References referencesIn(const std::string& relative, const std::string& text);

}  // namespace check
