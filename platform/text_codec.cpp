/*
 * Converts between UTF-8 strings and file bytes in Latin-1, UTF-8 with a byte-order mark, or
 * UTF-16 in either byte order. decodeText chooses the decoder from the mark, and encodeText
 * chooses the narrowest encoding that decodeText will read back. toCodePoints and appendUtf8 are
 * the shared core: the first turns every bad sequence into U+FFFD, and the second writes only
 * well-formed UTF-8. Together they make every output valid UTF-8.
 */
#include "platform/text_codec.h"

namespace codec {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

std::string decodeUtf16(const std::vector<unsigned char>& bytes, bool bigEndian) {
  std::string out;
  // The caller has already seen a two-byte mark, so size is at least 2. Units are counted after
  // the mark, and an odd trailing byte is left to the check after the loop.
  std::size_t count = (bytes.size() - 2) / 2;
  auto unit = [&](std::size_t i) -> char32_t {
    unsigned char a = bytes[2 + 2 * i], b = bytes[3 + 2 * i];
    return bigEndian ? (char32_t(a) << 8 | b) : (char32_t(b) << 8 | a);
  };
  for (std::size_t i = 0; i < count; ++i) {
    char32_t u = unit(i);
    // A high surrogate joins with the next unit only when that unit is a low surrogate. For
    // example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. Any other surrogate is a
    // lone half and becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      char32_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    appendUtf8(out, isSurrogate(u) ? REPLACEMENT : u);
  }
  if ((bytes.size() - 2) % 2) appendUtf8(out, REPLACEMENT);
  return out;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
  // Values above U+10FFFF and surrogates would make ill-formed UTF-8, so U+FFFD is written in
  // their place.
  if (cp > 0x10FFFF || isSurrogate(cp)) cp = REPLACEMENT;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<char32_t> toCodePoints(const std::string& utf8) {
  static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  std::vector<char32_t> cps;
  std::size_t i = 0, n = utf8.size();
  while (i < n) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      cps.push_back(lead);
      ++i;
      continue;
    }
    // Each lead byte maps to its number of continuation bytes. A continuation byte or a byte of F8
    // and up gets 0, which marks the sequence invalid below. The mask keeps the lead's payload
    // bits, for example 0x1F for a two-byte lead.
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    char32_t cp = lead & (0x3F >> extra);
    // This requires every continuation byte to lie inside the string before any is read.
    bool valid = extra > 0 && i + extra < n;
    for (int k = 1; valid && k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = cp << 6 | (next & 0x3F);
    }
    // The minimum for the length rejects overlong forms, so C0 80 (value 0) is refused. Only one
    // byte is skipped, so the bytes after a bad lead are read again as sequences of their own.
    if (!valid || cp < minimum[extra] || cp > 0x10FFFF || isSurrogate(cp)) {
      cps.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    cps.push_back(cp);
    i += extra + 1;
  }
  return cps;
}

std::string decodeText(const std::vector<unsigned char>& bytes) {
  std::size_t n = bytes.size();
  if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return decodeUtf16(bytes, false);
  if (n >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return decodeUtf16(bytes, true);
  std::string out;
  // The UTF-8 body is decoded and re-encoded, not copied, so invalid bytes in the file become
  // U+FFFD.
  if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    for (char32_t cp : toCodePoints(std::string(bytes.begin() + 3, bytes.end()))) appendUtf8(out, cp);
    return out;
  }
  // This is a lower bound only, because each byte of 0x80 and up takes two bytes in UTF-8.
  out.reserve(n);
  for (unsigned char b : bytes) appendUtf8(out, b);
  return out;
}

std::vector<unsigned char> encodeText(const std::string& utf8) {
  std::vector<char32_t> cps = toCodePoints(utf8);
  std::vector<unsigned char> out;
  bool narrow = true;
  // When every code point fits in one byte, writing each as a byte gives Latin-1. decodeText reads
  // unmarked bytes as Latin-1, so such text round-trips.
  for (char32_t cp : cps) narrow = narrow && cp < 256;
  if (narrow) {
    out.assign(cps.begin(), cps.end());
    return out;
  }
  out = {0xFF, 0xFE};
  auto put = [&](char32_t unit) {
    out.push_back(static_cast<unsigned char>(unit & 0xFF));
    out.push_back(static_cast<unsigned char>(unit >> 8));
  };
  for (char32_t cp : cps) {
    if (cp >= 0x10000) {
      // Code points above U+FFFF are split into a surrogate pair, the reverse of decodeUtf16:
      // U+1F600 becomes D83D DE00, written low byte first.
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

}  // namespace codec
