// libFuzzer target: a level file of any bytes through the real loader, its layout arithmetic
// and, when it loads, a save and a second load.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gfx.h"
#include "puzzle/level.h"
#include "puzzle/tile_data.h"

namespace {
std::string scratch(const char* name) { return "/tmp/nonaria-level-fuzz-" + std::to_string(::getpid()) + name; }

bool writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (chdir(NONARIA_DATA_ROOT) != 0 || !gfx::init() || !gfx::openMode(1024, 768, false)) std::abort();
  loadTileResources();  // the shipped tile pictures and table, as the game has them
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string input = scratch(".lvl");
  static const std::string copy = scratch("-copy.lvl");
  if (!writeFile(input, data, size)) return 0;
  std::shared_ptr<TLevel> level = LoadLevel(input);
  if (level && level->unplayable.empty() && SaveLevel(*level, copy)) LoadLevel(copy);
  return 0;
}
