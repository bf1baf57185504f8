/*
 * Holds the global tile tables: tileDataList of picture tiles read from a resource file, and
 * tileImages of base, cross, empty and broken images for each of kTileSizes sizes.
 * loadTileResources loads the images, then reads data/atiles.dat through readTileTable, which
 * replaces the whole list. The size helpers return 0 for a size out of range or an image that did
 * not load, so callers get a zero extent.
 */
#include "puzzle/tile_data.h"

#include "core/globals.h"
#include "resources/img.h"
#include "resources/rcm_file.h"
#include "resources/truncate.h"

std::vector<std::shared_ptr<TTileData>> tileDataList;
TTileImages tileImages;

// Linear search returning the first entry with that id, or null.
std::shared_ptr<TTileData> getTileData(int id) {
  for (const auto& td : tileDataList)
    if (td->id == id) return td;
  return nullptr;
}

namespace {

// The path is taken under dataPrefix; a failed load returns null and nothing is centred.
gfx::ImagePtr loadPlainMidHandled(const std::string& path) {
  gfx::ImagePtr image = gfx::loadImage(dataPrefix + path);
  if (image) gfx::midHandle(*image);
  return image;
}

// Valid sizes run from 0 to kTileSizes - 1.
bool validSize(int size) { return size >= 0 && size < kTileSizes; }

float widthOf(const gfx::ImagePtr& image) { return image ? static_cast<float>(image->width()) : 0.0f; }
float heightOf(const gfx::ImagePtr& image) { return image ? static_cast<float>(image->height()) : 0.0f; }

}  // namespace

void readTileTable(const TRCMFile& file, bool loadImages) {
  tileDataList.clear();
  // More than a thousand picture tiles is a broken file, not a billion entries to read.
  const int n = savedCount(file.getFloat("tiles::i"), 1000);
  // Entries are numbered from 1. Each reads its id and the three parts of "rgb", truncated to
  // ints; ids are kept as stored.
  for (int i = 1; i <= n; ++i) {
    const std::string key = "tiles::tile" + std::to_string(i) + "::";
    auto td = std::make_shared<TTileData>();
    td->id = truncToInt(file.getFloat(key + "id"));
    td->r = truncToInt(file.getFloat(key + "rgb", 0));
    td->g = truncToInt(file.getFloat(key + "rgb", 1));
    td->b = truncToInt(file.getFloat(key + "rgb", 2));
    // Without images, img stays unset and only ids and colours are read.
    if (loadImages)
      for (int s = 0; s < kTileSizes; ++s) td->img[s] = loadPlainMidHandled(file.getString(key + "gfx" + std::to_string(s)));
    tileDataList.push_back(td);
  }
}

void loadTileResources() {
  for (int s = 0; s < kTileSizes; ++s) {
    const std::string n = std::to_string(s);
    // fillBase and empty both come from emptyN.png, one loaded through loadImg and the other
    // through gfx::loadImage.
    tileImages.fillBase[s] = loadImg(dataPrefix + "gfx/tiles/empty" + n + ".png", gfx::IMAGE_DEFAULT);
    if (tileImages.fillBase[s]) midHandleImg(*tileImages.fillBase[s]);
    tileImages.cross[s] = loadPlainMidHandled("gfx/tiles/x" + n + ".png");
    tileImages.empty[s] = loadPlainMidHandled("gfx/tiles/empty" + n + ".png");
    tileImages.broken[s] = loadPlainMidHandled("gfx/tiles/broken" + n + ".png");
  }
  auto file = loadRCMFile(dataPrefix + "data/atiles.dat");
  readTileTable(*file, true);
}

// A size such as kTileSizes, or a base image that failed to load, gives 0, which makes
// TTile::update's hit box empty.
float fillBaseWidth(int size) {
  return validSize(size) && tileImages.fillBase[size] ? imgWidth(*tileImages.fillBase[size]) : 0.0f;
}
float fillBaseHeight(int size) {
  return validSize(size) && tileImages.fillBase[size] ? imgHeight(*tileImages.fillBase[size]) : 0.0f;
}
float crossWidth(int size) { return validSize(size) ? widthOf(tileImages.cross[size]) : 0.0f; }
float crossHeight(int size) { return validSize(size) ? heightOf(tileImages.cross[size]) : 0.0f; }
float emptyWidth(int size) { return validSize(size) ? widthOf(tileImages.empty[size]) : 0.0f; }
float emptyHeight(int size) { return validSize(size) ? heightOf(tileImages.empty[size]) : 0.0f; }
