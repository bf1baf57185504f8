/*
 * Edits one line of UTF-8 text key by key, counting characters by their lead bytes, so the length
 * limit is in characters, not bytes.
 */
#include "menus/text_entry.h"

#include "platform/utf8.h"

namespace {
constexpr std::uint32_t kBackspace = 8;

std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char ch : utf8)
    if ((ch & 0xC0) != 0x80) ++count;
  return count;
}
}  // namespace

bool TTextEntry::type(std::uint32_t code) {
  // Backspace removes the whole last character: its continuation bytes first, then its lead byte.
  if (code == kBackspace) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return true;
  }
  if (code < 32 || code == 127 || code > 0x10FFFF) return false;
  if (characters(text) < maxCharacters_) text += utf8::encode(code);
  return true;
}
