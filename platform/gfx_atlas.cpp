// Atlas pages: big textures that many small pictures share, filled shelf by shelf.
#include <algorithm>

#include "platform/gfx_internal.h"

namespace gfx::detail {

namespace {
constexpr int kPageSize = 1024;
constexpr int kMaxWidth = 512, kMaxHeight = kPageSize - 2;  // a side panel fits, a background does not
constexpr int kWhiteSize = 4;

// A row of pictures no taller than the row's height, filled from left to right.
struct Shelf {
  int y = 0, height = 0, filledX = 0;
};

struct Page {
  TexturePtr texture;
  std::vector<Shelf> shelves;
  int bottom = 0;  // below the last shelf
};

std::vector<Page>& pages() {
  static std::vector<Page> all;
  return all;
}

Page newPage() {
  Page page;
  page.texture = std::make_shared<Texture>();
  page.texture->width = page.texture->height = kPageSize;
  page.texture->keepPixels = true;
  // Rows are added as the shelves reach them, so a page costs the memory of what it holds.
  page.texture->pixels.assign(static_cast<std::size_t>(kPageSize) * kWhiteSize, 0);
  for (int y = 0; y < kWhiteSize; ++y)
    for (int x = 0; x < kWhiteSize; ++x) page.texture->pixels[static_cast<std::size_t>(y) * kPageSize + x] = 0xFFFFFFFFu;
  page.shelves.push_back({0, kWhiteSize, kWhiteSize});
  page.bottom = kWhiteSize;
  return page;
}

// Room for a w x h block on the page; false when the page is full. A block goes on the
// lowest shelf it fits, unless that shelf is much taller than the block and a new shelf
// still fits below: mixing short pictures into tall rows is what fills pages with nothing.
bool reserve(Page& page, int w, int h, int& x, int& y) {
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves)
    if (shelf.filledX + w <= kPageSize && h <= shelf.height && (!best || shelf.height < best->height)) best = &shelf;
  const bool roomBelow = page.bottom + h <= kPageSize;
  if (!best || (best->height > h + h / 2 && roomBelow)) {
    if (!roomBelow) return false;
    page.shelves.push_back({page.bottom, h, 0});
    page.bottom += h;
    best = &page.shelves.back();
  }
  x = best->filledX;
  y = best->y;
  best->filledX += w;
  return true;
}
}  // namespace

bool fitsAtlas(int width, int height) { return width > 0 && height > 0 && width <= kMaxWidth && height <= kMaxHeight; }

std::shared_ptr<AtlasPlace> placeInAtlas(int width, int height, const std::vector<std::uint32_t>& premultiplied) {
  if (!fitsAtlas(width, height)) return nullptr;
  if (premultiplied.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return nullptr;
  const int w = width + 2, h = height + 2;
  std::vector<Page>& all = pages();
  int x = 0, y = 0;
  if (all.empty() || !reserve(all.back(), w, h, x, y)) {
    // A page that is full only needs its pixels in the driver, and none once no picture on
    // it is left (the first page stays: it holds the white spot filled shapes are drawn with).
    if (!all.empty()) all.back().texture->stopKeepingPixels();
    if (all.size() > 1)
      all.erase(std::remove_if(all.begin() + 1, all.end(), [](const Page& page) { return page.texture.use_count() == 1; }),
                all.end());
    all.push_back(newPage());
    if (!reserve(all.back(), w, h, x, y)) return nullptr;
  }
  Texture& texture = *all.back().texture;
  const std::size_t rowsNeeded = static_cast<std::size_t>(y + h);
  if (texture.pixels.size() < rowsNeeded * kPageSize) {
    // Grown by the vector alone, a page's pixels could take up to twice a whole page.
    constexpr std::size_t wholePage = static_cast<std::size_t>(kPageSize) * kPageSize;
    if (texture.pixels.capacity() < rowsNeeded * kPageSize)
      texture.pixels.reserve(std::min(wholePage, std::max(rowsNeeded * kPageSize, 2 * texture.pixels.capacity())));
    texture.pixels.resize(rowsNeeded * kPageSize, 0);
  }
  for (int row = -1; row <= height; ++row) {
    const int sourceRow = std::clamp(row, 0, height - 1);
    std::uint32_t* target = texture.pixels.data() + static_cast<std::size_t>(y + 1 + row) * kPageSize + x;
    const std::uint32_t* source = premultiplied.data() + static_cast<std::size_t>(sourceRow) * width;
    target[0] = source[0];
    std::copy(source, source + width, target + 1);
    target[width + 1] = source[width - 1];
  }
  texture.markDirtyRows(y, y + h);
  return std::make_shared<AtlasPlace>(AtlasPlace{all.back().texture, x + 1, y + 1});
}

namespace {
unsigned gGeneration = 1;
}  // namespace

void releaseAtlasPages() {
  for (Page& page : pages()) page.texture->releasePixels();
  pages().clear();
  ++gGeneration;
}

unsigned atlasGeneration() { return gGeneration; }

void keepAtlasPagesForTheNextContext() {
  for (Page& page : pages()) page.texture->takeBackPixelsFromDriver();
}

std::vector<TexturePtr> atlasPages() {
  std::vector<TexturePtr> textures;
  for (const Page& page : pages()) textures.push_back(page.texture);
  return textures;
}

WhiteSpot whiteSpot() {
  std::vector<Page>& all = pages();
  if (all.empty()) all.push_back(newPage());
  constexpr float centre = kWhiteSize * 0.5f / kPageSize;
  return {*all.front().texture, centre, centre};
}

}  // namespace gfx::detail
