#pragma once
// The names of one mode's levels, line k of the name file naming the level whose catalogue
// number is k.

#include <array>
#include <string>

class TLevelNames {
 public:
  static constexpr int kNames = 200;  // each mode names at most this many levels
  void load(const std::string& path);  // lines 1..kNames of a text file
  // By the level's 0-based number within its mode; a number outside the names reads as the
  // out-of-range marker text.
  const std::string& name(int numerLevelu) const;

 private:
  std::array<std::string, kNames> names_;
};
