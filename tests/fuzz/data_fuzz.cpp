// libFuzzer target: the game's data tables a player can edit, each read by the game's own
// reader from a scratch data root: the first byte picks the file, the rest is its content.
// The tables: tutorial.dat, a stage file, the intro's caption table, globalSnd.dat,
// colors.dat and atiles.dat. Pictures, fonts and texts come from the real data root.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/sound_list.h"
#include "puzzle/color.h"
#include "puzzle/tile_data.h"
#include "quest/level_manager.h"
#include "resources/data_location.h"
#include "resources/font.h"
#include "resources/rcm_file.h"
#include "resources/txt_file.h"
#include "story/story_text.h"
#include "tutorial/tutorial.h"

namespace {

struct ScratchRoot {
  std::string root;
  ScratchRoot() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "nonaria-data-fuzz-XXXXXX").string();
    root = mkdtemp(pattern.data()) ? pattern : "/tmp";
    std::filesystem::create_directories(root + "/data");
    for (const char* shared : {"gfx", "txt"})
      std::filesystem::create_directory_symlink(std::string(NONARIA_DATA_ROOT) + "/" + shared, root + "/" + shared);
    dataPrefix = root + "/";
  }
  ~ScratchRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    const std::string path = root + "/data/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchRoot scratch;
  if (size == 0) return -1;
  const std::uint8_t* content = data + 1;
  const std::size_t length = size - 1;
  switch (data[0] % 6) {
    case 0: {
      TTutorial tutorial([]() -> TProfile* { return nullptr; });
      tutorial.loadTips(scratch.write("tutorial.dat", content, length));
      for (const TTipPtr& tip : tutorial.levelTips()) tutorial.findTip(tip->id);
      break;
    }
    case 1: {
      const TTxtFile story;
      readStageList(*loadRCMFile(scratch.write("stagesA.dat", content, length)), story);
      break;
    }
    case 2: {
      static const gfx::FontPtr font = loadFont("gfx/fonts/font.ttf", 30);
      scratch.write("introTexts.dat", content, length);
      loadCaptions("data/introTexts.dat", "txt/#LANG#/intro.txt", font);
      break;
    }
    case 3:
      readSoundList(scratch.write("globalSnd.dat", content, length));
      break;
    case 4:
      readColorTable(*loadRCMFile(scratch.write("colors.dat", content, length)), false);
      break;
    case 5:
      readTileTable(*loadRCMFile(scratch.write("atiles.dat", content, length)), false);
      break;
  }
  return 0;
}
