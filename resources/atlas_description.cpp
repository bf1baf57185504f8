/*
 * Turns an atlas description into named rectangles. The first line is skipped, and each following
 * group of five lines becomes one rectangle.
 */
#include "resources/atlas_description.h"

#include "platform/system.h"
#include "resources/split_text.h"

std::vector<AtlasRect> parseAtlasDescription(const std::string& text) {
  std::vector<std::string> lines = splitLines(text);
  std::vector<AtlasRect> rects;
  for (std::size_t i = 1; i + 5 <= lines.size(); i += 5) {
    rects.push_back({sys::utf8Upper(trimText(lines[i])), textToInt(trimText(lines[i + 1])),
                     textToInt(trimText(lines[i + 2])), textToInt(trimText(lines[i + 3])),
                     textToInt(trimText(lines[i + 4]))});
  }
  return rects;
}
