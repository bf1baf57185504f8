/*
 * Loads one level file, choosing the puzzle-file loader or LoadLevel by the file's name, and
 * refuses unplayable levels. Otherwise it runs the game screen once on the level.
 */
#include "app/play_level_file.h"

#include "platform/files.h"
#include "platform/system.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_level.h"

#include <cstdio>

std::string playLevelFile(const std::string& path) {
  if (files::kind(path) != files::Kind::FILE) {
    std::fprintf(stderr, "nonaria: cannot read the level file %s\n", path.c_str());
    return "";
  }
  std::shared_ptr<TLevel> level;
  bool needsTrial = false;
  if (nonogram::isPuzzleFileName(path)) {
    const PuzzleFileLevel loaded = loadPuzzleFileLevel(path);
    level = loaded.level;
    needsTrial = loaded.judgement == nonogram::Judgement::NeedsSearch;
    // A player who opened a puzzle is told why it is not played, on screen and in the trace.
    if (!level->unplayable.empty()) {
      sys::messageBox("The puzzle file " + path + " cannot be played: " + level->unplayable);
      return "";
    }
  } else {
    level = LoadLevel(path);
    if (!level->unplayable.empty()) {
      std::fprintf(stderr, "nonaria: the level file %s cannot be played: %s\n", path.c_str(), level->unplayable.c_str());
      return "";
    }
  }
  mainGame->setLevel(level);
  // The flag is set when the judge found that search is needed, and it is cleared after the loop
  // so later levels do not inherit it.
  mainGame->markedHard = needsTrial;
  const std::string next = mainGame->mainloop();
  mainGame->markedHard = false;
  return next;
}
