// The shipped sound list, read and opened the way the game does: it keeps the game's key/value
// layout, lists every effect and music id the game asks for, and every file it names opens as
// Ogg Vorbis of the length its use needs. (tools/audio's sound check decodes every sample.)

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "audio/sound_list.h"
#include "platform/audio_decode.h"
#include "resources/rcm_file.h"

namespace {

const std::string ROOT = NONARIA_DATA_ROOT;
const std::string LIST = ROOT + "/data/globalSnd.dat";

// The whole file is read as raw bytes, so the layout test compares byte for byte, line endings
// included.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// emplace keeps the first entry for a repeated id, so a duplicate makes the map smaller. The size
// checks then catch it.
std::map<std::string, TSoundListEntry> byId(const std::vector<TSoundListEntry>& entries) {
  std::map<std::string, TSoundListEntry> out;
  for (const auto& e : entries) out.emplace(e.id, e);
  return out;
}

// Background 1 has three tunes (_0 to _2) and backgrounds 2 to 10 have two each. That is 3 + 9 * 2
// = 21 ids, and 24 with title, intro and outro.
std::vector<std::string> levelMusicIds() {
  std::vector<std::string> ids;
  for (int n = 1; n <= 10; ++n)
    for (int k = 0; k <= (n == 1 ? 2 : 1); ++k) ids.push_back("background-" + std::to_string(n) + "_" + std::to_string(k));
  return ids;
}

TEST(ShippedSounds, ListKeepsTheGameLayout) {
  auto file = loadRCMFile(LIST);
  ASSERT_FALSE(file->_grupa->_listaGrup.empty()) << LIST << " did not parse";
  std::string resaved;
  // Saving every top-level group and joining the results must reproduce the file exactly. This
  // shows the reader lost nothing the game's writer would emit.
  for (const auto& group : file->_grupa->_listaGrup) resaved += group->save("");
  EXPECT_EQ(resaved, readAll(LIST));
}

TEST(ShippedSounds, EveryEffectTheGameAsksForOpens) {
  auto sounds = byId(readSoundList(LIST).sounds);
  // The map has 11 entries, one for each effect listed below, so there is no extra or duplicated
  // id.
  EXPECT_EQ(sounds.size(), 11u);
  for (const char* id : {"click", "good", "wrong", "win", "lose", "hint", "show-number", "hint-load", "unlock",
                         "piorun0", "piorun1"}) {
    ASSERT_TRUE(sounds.count(id)) << "effect " << id;
    auto reader = audio::decode::OggReader::openFile(ROOT + "/" + sounds[id].file);
    ASSERT_TRUE(reader) << sounds[id].file;
    // Each effect must open as Ogg and run under 8 seconds.
    EXPECT_LT(reader->seconds(), 8.0) << id << " is too long for an effect";
  }
}

TEST(ShippedSounds, EveryMusicTheGameAsksForLoopsAndOpens) {
  const auto list = readSoundList(LIST);
  auto music = byId(list.musics);
  std::vector<std::string> ids{"title", "intro", "outro"};
  for (const auto& id : levelMusicIds()) ids.push_back(id);
  // The raw music list is counted rather than the map, so a duplicated id fails here as well.
  EXPECT_EQ(list.musics.size(), ids.size());
  for (const auto& id : ids) {
    ASSERT_TRUE(music.count(id)) << "music " << id;
    EXPECT_EQ(music[id].loop, 1) << id;
    auto reader = audio::decode::OggReader::openFile(ROOT + "/" + music[id].file);
    ASSERT_TRUE(reader) << music[id].file;
    // Every track must be stereo at 44100 Hz and at least 60 seconds long.
    EXPECT_EQ(reader->format().channels, 2) << id;
    EXPECT_EQ(reader->format().rate, 44100) << id;
    EXPECT_GE(reader->seconds(), 60.0) << id;
  }
}

TEST(ShippedSounds, EachBackgroundHasTwoDifferentTunesAndAtLeastEightInAll) {
  auto music = byId(readSoundList(LIST).musics);
  std::set<std::string> files;
  for (int n = 1; n <= 10; ++n) {
    // operator[] inserts an empty entry for a missing id. Two missing tunes would then compare
    // equal and fail the check below.
    const std::string first = music["background-" + std::to_string(n) + "_0"].file;
    const std::string second = music["background-" + std::to_string(n) + "_1"].file;
    EXPECT_NE(first, second) << "background " << n;
    files.insert(first);
    files.insert(second);
  }
  // The 20 background entries must name at least 8 distinct files between them.
  EXPECT_GE(files.size(), 8u);
}

}  // namespace
