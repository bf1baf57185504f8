/*
 * Loads the level file at path, traces its path, tryb, rows and cols, hands it to the main game
 * and returns what its main loop returns; a path not of kind FILE prints a message to stderr and
 * returns "".
 */
#include "puzzle/play_level_file.h"

#include "platform/files.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"

#include <cstdio>

std::string playLevelFile(const std::string& path) {
  if (files::kind(path) != files::Kind::FILE) {
    std::fprintf(stderr, "nonaria: cannot read the level file %s\n", path.c_str());
    return "";
  }
  std::shared_ptr<TLevel> level = LoadLevel(path);
  trace::event("level", {{"path", path},
                         {"tryb", static_cast<long long>(level->tryb)},
                         {"rows", static_cast<long long>(level->rows)},
                         {"cols", static_cast<long long>(level->cols)}});
  mainGame->setLevel(level);
  return mainGame->mainloop();
}
