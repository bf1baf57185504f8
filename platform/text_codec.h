#pragma once
// Conversions between the game's UTF-8 strings and the encodings its files use.

#include <cstdint>
#include <string>
#include <vector>

namespace codec {

// Decodes file bytes by their byte-order mark: UTF-16 LE (FF FE), UTF-16 BE (FE FF),
// UTF-8 (EF BB BF); anything else is 8-bit Latin-1. Invalid sequences become U+FFFD.
std::string decodeText(const std::vector<unsigned char>& bytes);

// 8-bit Latin-1 when every code point is below 256, else UTF-16 LE preceded by FF FE.
std::vector<unsigned char> encodeText(const std::string& utf8);

// Code points of a UTF-8 string; invalid bytes read as U+FFFD.
std::vector<char32_t> toCodePoints(const std::string& utf8);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace codec
