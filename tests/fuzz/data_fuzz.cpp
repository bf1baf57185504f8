// libFuzzer target: the game's data tables a player can edit, each read by the game's own
// reader from a scratch data root: the first byte picks the file, the rest is its content.
// The tables: tutorial.dat, a stage file, the intro's caption table, globalSnd.dat,
// colors.dat, atiles.dat, the stage stories (stagesStory.dat, then a line "----", then the
// story text), particles.dat and MORE_GAMES.dat. Pictures, fonts and the other texts come from
// the real data root. NONARIA_FUZZ_TABLE=k (0-8) sends every input to table k, for a long run
// on one table; the first byte is then ignored.
#include <stdlib.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound_list.h"
#include "effects/particle_table.h"
#include "menus/more_games_table.h"
#include "puzzle/color.h"
#include "puzzle/tile_data.h"
#include "quest/level_manager.h"
#include "quest/stage_story.h"
#include "resources/data_location.h"
#include "resources/font.h"
#include "resources/rcm_file.h"
#include "resources/txt_file.h"
#include "story/story_text.h"
#include "tutorial/tutorial.h"

namespace {

// A data root of its own whose gfx folder and texts link to the real ones. The language's text
// folder is a real one, so that the story text written here never reaches the real data root.
struct ScratchRoot {
  std::string root;
  ScratchRoot() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "nonaria-data-fuzz-XXXXXX").string();
    root = mkdtemp(pattern.data()) ? pattern : "/tmp";
    const std::string real = NONARIA_DATA_ROOT;
    std::filesystem::create_directories(root + "/data");
    std::filesystem::create_directory_symlink(real + "/gfx", root + "/gfx");
    const std::filesystem::path texts = root + "/txt/" + language;
    std::filesystem::create_directories(texts);
    for (const auto& entry : std::filesystem::directory_iterator(real + "/txt/" + language))
      if (entry.path().filename() != "story.txt") std::filesystem::create_symlink(entry.path(), texts / entry.path().filename());
    dataPrefix = root + "/";
  }
  ~ScratchRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // `name` is relative to the scratch root.
  std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    const std::string path = root + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    return write(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
};

// The table chosen for every input by NONARIA_FUZZ_TABLE, or -1 when the first byte picks.
int fixedTable() {
  const char* chosen = std::getenv("NONARIA_FUZZ_TABLE");
  if (!chosen || *chosen < '0' || *chosen > '8' || chosen[1] != '\0') return -1;
  return *chosen - '0';
}

}  // namespace

// Undefined behaviour in a reader is a fault like a crash: stop on it so that the input is kept.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchRoot scratch;
  static const int table = fixedTable();
  if (size == 0) return -1;
  const std::uint8_t* content = data + 1;
  const std::size_t length = size - 1;
  switch (table >= 0 ? table : data[0] % 9) {
    case 0: {
      TTutorial tutorial([]() -> TProfile* { return nullptr; });
      tutorial.loadTips(scratch.write("data/tutorial.dat", content, length));
      for (const TTipPtr& tip : tutorial.levelTips()) tutorial.findTip(tip->id);
      break;
    }
    case 1: {
      const TTxtFile story;
      readStageList(*loadRCMFile(scratch.write("data/stagesA.dat", content, length)), story);
      break;
    }
    case 2: {
      static const gfx::FontPtr font = loadFont("gfx/fonts/font.ttf", 30);
      scratch.write("data/introTexts.dat", content, length);
      loadCaptions("data/introTexts.dat", "txt/#LANG#/intro.txt", font);
      break;
    }
    case 3:
      readSoundList(scratch.write("data/globalSnd.dat", content, length));
      break;
    // The tables are let go after each run: memory a run keeps makes libFuzzer look for a
    // leak by running the input once more.
    case 4:
      readColorTable(*loadRCMFile(scratch.write("data/colors.dat", content, length)), false);
      std::vector<std::shared_ptr<TColor>>().swap(colorList);
      break;
    case 5:
      readTileTable(*loadRCMFile(scratch.write("data/atiles.dat", content, length)), false);
      std::vector<std::shared_ptr<TTileData>>().swap(tileDataList);
      break;
    case 6: {
      const std::string input(reinterpret_cast<const char*>(content), length);
      const std::size_t cut = input.find("\n----\n");
      scratch.write("data/stagesStory.dat", input.substr(0, cut));
      scratch.write("txt/" + language + "/story.txt", cut == std::string::npos ? "" : input.substr(cut + 6));
      // Wrapping measures with a fixed width a character: the fonts are not what is read here.
      loadStories([](const std::string& text) { return 12.0f * static_cast<float>(text.size()); }, 30);
      break;
    }
    case 7:
      readParticleImagePaths(*loadRCMFile(scratch.write("data/particles.dat", content, length)));
      break;
    case 8:
      readMoreGamesEntries(*loadRCMFile(scratch.write("data/MORE_GAMES.dat", content, length)));
      break;
  }
  return 0;
}
