#pragma once
// The program-wide objects and values, created once during start-up and never replaced.

#include <string>

class TDeltaTime;
class TControl;

extern TDeltaTime* deltaTime;
extern float delta;
extern int desktopWidth, desktopHeight;
extern std::string gameTitleWord;
extern std::string dataFolder;
extern std::string dataPrefix;
extern std::string language;
extern int cheatsEnabled;

extern TControl* control;

