// The sound list read through the game's own key/value reader: it keeps the game's layout and
// every effect and music id the game asks for leads to a file of the data root.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/rcm_file.h"

namespace {

const std::string ROOT = NONARIA_DATA_ROOT;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Listed {
  std::string url;
  int loop = 0;
};

// id (as written) -> entry, for "music" + i or "snd" + i, i = 1 .. the count key.
std::map<std::string, Listed> listed(const TRCMFile& file, const std::string& word, const std::string& countKey) {
  std::map<std::string, Listed> out;
  const int count = static_cast<int>(file.getFloat("globalSnd::" + countKey));
  for (int i = 1; i <= count; ++i) {
    const std::string base = "globalSnd::" + word + std::to_string(i) + "::";
    out[file.getString(base + "id")] = {file.getString(base + "url"), static_cast<int>(file.getFloat(base + "loop"))};
  }
  return out;
}

TEST(SoundList, KeepsTheGameLayout) {
  const std::string path = ROOT + "/data/globalSnd.dat";
  auto file = loadRCMFile(path);
  ASSERT_FALSE(file->_grupa->_listaGrup.empty()) << path << " did not parse";
  std::string resaved;
  for (const auto& group : file->_grupa->_listaGrup) resaved += group->save("");
  EXPECT_EQ(resaved, readAll(path));
}

TEST(SoundList, EveryRequestedIdLeadsToAFile) {
  auto file = loadRCMFile(ROOT + "/data/globalSnd.dat");
  auto sounds = listed(*file, "snd", "sounds");
  auto music = listed(*file, "music", "musics");
  std::vector<std::string> musicIds{"title", "intro", "outro"};
  for (int n = 1; n <= 10; ++n)
    for (int k = 0; k <= (n == 1 ? 2 : 1); ++k)
      musicIds.push_back("background-" + std::to_string(n) + "_" + std::to_string(k));
  for (const char* id : {"click", "good", "wrong", "win", "lose", "hint", "show-number", "hint-load", "unlock",
                         "piorun0", "piorun1"}) {
    ASSERT_TRUE(sounds.count(id)) << "effect " << id;
    EXPECT_TRUE(std::filesystem::is_regular_file(ROOT + "/" + sounds[id].url)) << sounds[id].url;
  }
  for (const auto& id : musicIds) {
    ASSERT_TRUE(music.count(id)) << "music " << id;
    EXPECT_EQ(music[id].loop, 1) << id;
    EXPECT_TRUE(std::filesystem::is_regular_file(ROOT + "/" + music[id].url)) << music[id].url;
  }
  EXPECT_EQ(music.size(), musicIds.size());
  EXPECT_EQ(sounds.size(), 11u);
}

}  // namespace
