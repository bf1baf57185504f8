#pragma once
// The list of effects and music tracks in "data/globalSnd.dat".

#include <string>
#include <vector>

struct TSoundListEntry {
  std::string id;
  std::string file;  // as written in the data file, without the data prefix
  int loop = 0;      // music only
};

struct TSoundList {
  std::vector<TSoundListEntry> musics;  // in file order: the track number is the position + 1
  std::vector<TSoundListEntry> sounds;
};

TSoundList readSoundList(const std::string& path);
