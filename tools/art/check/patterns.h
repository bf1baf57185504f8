#pragma once
// Path patterns of the resource list: "{a..b}" numeric ranges and "{x,y,z}" alternatives,
// expanded left to right ("gfx/numbers/{0..9}_{1..4}.png" gives 40 paths).

#include <string>
#include <vector>

namespace check {

// Throws std::invalid_argument on an unclosed brace or a malformed range.
std::vector<std::string> expand(const std::string& pattern);

}  // namespace check
