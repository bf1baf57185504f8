/*
 * Holds the game's colour palette and the images drawn with it. loadColors loads the shared
 * per-size marker, cross, disc and digit images, then reads the palette from the colour data file
 * through readColorTable. readColorTable rebuilds colorList from scratch. Lookups by id scan
 * colorList in order, and TColor::IsDone checks a colour against every tile of a level.
 */
#include "puzzle/color.h"

#include "core/globals.h"
#include "puzzle/level.h"
#include "puzzle/tile.h"
#include "resources/truncate.h"
#include "resources/img.h"
#include "resources/rcm_file.h"

std::vector<std::shared_ptr<TColor>> colorList;
TColorImages colorImages;
int pickedColorType = 0;

std::shared_ptr<TColor> getColor(int id) {
  // Returns the first match; an unknown id gives null.
  for (const auto& c : colorList)
    if (c->id == id) return c;
  return nullptr;
}

std::shared_ptr<TColor> colorFromIds(const std::vector<std::string>& parts) {
  // Only the first field is read, as a number truncated to an int.
  if (parts.empty()) return nullptr;
  return getColor(truncToInt(rcmNumber(parts[0])));
}

bool TColor::IsDone(const TLevel& level) const {
  // The cross colour counts as done unconditionally.
  if (isCross()) return true;
  int painted = 0, solution = 0;
  for (const auto& row : level.tile)
    for (const auto& t : row) {
      // Any unfinished tile numbered with this colour makes the colour not done. Otherwise it is
      // done when as many tiles are painted with it as the solution holds, for example 5 painted
      // against 5.
      if (t->number.get() == this && !t->isDone()) return false;
      if (t->putColor.get() == this) ++painted;
      if (t->color.get() == this) ++solution;
    }
  return painted == solution;
}

bool TColor::ForceBlack(const TTile* tile) {
  // Both the tile's number and the colour put on it must be the dark colour; ForceBlack2 checks
  // only the number.
  return tile && tile->number && tile->putColor && tile->number->id == kDarkColorId &&
         tile->putColor->id == kDarkColorId;
}

bool TColor::ForceBlack2(const TTile* tile) { return tile && tile->number && tile->number->id == kDarkColorId; }

std::string digitPath(int digit, int size, bool second) {
  // Size 0 reuses the files of size 1: digit 3 at size 0 from the second set is
  // gfx/numbers/b3_1.png.
  const int fileSize = size == 0 ? 1 : size;
  return std::string("gfx/numbers/") + (second ? "b" : "") + std::to_string(digit) + "_" + std::to_string(fileSize) +
         ".png";
}

namespace {

std::shared_ptr<TImg> loadCached(const std::string& path, bool midHandled) {
  auto img = loadImg(dataPrefix + path, gfx::IMAGE_DEFAULT);
  // Markers load without midHandleImg; every other image here gets it.
  if (img && midHandled) midHandleImg(*img);
  return img;
}

}  // namespace

void readColorTable(const TRCMFile& file, bool loadImages) {
  // The old palette is dropped first. shared_ptrs held elsewhere keep their old colours, but new
  // lookups see only the new ones.
  colorList.clear();
  // A palette of more than a thousand colours is a broken file, not a billion entries to read.
  const int n = savedCount(file.getFloat("colors::i"), 1000);
  // Entries are numbered from 1 in the file.
  for (int i = 1; i <= n; ++i) {
    const std::string key = "colors::color" + std::to_string(i) + "::";
    auto colour = std::make_shared<TColor>();
    colour->id = truncToInt(file.getFloat(key + "id"));
    // rgb and showRGB each hold three components, read by index.
    colour->rr = truncToInt(file.getFloat(key + "rgb", 0));
    colour->gg = truncToInt(file.getFloat(key + "rgb", 1));
    colour->bb = truncToInt(file.getFloat(key + "rgb", 2));
    colour->showR = truncToInt(file.getFloat(key + "showRGB", 0));
    colour->showG = truncToInt(file.getFloat(key + "showRGB", 1));
    colour->showB = truncToInt(file.getFloat(key + "showRGB", 2));
    if (loadImages)
      for (int set = 0; set < 2; ++set) {
        const std::string stem = file.getString(key + "img" + std::to_string(set));
        // Two image sets of five sizes each, named by the stem plus the size index, such as stem +
        // "2.png".
        for (int s = 0; s < 5; ++s) colour->img[set][s] = loadCached(stem + std::to_string(s) + ".png", true);
      }
    colorList.push_back(colour);
  }
}

void loadColors() {
  for (int s = 0; s < 5; ++s) {
    const std::string n = std::to_string(s);
    colorImages.marker[s] = loadCached("gfx/gui/game/point" + n + ".png", false);
    colorImages.secondMarker[s] = loadCached("gfx/gui/game/bpoint" + n + ".png", false);
    colorImages.cross[s] = loadCached("gfx/tiles/x" + n + ".png", true);
    colorImages.disc[s] = loadCached("gfx/numbers/disc" + n + ".png", true);
    for (int d = 0; d < 10; ++d) {
      colorImages.digits[d][s] = loadCached(digitPath(d, s, false), true);
      colorImages.secondDigits[d][s] = loadCached(digitPath(d, s, true), true);
    }
  }
  auto file = loadRCMFile(dataPrefix + "data/colors.dat");
  readColorTable(*file, true);
}
