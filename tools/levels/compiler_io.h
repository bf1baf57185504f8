#pragma once
// File chores shared by the level compilers.

#include <string>
#include <vector>

namespace levelc {

bool readFile(const std::string& path, std::string& text);

// The level summary reads exactly 200 names, one per catalogue level in order; the lines
// past the last title hold "-".
bool writeLevelNames(const std::string& path, const std::vector<std::string>& titles, std::string& error);

}  // namespace levelc
