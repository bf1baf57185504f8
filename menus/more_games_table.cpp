#include "menus/more_games_table.h"

std::vector<TMoreGamesEntry> readMoreGamesEntries(const TRCMFile& file) {
  const int n = static_cast<int>(file.getFloat("games::i"));
  std::vector<TMoreGamesEntry> entries;
  for (int k = 1; k <= n; ++k) {
    const std::string key = "games::game" + std::to_string(k) + "::";
    TMoreGamesEntry entry;
    entry.id = static_cast<int>(file.getFloat(key + "id"));
    entry.gfx = file.getString(key + "gfx");
    entry.url = file.getString(key + "url");
    entry.txt = file.getString(key + "txt");
    entries.push_back(std::move(entry));
  }
  return entries;
}
