#include "audio/sound_list.h"

#include <algorithm>

#include "resources/rcm_file.h"

namespace {

// Far more entries than any game has; a count beyond it can only be a broken file.
constexpr float MAX_COUNT = 10000;

int readInt(const TRCMFile& file, const std::string& path) {
  const float value = file.getFloat(path, 0, 0);
  if (!(value > -MAX_COUNT && value < MAX_COUNT)) return 0;  // also NaN; keeps the cast defined
  return int(value);
}

int readCount(const TRCMFile& file, const std::string& path) { return std::max(0, readInt(file, path)); }

}  // namespace

TSoundList readSoundList(const std::string& path) {
  auto file = loadRCMFile(path);
  TSoundList list;
  const int musics = readCount(*file, "globalSnd::musics");
  for (int i = 1; i <= musics; ++i) {
    const std::string key = "globalSnd::music" + std::to_string(i) + "::";
    list.musics.push_back({file->getString(key + "id", 0), file->getString(key + "url", 0), readInt(*file, key + "loop")});
  }
  const int sounds = readCount(*file, "globalSnd::sounds");
  for (int i = 1; i <= sounds; ++i) {
    const std::string key = "globalSnd::snd" + std::to_string(i) + "::";
    list.sounds.push_back({file->getString(key + "id", 0), file->getString(key + "url", 0), 0});
  }
  return list;
}
