// libFuzzer target: the text readers — atlas descriptions, text lines and references,
// splitting and wrapping.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text_codec.h"
#include "resources/atlas_description.h"
#include "resources/split_text.h"
#include "resources/text_layout.h"

// Decodes the fuzzer's bytes into text and passes that one text to the atlas parser, each
// splitter, the integer reader and the wrapped layout, ignoring every result. The input's size
// picks the layout: 6 bytes gives width 7 and "CENTER", 7 bytes gives width 120 and "JUSTIFY".
// Each code point measures 9 units wide.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text = codec::decodeText(std::vector<unsigned char>(data, data + size));
  parseAtlasDescription(text);
  splitLines(text);
  splitWords(text);
  splitValues(text, ",", "", "");
  splitText(text, "|", "[", "]");
  textToInt(text);
  const float width = size % 2 ? 120.0f : 7.0f;
  layoutWrappedText(text, 0, 0, width, size % 3 ? "JUSTIFY" : "CENTER", 20,
                    [](const std::string& s) { return static_cast<float>(codec::toCodePoints(s).size()) * 9.0f; });
  return 0;
}
