#pragma once
// The entries of the other-games carousel, "data/MORE_GAMES.dat", as written: the covers are
// loaded by the screen.

#include <string>
#include <vector>

#include "resources/rcm_file.h"

struct TMoreGamesEntry {
  int id = 0;
  std::string gfx;  // the cover's path, relative to the data root
  std::string url;
  std::string txt;
};

// Entries 1 to "games::i"; a broken file gets 1000 entries at most.
std::vector<TMoreGamesEntry> readMoreGamesEntries(const TRCMFile& file);
