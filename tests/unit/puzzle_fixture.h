#pragma once
// Shared set-up for the level and tile tests: tile images of known sizes without a
// display, a picture-tile table, and level files written to a temporary folder.

#include "platform/gfx.h"
#include "puzzle/tile_data.h"
#include "resources/img.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace puzzletest {

class SizedImage : public gfx::Image {
 public:
  SizedImage(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  int frames() const override { return 1; }

 private:
  int w_, h_;
};

// Square tiles of the given pitches for size indexes 0..4 (50, 45, 40, 35, 30 unless
// told otherwise), and picture tiles with ids 1..3.
inline void installTileResources(const int (&pitch)[kTileSizes] = {50, 45, 40, 35, 30}) {
  for (int s = 0; s < kTileSizes; ++s) {
    auto base = std::make_shared<TImg>();
    base->w = pitch[s];
    base->h = pitch[s];
    tileImages.fillBase[s] = base;
    tileImages.cross[s] = std::make_shared<SizedImage>(pitch[s], pitch[s]);
    tileImages.empty[s] = std::make_shared<SizedImage>(pitch[s], pitch[s]);
  }
  tileDataList.clear();
  for (int id = 1; id <= 3; ++id) {
    auto td = std::make_shared<TTileData>();
    td->id = id;
    tileDataList.push_back(td);
  }
}

class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("nonaria-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << text;
    return file(name);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace puzzletest
