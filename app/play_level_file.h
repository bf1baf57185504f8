#pragma once
// Plays one level file on the game screen, outside the quest (for level authors and tests).

#include <string>

// Loads `path` and runs the game screen once on it; returns the screen's result, or ""
// when the file cannot be read (a message says why).
std::string playLevelFile(const std::string& path);
