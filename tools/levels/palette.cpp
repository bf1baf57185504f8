/*
 * Reads palette text into entries and resolves an authored colour to an entry id, either by its
 * name or by the nearest RGB.
 */
#include "tools/levels/palette.h"

#include <sstream>

namespace levelc {

std::optional<std::vector<PaletteEntry>> parsePalette(const std::string& text, std::string& error) {
  std::vector<PaletteEntry> palette;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    PaletteEntry e;
    std::istringstream idText(first);
    // The id is read from the first word alone; ids below 1 are refused because paletteIdFor uses
    // 0 for an unknown name.
    if (!(idText >> e.id) || !(words >> e.rgb.r >> e.rgb.g >> e.rgb.b >> e.name) || e.id < 1) {
      error = "line " + std::to_string(lineNo) + ": expected 'id r g b name'";
      return std::nullopt;
    }
    palette.push_back(e);
  }
  if (palette.empty()) {
    error = "no entries";
    return std::nullopt;
  }
  return palette;
}

int paletteIdFor(const std::vector<PaletteEntry>& palette, const ColourRef& colour) {
  if (!colour.paletteName.empty()) {
    for (const auto& e : palette)
      if (e.name == colour.paletteName) return e.id;
    return 0;
  }
  // A bestDistance of -1 means no entry has been seen yet, and the strict < keeps the earlier
  // entry on a tie. For example, (78,170,74) against (80,160,70) gives 4+100+16 = 120.
  int best = 0;
  long bestDistance = -1;
  for (const auto& e : palette) {
    long dr = e.rgb.r - colour.rgb.r, dg = e.rgb.g - colour.rgb.g, db = e.rgb.b - colour.rgb.b;
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = e.id;
    }
  }
  return best;
}

}  // namespace levelc
