#include "menus/more_games_table.h"

#include "resources/truncate.h"

std::vector<TMoreGamesEntry> readMoreGamesEntries(const TRCMFile& file) {
  // A count beyond any list of games is a broken file, not a billion covers to load.
  const int n = savedCount(file.getFloat("games::i"), 1000);
  std::vector<TMoreGamesEntry> entries;
  for (int k = 1; k <= n; ++k) {
    const std::string key = "games::game" + std::to_string(k) + "::";
    TMoreGamesEntry entry;
    entry.id = truncToInt(file.getFloat(key + "id"));
    entry.gfx = file.getString(key + "gfx");
    entry.url = file.getString(key + "url");
    entry.txt = file.getString(key + "txt");
    entries.push_back(std::move(entry));
  }
  return entries;
}
