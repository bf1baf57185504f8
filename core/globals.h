#pragma once
// The program-wide objects and values, created once during start-up and never replaced.

#include <string>

#include "platform/frame_delta.h"
#include "resources/data_location.h"

class TDeltaTime;

extern TDeltaTime* deltaTime;
extern int desktopWidth, desktopHeight;
extern std::string gameTitleWord;
extern std::string dataFolder;
extern int cheatsEnabled;
