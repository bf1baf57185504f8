/*
 * Fills a fixed table of 200 names, index i holding line i+1, and reads it back by index.
 */
#include "quest/level_names.h"

#include "resources/txt_file.h"

void TLevelNames::load(const std::string& path) {
  auto file = loadTxt(path);
  for (int i = 0; i < kNames; ++i) names_[i] = getLine(*file, i + 1);
}

const std::string& TLevelNames::name(int numerLevelu) const {
  // An index outside 0 to 199 returns the shared marker text.
  if (numerLevelu < 0 || numerLevelu >= kNames) return BEYOND_TEXT_MARKER;
  return names_[numerLevelu];
}
