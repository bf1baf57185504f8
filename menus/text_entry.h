#pragma once
// One line of typed text: printable characters are added up to a length, Backspace takes the
// last character off.

#include <cstddef>
#include <cstdint>
#include <string>

class TTextEntry {
 public:
  explicit TTextEntry(std::size_t maxCharacters) : maxCharacters_(maxCharacters) {}
  std::string text;
  // Takes one typed character; Enter, Escape and the other control characters are left to the
  // caller (returns false for them).
  bool type(std::uint32_t code);

 private:
  std::size_t maxCharacters_;
};
