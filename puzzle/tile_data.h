#pragma once
// The shared tile resources: the five tile sizes with their images, and the picture
// tiles of "data/atiles.dat".

#include "platform/gfx.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TImg;
class TRCMFile;

constexpr int kTileSizes = 5;

// One picture tile of the Picross kind.
class TTileData {
 public:
  int id = 0;
  int r = 0, g = 0, b = 0;                    // the tile's colour, for small pictures of a level
  std::array<gfx::ImagePtr, kTileSizes> img;  // per size index, mid-handled
};

extern std::vector<std::shared_ptr<TTileData>> tileDataList;
std::shared_ptr<TTileData> getTileData(int id);

// The five-entry image tables, loaded once by loadTileResources.
struct TTileImages {
  std::array<std::shared_ptr<TImg>, kTileSizes> fillBase;  // cached; their size is the tile pitch
  std::array<gfx::ImagePtr, kTileSizes> cross;              // Picross hit and highlight box
  std::array<gfx::ImagePtr, kTileSizes> empty;              // Picross unresolved cover
  std::array<gfx::ImagePtr, kTileSizes> broken;             // Picross tile resolved as empty
};
extern TTileImages tileImages;

void loadTileResources();
// Makes the picture-tile list anew from an opened "data/atiles.dat"; with loadImages
// false only the ids are taken (the level compiler has no display).
void readTileTable(const TRCMFile& file, bool loadImages);

// Sizes of the tables' images; 0 for a size index out of range or an image not loaded.
float fillBaseWidth(int size);
float fillBaseHeight(int size);
float crossWidth(int size);
float crossHeight(int size);
float emptyWidth(int size);
float emptyHeight(int size);
