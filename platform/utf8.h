/*
 * Steps through UTF-8 text one code point at a time and encodes code points back into bytes. next
 * advances the caller's index and needs it below text.size(). On a truncated sequence or a bad
 * continuation byte, it yields U+FFFD and advances one byte.
 */
#pragma once
// Decoding UTF-8 into code points (malformed bytes come out as U+FFFD one byte at a time) and
// encoding them back.

#include <cstdint>
#include <string>

namespace utf8 {

inline std::uint32_t next(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  // A sequence that would run past the end is not read. An invalid lead gives U+FFFD, and an ASCII
  // byte is returned as itself.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return extra == 0 ? lead : 0xFFFD;
  }
  std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(i + static_cast<std::size_t>(k));
    if ((c & 0xC0) != 0x80) {
      // Only the lead is consumed, so the byte that broke the sequence is read again as a start.
      ++i;
      return 0xFFFD;
    }
    code = code << 6 | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return code;
}

// The UTF-8 bytes of one code point.
inline std::string encode(std::uint32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace utf8
